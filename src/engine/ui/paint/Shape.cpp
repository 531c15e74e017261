/*
 * Makes the fields of shapes, either by sampling a distance function on a square grid or by moving
 * a font's glyph so that its ink is centred on the origin. The constructors just store how to make
 * the field; the first GetField does the work and later calls answer the same one.
 */
#include "engine/ui/paint/Shape.h"

#include "engine/ui/paint/Font.h"

namespace
{
Field Sample(const Shape::Distance& distance, int texelsPerUnit, float spread)
{
    const float reach = 0.5f + spread;
    // For the disc this is 2 * 0.9 * 64 = 115.2, cut to 115. Points are spread by `side` below, so
    // the grid still spans the whole reach.
    const int side = int(2 * reach * float(texelsPerUnit));
    std::vector<std::uint8_t> alphas;
    alphas.reserve(side * side);
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x)
        {
            const Vec2 point = ((Vec2(x, y) + 0.5f) / float(side) * 2.0f - 1.0f) * reach;
            alphas.push_back(std::uint8_t(std::lround(255 * Clamp01(0.5f - distance(point) / (2 * spread)))));
        }
    return Atlas::Add(Size2(side), alphas, {Vec2(-reach), Vec2(reach)}, 2 * spread);
}

Field Centred(const Font::Glyph& glyph)
{
    // A copy, so that the glyph in the font's cache keeps its place on the baseline.
    Field field = glyph.field;
    field.bounds = {field.bounds.min - glyph.ink.Centre(), field.bounds.max - glyph.ink.Centre()};
    return field;
}
} // namespace

// The font is held by reference until the first drawing, so it must live that long.
Shape::Shape(Font& font, char32_t character) : m_Make([&font, character] { return Centred(font.GlyphFor(character)); })
{
}

Shape::Shape(Distance distance, int texelsPerUnit, float spread)
    : m_Make([=] { return Sample(distance, texelsPerUnit, spread); })
{
}

const Shape& Shape::Disc()
{
    static const Shape disc([](Vec2 point) { return glm::length(point) - 0.5f; }, 64, 0.4f);
    return disc;
}

const Field& Shape::GetField() const
{
    if (!m_Field)
        m_Field = m_Make();
    return *m_Field;
}
