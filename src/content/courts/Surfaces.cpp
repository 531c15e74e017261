/*
 * Paints floor textures in code, one texel at a time. MakeSurface picks a pattern by name and
 * gives the texture a painter, which asks the pattern for a colour and a relief at each point and
 * stores the relief both as shading and in alpha. The patterns combine hashed noise with thin
 * lines at whole numbers, and depend on position and colours alone, so a surface comes out the
 * same each time. Since the picture repeats, counts of cells and lines across the tile must stay
 * whole.
 */
#include "content/courts/Surfaces.h"

#include "content/courts/Scatter.h"

#include <map>
#include <stdexcept>

namespace
{
constexpr int Texels = 512;

using Palette = std::vector<Colour>;

struct Spot
{
    Colour colour;
    float relief; // brightness; 0 is level
};

using Pattern = Spot (*)(Vec2 uv, const Palette& colours);

// Smooth noise from -0.5 to 0.5, with so many cells to the tile, which it fits without a seam.
float Noise(Vec2 uv, Size2 cells)
{
    // Adding 8 whole tiles leaves the pattern as it is but keeps the numbers positive, since the
    // casts and remainders below would go wrong under zero.
    const float x = (uv.x + 8) * float(cells.x), y = (uv.y + 8) * float(cells.y);
    const int left = int(x), top = int(y);
    const auto along = [&](int row) {
        // The remainder ties the last cell to the first: of 4 cells, the last blends from corner 3
        // to corner 0.
        return std::lerp(Scatter(left % cells.x, row % cells.y), Scatter((left + 1) % cells.x, row % cells.y),
                         SmoothStep(x - float(left)));
    };
    return std::lerp(along(top), along(top + 1), SmoothStep(y - float(top))) - 0.5f;
}

float Grit(Vec2 uv)
{
    return Scatter(int(uv.x * Texels), int(uv.y * Texels)) - 0.5f;
}

// 1 where `value` is a whole number, falling to 0 at `width` from it.
float Seam(float value, float width)
{
    // With a width of 0.04, a value of 2.98 is 0.02 from 3 and gives 0.5.
    return Clamp01(1 - std::abs(value - std::round(value)) / width);
}

Spot Planks(Vec2 uv, const Palette& colours)
{
    constexpr int Across = 16, Along = 2;
    const int strip = int(uv.x * Across);
    // Each strip shifts its end joints by 7 sixteenths of a plank more than the last. As 7 and 16
    // share no factor, no two of the 16 strips have the same shift.
    const float run = uv.y * Along + float(strip * 7 % Across) / Across;
    // The shifted run can pass 2, and the remainder then gives the plank that crosses the tile's
    // edge the same number on both sides.
    const int plank = strip * Along + int(run) % Along;
    // Each plank reads the noise from a place of its own, so the grain breaks at the joints.
    const Vec2 wood = uv + Scatter(plank, 1);
    const float rings = std::sin(uv.x * 520 + Noise(wood, {20, 5}) * 16);
    const float grain = 0.018f * rings + 0.055f * Noise(wood, {210, 9});
    // The widths are in strips and in planks. Both come to about 0.0028 of the tile, so the joints
    // look equally wide in either direction.
    const float joint = std::max(Seam(uv.x * Across, 0.045f), Seam(run, 0.0055f));
    return {Pick(colours, plank, 2), grain + 0.05f * (Scatter(plank, 3) - 0.5f) - 0.24f * joint};
}

Spot Slabs(Vec2 uv, const Palette& colours)
{
    constexpr float Across = 3;
    const int slab = int(uv.x * Across) + 3 * int(uv.y * Across);
    const float joint = std::max(Seam(uv.x * Across, 0.014f), Seam(uv.y * Across, 0.016f));
    // Moving the line by 0.02 of a slab sets a bright edge beside the dark joint.
    const float bevel = Seam(uv.y * Across + 0.02f, 0.014f);
    const float stains = 0.08f * Noise(uv, {7, 7}) + 0.05f * Noise(uv, {31, 31});
    const float wander = uv.x * 2 + uv.y + 0.3f * Noise(uv, {9, 9}) + 0.07f * Noise(uv, {43, 43});
    // Cracks follow the lines where the bent slope is whole, and fade out wherever the coarse
    // noise is not above 0.
    const float crack = Seam(wander, 0.006f) * Clamp01(Noise(uv, {4, 4}) * 6);
    return {Pick(colours, slab, 5), stains + 0.08f * Grit(uv) + 0.1f * bevel - 0.36f * joint - 0.3f * crack};
}

Spot Asphalt(Vec2 uv, const Palette& colours)
{
    const auto lanes = float(colours.size());
    // The extra 1 keeps the lane number positive where the sine swings the edge to the left of 0.
    const float lane = (uv.x + 1 + 0.035f * std::sin(uv.y * 2 * Pi)) * lanes;
    const Colour colour = Lerp(colours[std::size_t(lane) % colours.size()],
                               colours[std::size_t(lane + 1) % colours.size()], (glm::fract(lane) - 0.96f) / 0.04f);
    const float grit = Grit(uv);
    // About 3 texels in 100 lie beyond 0.485 on either side and become light or dark chips.
    const float chip = std::abs(grit) > 0.485f ? grit * 0.3f : 0;
    return {colour, 0.09f * grit + chip + 0.07f * Noise(uv, {170, 170}) + 0.06f * Noise(uv, {6, 6})};
}

Spot Ice(Vec2 uv, const Palette& colours)
{
    const float cloud = Noise(uv, {4, 4}) + 0.4f * Noise(uv, {13, 13});
    float scratch = 0;
    for (int i = 0; i < 3; ++i)
    {
        const Vec2 own = uv + 0.37f * float(i);
        // The factors of x and y are whole, (3, -2), (4, 0) and (5, 2), so each set of scratches
        // has its own slope and still meets itself across the tile's edge.
        const float sweep = own.x * float(3 + i) + own.y * float(2 * i - 2) + 0.12f * std::sin(own.y * 2 * Pi);
        scratch += Seam(sweep, 0.016f) * Clamp01(Noise(own, {5, 4}) * 5 + 0.3f);
    }
    const float sparkle = Grit(uv) > 0.498f ? 0.8f : 0;
    return {Lerp(Lerp(colours.front(), colours.back(), 0.5f + cloud), White, 0.85f * scratch + sparkle),
            0.1f * cloud * cloud + 0.06f * scratch + 0.02f * Grit(uv)};
}

Picture Paint(Pattern pattern, const Palette& colours)
{
    Picture picture({Texels, Texels});
    for (int y = 0; y < Texels; ++y)
        for (int x = 0; x < Texels; ++x)
        {
            const Spot spot = pattern(Vec2(x, y) / float(Texels), colours);
            // A relief of -0.36 darkens the colour to 0.64 and leaves an alpha of 0.14.
            picture.Set(x, y, spot.colour.Shaded(1 + spot.relief).WithAlpha(0.5f + spot.relief));
        }
    return picture;
}
} // namespace

SharedTexture MakeSurface(std::string_view pattern, std::vector<Colour> colours)
{
    const std::map<std::string_view, Pattern> patterns{
        {"planks", Planks}, {"slabs", Slabs}, {"asphalt", Asphalt}, {"ice", Ice}};
    // Checked before painting, because Ice takes the first and last colour and Asphalt a remainder
    // by their number.
    if (!patterns.contains(pattern) || colours.empty())
        throw std::invalid_argument("the surface \"" + std::string(pattern) + "\" is unknown or has no colours");

    // The painter holds its own copies of the function and the colours, so it does not depend on
    // this call's locals.
    const auto texture = std::make_shared<Texture>(
        [chosen = patterns.at(pattern), colours = std::move(colours)] { return Paint(chosen, colours); });
    texture->m_Repeats = texture->m_Mipmaps = true;
    return texture;
}
