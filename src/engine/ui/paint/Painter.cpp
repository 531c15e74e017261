#include "engine/ui/paint/Painter.h"

#include "engine/render/Screen.h"

#include <array>

namespace
{
// `t` runs past 0 and 1 in the margins of a glyph.
Colour Mixed(Colour from, Colour to, float t)
{
    return Colour::FromVec4(glm::clamp((from + (to - from) * t).ToVec4(), 0.0f, 1.0f));
}

constexpr std::uint32_t OvalSides = 64; // off a true circle by under a tenth of a pixel up to a side of 150 pixels

// The corners of the oval on a circle of radius 1, worked out once rather than for every oval of every frame.
Vec2 AroundOval(std::uint32_t side)
{
    static const std::array<Vec2, OvalSides> corners = [] {
        std::array<Vec2, OvalSides> around;
        for (std::uint32_t each = 0; each < OvalSides; ++each)
        {
            const float angle = 2 * Pi * float(each) / OvalSides;
            around[each] = {std::cos(angle), std::sin(angle)};
        }
        return around;
    }();
    return corners[side];
}

// Where a point of the rectangle lies on the part `uv` of a texture, which fills it.
Vec2 UvIn(const Rect& rect, const Rect& uv, Vec2 point)
{
    const Vec2 across = (point - rect.min) / rect.Size();
    return glm::mix(uv.min, uv.max, Vec2(across.x, 1 - across.y));
}
} // namespace

// A rounded rectangle is a disc cut into quarters and pulled apart.
void Painter::Panel(const Rect& rect, float cornerRadius, const Brush& brush)
{
    const Rect body = Grown(rect, brush.grow);
    if (IsEmpty(body))
        return;

    const Field& disc = Shape::Disc().GetField();
    const bool isUpright =
        std::abs(m_Placement.right.x * m_Placement.right.y) < 1e-4f; // slanted edges need the disc to smooth them
    if (cornerRadius <= 0 && brush.blur <= 0 && isUpright)
    {
        m_List.m_CoversScreen |= CoversScreen(body, brush);
        return Quad(body, {disc.uv.Centre(), disc.uv.Centre()}, {disc.texture.get(), {0, 1}, body, brush});
    }

    const float roundest = std::min(body.Size().x, body.Size().y) / 2;
    const float pixel = 1 / m_Placement.PixelsPerUnit();
    const float radius = std::min(std::max({cornerRadius + brush.grow, brush.blur, 2 * pixel}), roundest);
    const float corner = radius + brush.blur / 2 + pixel;
    const Vec2 uvCorner = disc.uv.Size() * std::min(corner / (2 * radius) / disc.bounds.Size().x, 0.49f);
    const Ink ink{disc.texture.get(), Edge(disc.range * 2 * radius, 0, brush.blur), body, brush};
    Sliced(Grown(body, corner - radius), corner, {disc.uv.Centre() - uvCorner, disc.uv.Centre() + uvCorner}, uvCorner,
           ink);
}

void Painter::Stamp(const Field& field, Vec2 origin, float scale, const Rect& shadedOver, const Brush& brush)
{
    if (!field.texture)
        return;

    // Most of a field's margin is empty; painting only what the brush reaches saves many pixels.
    const float margin = field.range * scale / 2;
    const float reach = brush.grow + brush.blur / 2 + 1 / m_Placement.PixelsPerUnit();
    const Rect whole{origin + field.bounds.min * scale, origin + field.bounds.max * scale};
    const float trim = std::clamp(margin - reach, 0.0f, margin);
    const Vec2 uvTrim = field.uv.Size() * trim / whole.Size();
    Quad(Grown(whole, -trim), {field.uv.min + uvTrim, field.uv.max - uvTrim},
         {field.texture.get(), Edge(field.range * scale, brush.grow, brush.blur), shadedOver, brush});
}

void Painter::Picture(const Sprite& sprite, const Rect& rect, const Brush& brush, bool isRound, const Rect& uv)
{
    if (!sprite.texture)
        return Coats(sprite, rect, brush);
    if (brush.isBacking)
        return;
    const Ink ink{sprite.texture.get(), {1, 0}, rect, brush};
    if (isRound)
        Oval(rect, uv, ink);
    else
        Quad(rect, uv, ink);
}

void Painter::Model(Renderer& renderer)
{
    ++BatchFor(nullptr).modelCount;
    m_List.m_Models.push_back(&renderer);
}

void Painter::Coats(const Sprite& sprite, const Rect& rect, const Brush& brush)
{
    const float height = std::min(rect.Size().y, rect.Size().x * sprite.size.y / sprite.size.x);
    if (height <= 0)
        return;

    for (const Coat& coat : sprite.coats)
    {
        Brush coatBrush = brush;
        coatBrush.grow += coat.grow * height;
        coatBrush.blur += coat.blur * height;
        if (!brush.isBacking)
        {
            coatBrush.top = brush.top * coat.colour;
            coatBrush.bottom = brush.bottom * coat.bottomColour.value_or(coat.colour);
        }
        const Vec2 middle = rect.Centre() + coat.offset * height;
        const float scale = coat.scale * height;
        Stamp(coat.shape->GetField(), middle, scale, Grown({middle, middle}, scale * 0.4f), coatBrush);
    }
}

