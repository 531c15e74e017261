/*
 * Lays out marked-up text for the room it has and paints it mark by mark. Paint runs once for each
 * brush that Graphic::Draw passes, and the layout is kept between these calls until the text,
 * style or room changes. Layout lengths are in ems, and the fitted size turns them into canvas
 * units.
 */
#include "engine/ui/Text.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Painter.h"

void Text::SetText(std::string_view text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    // The room and style may be the same as before, so this is what makes LayOut read the new
    // text.
    m_LaidOutStyle.reset();
}

float Text::FittedSize()
{
    if (const auto* rect = Object().GetComponent<RectTransform>())
        LayOut(rect->LocalRect().Size());
    return m_FittedSize;
}

void Text::LayOut(Vec2 room)
{
    if (m_LaidOutStyle == m_Style && m_LaidOutRoom == room)
        return;
    m_LaidOutStyle = m_Style;
    m_LaidOutRoom = room;
    m_Layout.Read(m_Text, m_Style.type);
    m_FittedSize = m_Layout.Fit(room, m_Style.size, m_Style.wraps);
}

void Text::Paint(Painter& painter, const Rect& rect, const Brush& brush)
{
    LayOut(rect.Size());

    Brush fitted = brush; // outline and shadow shrink with the letters
    // A text of size 32 fitted at 16 has its outline of 4 reduced to 2.
    fitted.grow *= m_FittedSize / m_Style.size;
    fitted.offset *= m_FittedSize / m_Style.size;

    // Text 40 high in a rectangle of 100 leaves 60 spare: alignment 1 starts it at the top, 0.5
    // starts it 30 lower.
    const float top = rect.max.y - (rect.Size().y - m_Layout.Height() * m_FittedSize) * (1 - m_Style.alignment.y);
    // The pen runs along the baseline, one capital's height below the top.
    Vec2 pen(0, top - m_Layout.CapHeight() * m_FittedSize);
    for (const TextLayout::Line& line : m_Layout.Lines())
    {
        pen.x = rect.min.x + (rect.Size().x - line.width * m_FittedSize) * m_Style.alignment.x;
        for (std::size_t index = line.first; index < line.end; ++index)
        {
            PaintMark(painter, m_Layout.Marks()[index], pen, fitted);
            pen.x += m_Layout.Marks()[index].advance * m_FittedSize;
        }
        pen.y -= TextLayout::LineHeight * m_FittedSize;
    }
}

void Text::PaintMark(Painter& painter, const TextLayout::Mark& mark, Vec2 pen, Brush brush) const
{
    const Rect capital{pen, pen + Vec2(mark.advance, m_Layout.CapHeight()) * m_FittedSize};
    if (mark.sprite)
    {
        // A sprite keeps its own colours and takes only the alpha of the face.
        if (!brush.isBacking)
            brush.top = brush.bottom = White.WithAlpha(brush.top.a);
        // One em high and centred on the capitals: a sprite of 64 by 32 at size 20 is drawn 40 by
        // 20.
        const Vec2 reach = Vec2(mark.sprite->size.x / mark.sprite->size.y, 1) * m_FittedSize / 2.0f;
        return painter.Picture(*mark.sprite, {capital.Centre() - reach, capital.Centre() + reach}, brush);
    }

    if (mark.colour && !brush.isBacking)
        brush.top = brush.bottom = mark.colour->WithAlpha(brush.top.a);
    painter.Stamp(mark.glyph->field, pen, m_FittedSize, capital, brush);
}
