/*
 * Turns the pointer's place along the track into a value, and the value into anchors for the
 * handle and the fill.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <utility>

void Slider::SetValue(float value)
{
    value = std::clamp(m_WholeNumbers ? std::round(value) : value, m_Min, m_Max);
    // An unchanged value raises no event, so a listener may set the same value again without a
    // loop.
    if (std::exchange(m_Value, value) == value)
        return;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::Hold(Vec2 point)
{
    // The handle's anchors are fractions of its parent, so the pointer is measured there too.
    const auto* track = (m_Handle ? *m_Handle->Object().Parent() : Object()).GetComponent<RectTransform>();
    const Rect rect = track->LocalRect();
    SetValue(Lerp(m_Min, m_Max, (track->ScreenToLocal(point).x - rect.min.x) / rect.Size().x));
}

void Slider::ShowValue()
{
    const float fraction = m_Max > m_Min ? Clamp01((m_Value - m_Min) / (m_Max - m_Min)) : 0;
    if (m_Handle)
        m_Handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
    if (m_Fill)
        m_Fill->SetAnchors({0, 0}, {fraction, 1});
}
