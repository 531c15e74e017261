#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// A handle dragged along its object's rectangle.
class Slider : public Component
{
public:
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;

    Event<float> OnValueChanged;

    float Value() const;
    void SetValue(float value);
};
