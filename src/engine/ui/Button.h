#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerTarget.h"

// Pressed anywhere in its object's rectangle. Tools know it by its object's name.
class Button : public PointerTarget
{
public:
    Ref<GameObject> m_Face; // optional: a child that moves and shrinks while the button is held down
    Vec2 m_PressedOffset;
    float m_PressedScale = 1;

    Event<> OnClick; // released where it was pressed
    Event<> OnPointerDown;
    Event<> OnPointerUp; // after every press, wherever it ends

private:
    void OnDisable() override { ShowPressed(false); }
    void Press(Vec2 point) override;
    void Hold(Vec2 point) override;
    void Release(bool onTarget) override;
    bool YieldsToScrolling() const override { return true; }
    void ShowPressed(bool pressed);

    bool m_LooksPressed = false;
};
