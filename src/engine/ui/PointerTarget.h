#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A widget that the pointer can take hold of, anywhere in its object's rectangle. Points are pixels.
class PointerTarget : public Component
{
public:
    bool m_Interactable = true; // otherwise it swallows the press and does nothing

    virtual void Press(Vec2 /*point*/) {}
    virtual void Hold(Vec2 /*point*/) {} // each later frame of the press
    virtual void Release(bool /*onTarget*/) {}
    virtual bool YieldsToScrolling() const { return false; } // a drag that starts on it goes to the view around it
};
