#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Painter.h"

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
        painter.Picture(m_Sprite, rect, brush, m_Round && m_FromOutside);
    else
        painter.Panel(rect, m_CornerRadius, brush);
}
