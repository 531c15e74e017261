/*
 * Draws the interface's pictures from signed distances in a square about one unit wide, centred on
 * the origin. Figures are joined with min and cut with Without, then turned into Shapes, which the
 * sprites layer as coloured coats. Coats hold pointers to their shapes, so the shapes are kept in
 * statics, made on first use. RegisterForTexts gives the texts digits, a key and a ball under
 * short names.
 */
#include "content/ui/Sprites.h"

#include "content/ui/Distances.h"
#include "content/ui/Theme.h"

#include <map>

using namespace Distance;

namespace
{
float CourtIcon(Vec2 p)
{
    // With x folded, one circle at the right edge draws the arcs at both ends of the court.
    const Vec2 half(std::abs(p.x), p.y);
    const float floor = Box(p, {}, {0.5f, 0.36f}, 0.09f);
    const float lines = std::min({Line(Circle(p, {}, 0.12f), 0.055f), Without(Line(p.x, 0.055f), Circle(p, {}, 0.12f)),
                                  Line(Circle(half, {0.5f, 0}, 0.22f), 0.055f)});
    return Without(floor, lines);
}

float JerseyIcon(Vec2 p)
{
    const Vec2 half(std::abs(p.x), p.y);
    const float openings =
        std::min(Stroke(p, {0, 0.33f}, {0, 0.6f}, 0.15f), Stroke(half, {0.43f, 0.22f}, {0.43f, 0.6f}, 0.14f));
    // Measured from `p`, not from the folded `half`, as the slanted stroke must appear on one side
    // only.
    const float number =
        std::min(Stroke(p, {0.02f, -0.3f}, {0.02f, 0}, 0.05f), Stroke(p, {0.02f, 0}, {-0.08f, -0.06f}, 0.045f));
    return Without(Box(p, {}, {0.37f, 0.47f}, 0.06f), std::min(openings, number));
}

float PointerIcon(Vec2 p)
{
    // Taking 0.1 off the distance grows the triangle by that much and rounds its corners.
    return Polygon(p, {{-0.34f, 0.26f}, {0.34f, 0.26f}, {0, -0.3f}}) - 0.1f;
}

float StopwatchIcon(Vec2 p)
{
    const Vec2 middle(0, -0.08f);
    const float body = std::min({Circle(p, middle, 0.4f), Stroke(p, {-0.09f, 0.43f}, {0.09f, 0.43f}, 0.06f),
                                 Stroke(p, middle, {0, 0.42f}, 0.05f), Stroke(p, middle, {0.32f, 0.26f}, 0.06f)});
    return Without(body, std::min(Stroke(p, middle, {0, 0.16f}, 0.05f), Stroke(p, middle, {0.15f, -0.17f}, 0.05f)));
}

float KeyOutline(Vec2 point)
{
    // The key is described lying along x with its bow on the left, and this turn makes the blade
    // point down to the right.
    const Vec2 p = Turned(point, -45);
    const Vec2 bow(-0.27f, 0);
    const float blade = std::min({Stroke(p, bow, {0.48f, 0}, 0.08f), Stroke(p, {0.43f, 0}, {0.43f, -0.17f}, 0.065f),
                                  Stroke(p, {0.24f, 0}, {0.24f, -0.14f}, 0.06f)});
    return Without(std::min(Circle(p, bow, 0.27f), blade), Circle(p, {-0.31f, 0}, 0.1f));
}

float HandOutline(Vec2 p)
{
    return std::min(
        {Stroke(p, {-0.09f, 0.39f}, {-0.09f, -0.1f}, 0.085f), Stroke(p, {0.06f, 0.08f}, {0.06f, -0.1f}, 0.075f),
         Stroke(p, {0.19f, 0.05f}, {0.19f, -0.1f}, 0.072f), Stroke(p, {0.31f, 0}, {0.3f, -0.15f}, 0.068f),
         Stroke(p, {-0.32f, -0.06f}, {-0.1f, -0.3f}, 0.08f), Box(p, {0.095f, -0.2f}, {0.27f, 0.21f}, 0.17f)});
}

float HandCreases(Vec2 p)
{
    // The union in HandOutline melts neighbouring fingers together, so these thin strokes mark
    // where they meet.
    return std::min({Stroke(p, {-0.005f, 0.12f}, {-0.005f, -0.03f}, 0.012f),
                     Stroke(p, {0.128f, 0.1f}, {0.128f, -0.04f}, 0.012f),
                     Stroke(p, {0.253f, 0.05f}, {0.253f, -0.06f}, 0.012f)});
}

float RayFan(Vec2 p)
{
    constexpr float Period = 2 * Pi / 12;
    // Folds the angle into 0 to 15 degrees from the axis of the nearest of twelve rays. Below 7.5
    // degrees the sine turns negative, which is inside, so rays and gaps are equally wide. A point
    // at 20 degrees is 10 off the ray at 30 and lies in a gap.
    const float offAxis = std::abs(std::remainder(std::atan2(p.y, p.x), Period));
    return std::max(glm::length(p) * std::sin(offAxis - Period / 4), Circle(p, {}, 0.5f));
}

Shape ShapeFor(Icon icon)
{
    switch (icon)
    {
    case Icon::Court: return Shape(CourtIcon);
    case Icon::Jersey: return Shape(JerseyIcon);
    case Icon::Pointer: return Shape(PointerIcon);
    case Icon::Stopwatch: return Shape(StopwatchIcon);
    // Other icons are glyphs of the icon font, so the value of the enumerator has to be the
    // character's code.
    default: return Shape(Fonts::Icons(), char32_t(icon));
    }
}

const Shape& KeyFigure()
{
    static const Shape key(KeyOutline, 80);
    return key;
}

Sprite Digit(char digit)
{
    static std::map<char, Shape> shapes;
    // The shape is made only the first time a digit is asked for. A map doesn't move its entries
    // when it grows, so the pointers in earlier sprites stay valid.
    const Shape& shape = shapes.try_emplace(digit, Fonts::Display(), digit).first->second;
    const float width = digit == '1' ? 34 : 48;
    return Sprite::Drawn({{.shape = &shape, .colour = Rgb(0xFFF7A8), .bottomColour = Rgb(0xFFA41E), .scale = 1.15f}},
                         {width, 64});
}
} // namespace

