/*
 * Paints a medal pixel by pixel from signed distances, which are negative inside a shape. Each
 * distance becomes a coverage between 0 and 1 that blends rim, disc and star and fades the outer
 * edge.
 */
#include "platform/gameservice/Badge.h"

namespace
{
// Indexed by the value of Badge, so the order must match.
constexpr Colour Metals[] = {Rgb(0xFFBE1E), Rgb(0xA9B7D0), Rgb(0xD9874A), Rgb(0xCFD6E6)};
constexpr float RimRadius = 0.8f;
constexpr float StarRadius = 0.6f;

// Below 0 inside a five-pointed star around the origin.
float DistanceToStar(Vec2 point)
{
    // Folded onto one half of the upper point, whose edge is then a single straight line.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), Radians(72)));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    // The distance to the edge through the tip; the origin gives -0.6 * sin 26°, about -0.26.
    return glm::dot(folded - Vec2(0, StarRadius), Vec2(std::cos(Radians(26)), std::sin(Radians(26))));
}
} // namespace

Picture PaintBadge(Badge badge, int size)
{
    const Colour metal = Metals[static_cast<int>(badge)];
    const float scale = float(size) / 2;
    // Blends across one pixel: 0.5 on the edge, 1 from half a pixel inside.
    const auto inside = [scale](float distance) { return Clamp01(0.5f - distance * scale); };

    Picture picture{Size2(size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const Vec2 point((float(x) + 0.5f) / scale - 1, 1 - (float(y) + 0.5f) / scale);
            const float radius = glm::length(point);
            const Colour disc = Lerp(metal.Shaded(0.84f), metal, inside(radius - RimRadius));
            picture.Set(x, y, Lerp(disc, White, inside(DistanceToStar(point))).WithAlpha(inside(radius - 0.97f)));
        }
    return picture;
}
