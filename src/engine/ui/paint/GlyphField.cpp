/*
 * Turns a glyph's outline into a distance field and puts it in the atlas. FreeType first renders
 * the glyph, which gives the size and place of the field and tells inside from outside. The
 * outline is then broken into short straight lines, each of which lowers the squared distance of
 * the texels near it. Last, distance and coverage are joined into one alpha per texel.
 */
#include "engine/ui/paint/GlyphField.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace
{
constexpr int Spread = 11; // texels of field on either side of the edge

// The distance from each texel to the nearest line drawn so far. Rows run upwards.
struct Tracer
{
    Size2 corner; // of the field, from the glyph's origin
    Size2 size;
    // Must stay below `size`, which it reads. A texel that no line comes near keeps the full
    // Spread, which encodes as 0 outside and 255 inside.
    std::vector<float> squares = std::vector<float>(size.x * size.y, Spread* Spread);
    Vec2 pen;

    // Takes 64ths of a texel to texels of the field. The half puts whole numbers at texel centres:
    // with a corner at -11, a point at 64 lands on 11.5, the border between texels 11 and 12.
    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) / 64.0f - Vec2(corner) - 0.5f; }

    void LineTo(Vec2 end)
    {
        // Texels outside this box are further than Spread from the line, so it could not lower
        // their value.
        const Size2 first = glm::max(Size2(glm::min(pen, end)) - Spread, 0);
        const Size2 last = glm::min(Size2(glm::max(pen, end)) + Spread, size - 1);
        const Vec2 along = end - pen;
        // Its dot product with an offset is the share of the way along the line. From (10, 10) to
        // (14, 10), the texel (12, 13) is at 0.5, so its gap is (0, 3) and its square 9. The floor
        // keeps a line of no length from dividing by zero; it then counts as a point.
        const Vec2 gauge = along / std::max(glm::dot(along, along), 1e-6f);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
            {
                const Vec2 offset = Vec2(x, y) - pen;
                const Vec2 gap = offset - along * Clamp01(glm::dot(offset, gauge));
                float& square = squares[y * size.x + x];
                square = std::min(square, glm::dot(gap, gap));
            }
        pen = end;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 end)
    {
        // A copy, because LineTo moves the pen with every piece.
        const Vec2 start = pen;
        const float bend =
            std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
        // A chord strays from the curve by at most 0.75 * bend / pieces², and pieces is more than
        // 3 * sqrt(bend), which keeps that under 0.084. A bend of 4 makes 7 pieces; a straight
        // curve has a bend of 0 and makes one.
        const int pieces = 1 + int(3 * std::sqrt(bend)); // keeps within a tenth of a texel of the curve
        for (int piece = 1; piece <= pieces; ++piece)
        {
            const float t = float(piece) / float(pieces);
            const float u = 1 - t;
            LineTo(u * u * u * start + 3 * u * t * (u * first + t * second) + t * t * t * end);
        }
    }
};

void Trace(FT_Outline& outline, Tracer& tracer)
{
    using Point = const FT_Vector*;
    // FreeType calls these in the order of the outline and brings each contour back to its start,
    // so no closing line is added here. Answering 0 lets it go on.
    const FT_Outline_Funcs steps{.move_to =
                                     [](Point to, void* user) {
                                         auto& self = *static_cast<Tracer*>(user);
                                         self.pen = self.Point(to);
                                         return 0;
                                     },
                                 .line_to =
                                     [](Point to, void* user) {
                                         auto& self = *static_cast<Tracer*>(user);
                                         self.LineTo(self.Point(to));
                                         return 0;
                                     },
                                 .conic_to =
                                     [](Point control, Point to, void* user) {
                                         auto& self = *static_cast<Tracer*>(user);
                                         // A curve with one control point is the same as a cubic
                                         // whose controls lie two thirds of the way from either
                                         // end to that point.
                                         const Vec2 pull = 2.0f * self.Point(control);
                                         self.CurveTo((self.pen + pull) / 3.0f, (self.Point(to) + pull) / 3.0f,
                                                      self.Point(to));
                                         return 0;
                                     },
                                 .cubic_to =
                                     [](Point first, Point second, Point to, void* user) {
                                         auto& self = *static_cast<Tracer*>(user);
                                         self.CurveTo(self.Point(first), self.Point(second), self.Point(to));
                                         return 0;
                                     }};
    FT_Outline_Decompose(&outline, &steps, &tracer);
}

// How much of a texel of the field the glyph covers, from 0 to 255. Rows run downwards.
int Coverage(const FT_Bitmap& bitmap, int x, int y)
{
    // In the margin left of or above the bitmap the difference is negative and wraps to a huge
    // number, so one comparison rules out both sides.
    const auto column = unsigned(x - Spread);
    const auto row = unsigned(y - Spread);
    return column < bitmap.width && row < bitmap.rows ? bitmap.buffer[row * bitmap.pitch + column] : 0;
}

// Where two contours overlap, a line runs through the inside; a texel that is wholly covered is never on the edge.
std::uint8_t Encode(float distance, int coverage)
{
    const float inwards = coverage == 255 ? std::max(distance, 0.5f) : coverage >= 128 ? distance : -distance;
    // The edge gives 128, and 5.5 texels inwards gives 0.5 + 5.5 / 22 = 0.75, or 191. Distances of
    // 11 or more reach 0 or 255.
    return std::uint8_t(255 * Clamp01(0.5f + inwards / (2 * Spread)) + 0.5f);
}
} // namespace

Field MakeGlyphField(FT_GlyphSlotRec_& slot, float texelsPerEm)
{
    // A blank such as a space has no points and gets a field without a texture. Rendering must
    // come before the lines below, as it fills in the bitmap and its place.
    if (slot.outline.n_points == 0 || FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const Size2 size = Size2(slot.bitmap.width, slot.bitmap.rows) + 2 * Spread;
    // The lower left corner: with 40 rows whose top is 40 above the baseline, the field is 62 high
    // and starts at 40 + 11 - 62 = -11.
    Tracer tracer{{slot.bitmap_left - Spread, slot.bitmap_top + Spread - size.y}, size};
    Trace(slot.outline, tracer);

    std::vector<std::uint8_t> alphas;
    alphas.reserve(tracer.squares.size());
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            alphas.push_back(
                Encode(std::sqrt(tracer.squares[(size.y - 1 - y) * size.x + x]), Coverage(slot.bitmap, x, y)));

    const Rect bounds{Vec2(tracer.corner) / texelsPerEm, Vec2(tracer.corner + size) / texelsPerEm};
    return Atlas::Add(size, alphas, bounds, 2 * Spread / texelsPerEm);
}
