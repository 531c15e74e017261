#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Pressed anywhere in its object's rectangle. Tools know it by its object's name.
class Button : public Component
{
public:
    bool m_Interactable = true;

    Event<> OnClick; // released where it was pressed
    Event<> OnPointerDown;
    Event<> OnPointerUp; // after every press, wherever it ends
};
