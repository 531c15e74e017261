#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerTarget.h"

class RectTransform;

// A handle dragged along its object's rectangle.
class Slider : public PointerTarget
{
public:
    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    Ref<RectTransform> m_Handle; // optional: anchored at the value, along its own parent, which is then the track
    Ref<RectTransform> m_Fill;   // optional: stretched up to the value

    Event<float> OnValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);

private:
    void OnEnable() override { ShowValue(); }
    void Press(Vec2 point) override { Hold(point); }
    void Hold(Vec2 point) override;
    void ShowValue();

    float m_Value = 0;
};