void Painter::Sliced(const Rect& rect, float border, const Rect& uv, Vec2 uvBorder, const Ink& ink)
{
    const Vec2 lines[] = {rect.min, rect.min + border, rect.max - border, rect.max};
    const Vec2 uvLines[] = {uv.min, uv.min + uvBorder, uv.max - uvBorder, uv.max};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (row != 1 || column != 1 || !ink.brush.isBacking)
                Quad({{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                     {{uvLines[column].x, uvLines[2 - row].y}, {uvLines[column + 1].x, uvLines[3 - row].y}}, ink);
}

void Painter::Quad(const Rect& rect, const Rect& uv, const Ink& ink)
{
    if (IsHidden(rect, ink.brush))
        return;

    DrawList::Batch& batch = BatchFor(ink.texture);
    const auto first = std::uint32_t(m_List.m_Vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        Vertex(glm::mix(rect.min, rect.max, corner), glm::mix(uv.min, uv.max, Vec2(corner.x, 1 - corner.y)), 1, ink);
    for (const std::uint32_t index : {0, 1, 2, 0, 2, 3})
        m_List.m_Indices.push_back(first + index);
    batch.indexCount += 6;
}

// A fan over the oval in the rectangle, in a ring that fades out over a pixel, so that its edge is as smooth as a
// painted disc's. Where the ring would pass the rectangle, it keeps to its edge.
void Painter::Oval(const Rect& rect, const Rect& uv, const Ink& ink)
{
    if (IsHidden(rect, ink.brush))
        return;

    const float pixel = 1 / m_Placement.PixelsPerUnit();
    const Vec2 solid = rect.Size() / 2.0f - pixel / 2, faded = solid + pixel;
    DrawList::Batch& batch = BatchFor(ink.texture);
    const auto centre = std::uint32_t(m_List.m_Vertices.size());
    Vertex(rect.Centre(), UvIn(rect, uv, rect.Centre()), 1, ink);
    for (std::uint32_t side = 0; side < OvalSides; ++side)
        for (const auto& [radii, alpha] : {std::pair(solid, 1.0f), std::pair(faded, 0.0f)})
        {
            const Vec2 point = glm::clamp(rect.Centre() + radii * AroundOval(side), rect.min, rect.max);
            Vertex(point, UvIn(rect, uv, point), alpha, ink);
        }
    for (std::uint32_t side = 0; side < OvalSides; ++side)
    {
        const std::uint32_t inner = centre + 1 + 2 * side, next = centre + 1 + 2 * ((side + 1) % OvalSides);
        for (const std::uint32_t index : {centre, inner, next, inner, inner + 1, next + 1, inner, next + 1, next})
            m_List.m_Indices.push_back(index);
    }
    batch.indexCount += 9 * OvalSides;
}

void Painter::Vertex(Vec2 point, Vec2 uv, float alpha, const Ink& ink)
{
    const Colour colour =
        Mixed(ink.brush.bottom, ink.brush.top, (point.y - ink.shadedOver.min.y) / ink.shadedOver.Size().y);
    m_List.m_Vertices.push_back(
        {m_Placement.ToScreen(point + ink.brush.offset), uv, colour.WithAlpha(colour.a * alpha * m_Alpha), ink.edge});
}

bool Painter::IsHidden(const Rect& rect, const Brush& brush) const
{
    const Rect moved{rect.min + brush.offset, rect.max + brush.offset};
    return IsEmpty(rect) || IsEmpty(Overlap(m_Placement.Bounds(moved), m_Clip));
}

bool Painter::CoversScreen(const Rect& rect, const Brush& brush) const
{
    const Rect bounds = m_Placement.Bounds({rect.min + brush.offset, rect.max + brush.offset});
    const Rect covered = Grown(Overlap(bounds, m_Clip), 0.25f);
    return m_Alpha * std::min(brush.top.a, brush.bottom.a) >= 1 && covered.Contains({}) &&
           covered.Contains(Screen::Size());
}

// Makes the edge one pixel wide, or as wide as the blur, without ever reaching past the field's own end.
Vec2 Painter::Edge(float range, float grow, float blur) const
{
    const float width = std::min(std::max(blur, 1 / m_Placement.PixelsPerUnit()), range * 0.9f);
    const float slope = range / width;
    return {slope, std::min(0.5f + grow / width - slope / 2, -0.03f * slope)};
}

// Models are the batches without a texture.
DrawList::Batch& Painter::BatchFor(const Texture* texture)
{
    std::vector<DrawList::Batch>& batches = m_List.m_Batches;
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != m_Clip)
        batches.push_back({.texture = texture,
                           .firstIndex = std::uint32_t(m_List.m_Indices.size()),
                           .firstModel = std::uint32_t(m_List.m_Models.size()),
                           .clip = m_Clip});
    return batches.back();
}
