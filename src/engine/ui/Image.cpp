#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Painter.h"

#include <utility>

void Image::SetNativeSize()
{
    if (auto* rect = Object().GetComponent<RectTransform>())
        rect->SetSizeDelta(rect->SizeDelta() + m_Sprite.size - rect->LocalRect().Size());
}

void Image::Paint(Painter& painter, const Rect& rect, const Brush& brush)
{
    const Rect filled{rect.min, {Lerp(rect.min.x, rect.max.x, m_FillAmount), rect.max.y}};
    if (IsEmpty(filled))
        return;
    if (!m_Sprite.texture && m_Sprite.coats.empty())
        return painter.Panel(filled, m_CornerRadius, brush);
    if (m_FillAmount >= 1)
        return painter.Picture(m_Sprite, rect, brush);

    const Rect clip = std::exchange(painter.m_Clip, Overlap(painter.m_Clip, painter.m_Placement.Bounds(filled)));
    painter.Picture(m_Sprite, rect, brush);
    painter.m_Clip = clip;
}
