/*
 * Paints a portrait as a stack of soft-edged ovals, from back to front, and then cuts the square
 * picture to a disc. The order of the calls matters, since each oval covers what lies beneath it.
 * All shapes are placed in units of half the picture's width, so the same numbers serve every
 * size.
 */
#include "platform/socialnetwork/Portrait.h"

namespace
{
constexpr Colour Ink = Rgb(0x16204A);

// Paints soft-edged ovals. Positions run from -1 to 1 across the picture, y up.
class Easel
{
public:
    Easel(int size, Colour background) : m_Picture(Size2(size), background), m_Scale(float(size) / 2) {}

    // Only what lies between the heights `low` and `high` is painted.
    void Oval(Vec2 centre, Vec2 radii, Colour colour, float low = -1, float high = 1)
    {
        // `first` is the top left pixel and `last` the bottom right one. The two heights only trim
        // the rows that are visited, so an edge cut by them is straight and hard, not soft.
        const Size2 first = PixelAt({centre.x - radii.x, std::min(centre.y + radii.y, high)});
        const Size2 last = PixelAt({centre.x + radii.x, std::max(centre.y - radii.y, low)});
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
                if (const float cover = Coverage(x, y, centre, radii) * colour.a; cover > 0)
                    m_Picture.Set(x, y, Lerp(m_Picture.Get(x, y), colour.WithAlpha(1), cover));
    }

    void Pair(Vec2 centre, Vec2 radii, Colour colour)
    {
        Oval(centre, radii, colour);
        Oval({-centre.x, centre.y}, radii, colour);
    }

    Picture CutOutDisc()
    {
        // Alpha is replaced by the coverage, so it fades to 0 outside the disc. The picture is
        // then moved out, which makes this the easel's last call.
        for (int y = 0; y < m_Picture.m_Size.y; ++y)
            for (int x = 0; x < m_Picture.m_Size.x; ++x)
                if (const float cover = Coverage(x, y, {}, Vec2(0.99f)); cover < 1)
                    m_Picture.Set(x, y, m_Picture.Get(x, y).WithAlpha(cover));
        return std::move(m_Picture);
    }

private:
    Size2 PixelAt(Vec2 point) const
    {
        // Flips y, as rows count downwards. With a size of 100 the scale is 50: (-1, 1) gives
        // pixel (0, 0), and (1, -1) gives (100, 100), which is clamped to (99, 99).
        return glm::clamp(Size2(Vec2(1 + point.x, 1 - point.y) * m_Scale), Size2(0), m_Picture.m_Size - 1);
    }

    float Coverage(int x, int y, Vec2 centre, Vec2 radii) const
    {
        // Measured from the pixel's middle in units of the radii, so a length of 1 is the oval's
        // edge. The distance inside the edge is then turned into pixels by the smaller radius. For
        // a circle of radius 0.5 at scale 50, a pixel 24.5 pixels out has length 0.98 and cover
        // 0.02 * 25 = 0.5.
        const float across = ((float(x) + 0.5f) / m_Scale - 1 - centre.x) / radii.x;
        const float up = (1 - (float(y) + 0.5f) / m_Scale - centre.y) / radii.y;
        return Clamp01((1 - std::hypot(across, up)) * std::min(radii.x, radii.y) * m_Scale);
    }

    Picture m_Picture;
    float m_Scale; // pixels to a unit
};

void PaintHairBehind(Easel& easel, Portrait::Hair hair, Colour colour)
{
    if (hair == Portrait::Hair::Long)
        easel.Oval({0, -0.02f}, {0.63f, 0.76f}, colour);
    if (hair == Portrait::Hair::Bun)
        easel.Oval({0, 0.7f}, {0.23f, 0.21f}, colour);
    if (hair == Portrait::Hair::Curly)
        for (const Vec2& curl : {Vec2(0.13f, 0.6f), Vec2(0.36f, 0.48f), Vec2(0.48f, 0.25f)})
            easel.Pair(curl, Vec2(0.22f), colour);
    // The cap behind the head, which every style but None has and which is all that Short gets
    // here.
    if (hair != Portrait::Hair::None)
        easel.Oval({0, 0.19f}, {0.53f, 0.5f}, colour);
}

void PaintFace(Easel& easel)
{
    easel.Pair({0.19f, 0.05f}, {0.06f, 0.085f}, Ink);
    easel.Pair({0.3f, -0.12f}, {0.085f, 0.06f}, Rgb(0xFF5A5A, 0.3f));
    // The upper limit equals the centre's height, so only the lower half is painted, down to
    // -0.31. The white one reaches only -0.22, which leaves ink showing below it.
    easel.Oval({0, -0.15f}, {0.17f, 0.16f}, Ink, -1, -0.15f);
    easel.Oval({0, -0.15f}, {0.13f, 0.07f}, White, -1, -0.16f);
}
} // namespace

Picture Portrait::Paint(int size) const
{
    Easel easel(size, background);
    PaintHairBehind(easel, hair, hairColour);
    easel.Oval({0, -1.02f}, {0.74f, 0.54f}, shirt);
    if (hasFace)
    {
        // Spans -0.26 to -0.66, over the top of the shirt at -0.48. The head, painted next,
        // reaches down to -0.42 and hides the upper part.
        easel.Oval({0, -0.46f}, {0.19f, 0.2f}, skin.Shaded(0.86f));
        easel.Pair({0.47f, 0.02f}, {0.09f, 0.11f}, skin.Shaded(0.93f));
    }
    easel.Oval({0, 0.07f}, {0.46f, 0.49f}, skin);
    if (hair != Hair::None)
        easel.Oval({0.04f, 0.45f}, {0.42f, 0.19f}, hairColour);
    if (hasFace)
        PaintFace(easel);
    return easel.CutOutDisc();
}
