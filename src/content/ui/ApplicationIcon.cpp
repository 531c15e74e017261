/*
 * Paints the icon pixel by pixel, laying colours over one another from back to front by their
 * signed distances. Figures are measured in a square one unit wide, so the design is the same at
 * any size and only the softness of the edges follows the pixel.
 */
#include "content/ui/ApplicationIcon.h"

#include "content/ui/Distances.h"
#include "content/ui/Theme.h"

using namespace Distance;

namespace
{
constexpr Vec2 BallCentre{0.03f, 0.03f};
constexpr float BallRadius = 0.31f;

float SpeedLines(Vec2 point)
{
    const Vec2 p = Turned(point - BallCentre, 40);
    return std::min({Stroke(p, {-0.56f, 0}, {}, 0.06f), Stroke(p, {-0.46f, 0.19f}, {0, 0.19f}, 0.045f),
                     Stroke(p, {-0.46f, -0.19f}, {0, -0.19f}, 0.045f)});
}

float Seams(Vec2 point)
{
    // BallSeams expects a ball one unit across, so the point is divided by the diameter, 0.62, and
    // the distance multiplied by it again to suit `cover`.
    return BallSeams((point - BallCentre) / (2 * BallRadius)) * 2 * BallRadius;
}

// `p` runs from -0.5 to 0.5, and `pixel` is the width of one.
Colour ColourAt(Vec2 p, float pixel)
{
    // Smooths edges over one pixel: half a pixel inside gives 1, on the edge 0.5, half a pixel
    // outside 0.
    const auto cover = [pixel](float distance) { return Clamp01(0.5f - distance / pixel); };
    const float ball = Circle(p, BallCentre, BallRadius);
    const float shine = glm::distance(p, BallCentre + Vec2(-0.1f, 0.13f)) / (1.5f * BallRadius);

    Colour colour = Lerp(Palette::Blue.Shaded(0.8f), Palette::Sky, p.y + 0.5f);
    // Subtracting 0.028 widens ball and lines alike, which leaves an ink outline once the gold and
    // the ball are painted over it.
    colour = Lerp(colour, Palette::Ink, cover(std::min(ball, SpeedLines(p)) - 0.028f));
    colour = Lerp(colour, Palette::Gold, cover(Without(SpeedLines(p), ball - 0.028f)));
    colour = Lerp(colour, Lerp(Rgb(0xFFC25C), Rgb(0xEC5A12), shine), cover(ball));
    colour = Lerp(colour, Palette::Ink, cover(Seams(p)));
    return colour.WithAlpha(cover(Box(p, {}, Vec2(0.5f), 0.22f)));
}
} // namespace

Picture PaintApplicationIcon(int size)
{
    Picture picture{Size2(size)};
    const float pixel = 1 / float(size);
    // Rows are turned over because y points up in ColourAt. At size 4 the pixel (0, 0) is measured
    // at (-0.375, 0.375), its centre in the upper left.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.Set(x, y, ColourAt((Vec2(x, size - 1 - y) + 0.5f) * pixel - 0.5f, pixel));
    return picture;
}