Sprite Sprites::Of(Icon icon)
{
    static std::map<Icon, Shape> shapes;
    return Sprite::Drawn({{&shapes.try_emplace(icon, ShapeFor(icon)).first->second}});
}

Sprite Sprites::Ball()
{
    static const Shape seams(BallSeams, 96, 0.1f);
    static const Shape leather([](Vec2 p) { return Circle(p, {}, 0.5f); }, 64, 0.12f);
    // The order matters: the soft shine lies on the leather, and the seams are drawn over both.
    return Sprite::Drawn({{.shape = &leather, .colour = Rgb(0xFFA63A), .bottomColour = Rgb(0xEC5A12)},
                          {.shape = &Shape::Disc(),
                           .colour = Rgb(0xFFE9B0, 0.6f),
                           .blur = 0.26f,
                           .offset = {-0.14f, 0.17f},
                           .scale = 0.36f},
                          {.shape = &seams, .colour = Palette::Ink}});
}

Sprite Sprites::Key()
{
    // The second coat is 0.03 smaller all round and raised by 0.018, so the darker one shows as a
    // rim, about 0.012 wide above and 0.048 below.
    return Sprite::Drawn({{.shape = &KeyFigure(), .colour = Rgb(0xFFB71E), .bottomColour = Rgb(0xF08A0C)},
                          {.shape = &KeyFigure(),
                           .colour = Rgb(0xFFF59A),
                           .bottomColour = Palette::Gold,
                           .grow = -0.03f,
                           .offset = {0, 0.018f}}});
}

Sprite Sprites::KeyShape()
{
    return Sprite::Drawn({{&KeyFigure()}});
}

Sprite Sprites::Hand()
{
    static const Shape glove(HandOutline, 96, 0.12f);
    static const Shape creases(HandCreases, 96, 0.06f);
    static const Shape cuff([](Vec2 p) { return Box(p, {0.09f, -0.42f}, {0.23f, 0.07f}, 0.05f); }, 48, 0.12f);
    return Sprite::Drawn({{.shape = &glove, .bottomColour = Palette::Mist},
                          {.shape = &creases, .colour = Palette::Slate},
                          {.shape = &cuff, .colour = Palette::Orange}});
}

Sprite Sprites::Rays()
{
    static const Shape rays(RayFan, 160, 0.03f);
    return Sprite::Drawn({{.shape = &rays, .blur = 0.004f}});
}

void Sprites::RegisterForTexts()
{
    for (char digit = '0'; digit <= '9'; ++digit)
        Sprite::Register({digit}, Digit(digit));
    Sprite::Register("key", Key());

    // A copy with its own coats, so shrinking it leaves the sprites that Ball gives elsewhere at
    // full size.
    Sprite ball = Ball();
    for (Coat& coat : ball.coats)
    {
        constexpr float LetterSized = 0.72f;
        // Blur and offset shrink along with the scale, or the shine would slip off its place. The
        // shift of 0.08 to the left comes after that and is the same for each coat: the shine's
        // -0.14 becomes about -0.18.
        coat.scale *= LetterSized;
        coat.blur *= LetterSized;
        coat.offset = coat.offset * LetterSized - Vec2(0.08f, 0);
    }
    Sprite::Register("#", ball);
}
