#include "engine/ui/Image.h"

#include "engine/render/Mask.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Painter.h"

namespace
{
// A picture whose corners are clear is round already, and is drawn as it always was.
bool IsSquare(const Texture& texture)
{
    const Picture& picture = texture.GetPicture();
    if (IsMask(picture) || picture.m_Pixels.empty())
        return false;
    const Size2 last = picture.m_Size - 1;
    for (const Size2& corner : {Size2(0, 0), Size2(last.x, 0), Size2(0, last.y), last})
        if (picture.Get(corner.x, corner.y).a > 0)
            return true;
    return false;
}
} // namespace

void Image::SetNativeSize()
{
    if (auto* rect = Object().GetComponent<RectTransform>())
        rect->SetSizeDelta(rect->SizeDelta() + m_Sprite.size - rect->LocalRect().Size());
}

void Image::Paint(Painter& painter, const Rect& rect, const Brush& brush)
{
    if (IsEmpty(rect))
        return;
    if (m_Sprite.texture || !m_Sprite.coats.empty())
        painter.Picture(m_Sprite, rect, brush, m_Round && m_Sprite.texture && IsSquare(*m_Sprite.texture));
    else
        painter.Panel(rect, m_CornerRadius, brush);
}
