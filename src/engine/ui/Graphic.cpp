/*
 * Paints a widget from back to front, first its shadow, then its outline, then its face, each by
 * one call of the subclass's Paint with another brush, and lets animation channels read and write
 * a widget's colour and a group's alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/paint/Painter.h"

namespace
{
template <class T>
T& Required(GameObject& object)
{
    return *Ref<T>(object.GetComponent<T>());
}
} // namespace

void Graphic::Draw(Painter& painter, const Rect& rect)
{
    const Vec4* tint = m_Material ? m_Material->Find("_Color") : nullptr;
    const Colour face = tint ? m_Colour * Colour::FromVec4(*tint) : m_Colour;
    // An invisible face takes its shadow and outline with it.
    if (face.a <= 0)
        return;

    const auto paintBehind = [&](Colour colour, float blur, Vec2 offset) {
        // A backing fades with its widget: a shadow of alpha 0.6 behind a face of alpha 0.5 is
        // painted at 0.3.
        colour.a *= face.a;
        Paint(painter, rect, {colour, colour, m_Outline.width, blur, offset, true});
    };
    if (m_Shadow.colour.a > 0)
        paintBehind(m_Shadow.colour, m_Shadow.blur, m_Shadow.offset);
    if (m_Outline.width > 0)
        paintBehind(m_Outline.colour, 0, {});
    Paint(painter, rect, {face, face * m_BottomTint});
}

const Channel Channels::GraphicColour{
    [](GameObject& object) { return Required<Graphic>(object).m_Colour.ToVec4(); },
    [](GameObject& object, const Vec4& value) { Required<Graphic>(object).m_Colour = Colour::FromVec4(value); }};

const Channel Channels::GroupAlpha{
    [](GameObject& object) { return Vec4(Required<CanvasGroup>(object).m_Alpha); },
    [](GameObject& object, const Vec4& value) { Required<CanvasGroup>(object).m_Alpha = Clamp01(value.x); }};
