/*
 * Hands a sprite to the painter as a picture, or a plain panel when there is neither texture nor
 * coat, and crops outside pictures in round frames to their middle.
 */
#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Painter.h"

namespace
{
// The middle of a picture with the proportions of its frame, in texture coordinates.
Rect CoveringMiddle(Vec2 picture, Vec2 frame)
{
    if (picture.x <= 0 || picture.y <= 0 || frame.x <= 0 || frame.y <= 0)
        return {{0, 0}, {1, 1}};
    // A picture of 200 by 100 in a square frame of 100 gives ratios of 0.5 and 1, so half its
    // width is shown, from 0.25 to 0.75, and its whole height.
    const Vec2 shown = frame / picture / std::max(frame.x / picture.x, frame.y / picture.y);
    return {(1.0f - shown) / 2.0f, (1.0f + shown) / 2.0f};
}
} // namespace

void Image::SetNativeSize()
{
    // Correcting by the difference from the present size works for stretched anchors too.
    if (auto* rect = Object().GetComponent<RectTransform>())
        rect->SetSizeDelta(rect->SizeDelta() + m_Sprite.size - rect->LocalRect().Size());
}

void Image::Paint(Painter& painter, const Rect& rect, const Brush& brush)
{
    if (IsEmpty(rect))
        return;
    if (m_Sprite.texture || !m_Sprite.coats.empty())
    {
        const bool isPhoto = m_Round && m_Sprite.texture && m_Sprite.texture->m_FromOutside;
        painter.Picture(m_Sprite, rect, brush, isPhoto,
                        isPhoto ? CoveringMiddle(m_Sprite.texture->Size(), rect.Size()) : Rect{{0, 0}, {1, 1}});
    }
    else
        painter.Panel(rect, m_CornerRadius, brush);
}
