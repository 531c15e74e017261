/*
 * Provides the building blocks of the particle effects: a sheet of sprites painted in code,
 * functions that return ready-made emitters, and two that put a list of emitters on an object. The
 * emitters are plain values, which callers may change before they hand them over. AddOnce and
 * AddLoop differ only in duration and looping, and both end in AddLayers, which makes one particle
 * system for each emitter. These systems share a single material, and so one texture.
 */
#include "content/effects/EffectKit.h"

#include "engine/scene/GameObject.h"

namespace
{
constexpr int CellTexels = 96;
constexpr int AboveMarkers = 10; // in the sort order

// Sprites are functions from a point (-1 to 1, y up) to brightness and cover.
using Sprite = Vec2 (*)(Vec2);

// Turns a signed distance, negative inside a shape, into a soft edge. It fades over 1/32 of a
// unit, and as a cell is 2 units across 96 texels, that is 1.5 texels.
float Inside(float distance)
{
    return Clamp01(0.5f - distance * CellTexels / 3);
}

Vec2 GlowAt(Vec2 p)
{
    // Halfway out, 0.5 * SmoothStep(0.5) gives 0.25, and it reaches 0 before the edge of the cell,
    // so no rim shows.
    const float fall = Clamp01(1 - length(p));
    return {1, fall * SmoothStep(fall)};
}

Vec2 PuffAt(Vec2 p)
{
    // The sine's absolute value repeats every 72 degrees, which makes five lobes with radii from
    // 0.76 to 0.9. It is 1 on both sides of the angle's jump at 180 degrees, so no seam shows
    // there.
    const float lobes = 0.76f + 0.14f * std::abs(std::sin(2.5f * std::atan2(p.y, p.x)));
    return {0.92f + 0.08f * p.y, SmoothStep((lobes - length(p)) * 5)};
}

Vec2 TwinkleAt(Vec2 p)
{
    // Sums of roots bend the sides inwards: the rays reach 0.92 along the axes but only 0.23 in x
    // and y on the diagonal.
    const float rays = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y));
    return {1, std::max(Inside((rays - 0.96f) * 0.5f), 0.7f * GlowAt(p * 1.4f).y)};
}

Vec2 StarAt(Vec2 p)
{
    const float sector = 2 * Pi / 5;
    // Folds every direction into half of one point, from 0 to 36 degrees away from its tip, so one
    // straight line draws all ten sides. Measuring from +y puts a tip at the top.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), sector));
    // The line lies 0.42 from the centre, which puts the tips at 0.42 / cos(1.08) = 0.89 and the
    // notches at about 0.47.
    const float edge = length(p) * std::cos(angle - 1.08f) - 0.42f;
    return {0.82f + 0.18f * Inside(edge + 0.09f), Inside(edge)};
}

// A signed distance, roughly, to one lick of flame: a round foot below y = -0.4 and a swaying,
// narrowing tip above. Both parts are 0.5 wide to either side where they meet, so the outline has
// no step.
float Tongue(Vec2 p, float lean)
{
    const float rise = Clamp01((p.y + 0.4f) / 1.35f);
    if (p.y < -0.4f)
        return length(p + Vec2(0, 0.4f)) - 0.5f;
    return std::abs(p.x - lean * rise * std::sin(rise * 5.5f)) - 0.54f * (1 - SmoothStep(rise)) + 0.04f;
}

Vec2 FlameAt(Vec2 p)
{
    // The smallest distance joins three tongues into one shape. The two small ones are multiplied
    // by the scale their points were divided by, which keeps all three edges equally soft.
    const float edge = std::min({Tongue(p, 0.2f), 0.62f * Tongue((p - Vec2(0.4f, -0.2f)) / 0.62f, -0.3f),
                                 0.5f * Tongue((p - Vec2(-0.42f, -0.32f)) / 0.5f, 0.3f)});
    return {1, SmoothStep(-edge * 16) * SmoothStep((p.y + 0.95f) * 2.2f)};
}

Vec2 RingAt(Vec2 p)
{
    // Cover grows from radius 0.8 to 0.9 and is squared, so at 0.85 it is 0.25. The ring is thus
    // soft inside and sharp outside.
    const float inwards = Clamp01((length(p) - 0.8f) / 0.1f);
    return {1, Inside(length(p) - 0.95f) * inwards * inwards};
}

Vec2 PaperAt(Vec2 p)
{
    return {0.9f + 0.1f * p.y, Inside(std::max(std::abs(p.x) - 0.55f, std::abs(p.y) - 0.9f))};
}

Vec2 ShardAt(Vec2 p)
{
    // One half is darker, so that the diamond looks folded.
    return {p.x > 0 ? 0.85f : 1, Inside((std::abs(p.x) * 1.8f + std::abs(p.y) - 0.92f) / 2)};
}

Picture PaintSprites()
{
    // A function's place here is its cell in the sheet, so moving one puts another picture where
    // callers expect it.
    constexpr Sprite Sprites[2][4]{{GlowAt, PuffAt, TwinkleAt, StarAt}, {FlameAt, RingAt, PaperAt, ShardAt}};
    Picture sheet(Size2(4, 2) * CellTexels);
    for (int y = 0; y < sheet.m_Size.y; ++y)
        for (int x = 0; x < sheet.m_Size.x; ++x)
        {
            // Samples the middle of each texel, from -0.99 to 0.99. Rows of the picture run
            // downwards, hence the change of sign in y below.
            const Vec2 point = (Vec2(x % CellTexels, y % CellTexels) + 0.5f) / float(CellTexels) * 2.0f - 1.0f;
            const Vec2 texel = Sprites[y / CellTexels][x / CellTexels]({point.x, -point.y});
            // The colour is multiplied by the cover because the material blends premultiplied
            // colours.
            sheet.Set(x, y, White.Shaded(texel.x * texel.y).WithAlpha(texel.y));
        }
    return sheet;
}

SharedMaterial MakeMaterial()
{
    const auto material = std::make_shared<Material>(
        std::make_shared<Shader>(Shader{.m_Name = "Particles",
                                        .m_Surface = "vec4 Surface(Fragment f) { return f.colour * Texel(f.uv); }",
                                        .m_Blending = Shader::Blending::Premultiplied,
                                        .m_Lit = false,
                                        .m_TwoSided = true}));
    material->m_Texture = std::make_shared<Texture>(PaintSprites);
    return material;
}

ParticleSystem& AddLayers(GameObject& object, std::vector<Emitter> layers, float duration, bool loops)
{
    // Made at the first call and kept, so that later effects do not paint the sheet again.
    static const SharedMaterial material = MakeMaterial();
    // There must be at least one layer. The first goes on the object itself, whose system is
    // returned for the whole effect, and the rest go on children.
    for (int index = 0; Emitter & layer : layers)
    {
        GameObject& owner = index == 0 ? object : object.AddChild("Layer" + std::to_string(index));
        auto& system = owner.AddComponent<ParticleSystem>(std::move(layer), material);
        system.m_Duration = duration;
        system.m_Loops = loops;
        // The order rises with each layer, so later ones are drawn above earlier ones.
        system.m_SortOrder = AboveMarkers + index++;
    }
    return *object.GetComponent<ParticleSystem>();
}
} // namespace

Curve Effects::FadeOut()
{
    return {{0.3f, White}, {1, Transparent, Ease::Linear}};
}

Curve Effects::PopAndShrink()
{
    return {{0, 0.3f}, {0.15f, 1.0f, Ease::Out}, {1, 0.0f, Ease::In}};
}

Emitter Effects::Flash(float size, Colour colour)
{
    return {.burst = 1,
            .lifetime{0.4f},
            .sprite = Glow,
            .size{size},
            .tints{colour},
            .glow = 0.7f,
            .sizeOverLife{{0, 0.5f}, {0.4f, 1.0f, Ease::Out}},
            .colourOverLife = FadeOut()};
}

Emitter Effects::Shockwave(float size, Colour colour)
{
    return {.burst = 1,
            .lifetime{0.32f},
            .sprite = Ring,
            .size{size},
            .tints{colour},
            .glow = 0.4f,
            .sizeOverLife{{0, 0.15f}, {1, 1.0f, Ease::Out}},
            .colourOverLife = FadeOut()};
}

// Speed and fall both grow with `reach` while drag and life do not, so a larger burst has the same
// shape, only wider. A reach of 3 gives speeds from 10.8 to 18 and a fall of 4.5.
Emitter Effects::Burst(const Rect& sprite, int count, float reach, float size, std::vector<Colour> tints)
{
    // Shards fly as streaks: they point along their motion, are stretched, and live for at most
    // 0.6 seconds instead of 1.
    const bool streaks = sprite == Shard;
    return {.burst = count,
            .lifetime{0.55f, streaks ? 0.6f : 1},
            .spread = 180,
            .speed{3.6f * reach, 6 * reach},
            .acceleration{0, -1.5f * reach, 0},
            .drag = 4.5f,
            .sprite = sprite,
            .facing = streaks ? Emitter::Facing::Motion : Emitter::Facing::Camera,
            .size{0.6f * size, size},
            .stretch = streaks ? 2.5f : 1,
            .angle{0, 360},
            .spin{-240, 240},
            .tints = std::move(tints),
            .sizeOverLife = PopAndShrink()};
}

Emitter Effects::Confetti(int count, float reach, float size)
{
    return {.burst = count,
            .lifetime{1.6f, 2.4f},
            .spread = 60,
            .speed{1.2f * reach, 3.4f * reach},
            .acceleration{0, -1.7f * reach, 0},
            .drag = 2.6f,
            .sprite = Paper,
            .facing = Emitter::Facing::Tumbling,
            .size{0.7f * size, size},
            .angle{0, 360},
            .spin{180, 420},
            .tints = Party,
            .sizeOverLife{{0.85f, 1.0f}, {1, 0.0f}}};
}

// Emits at a rate and has no burst, so how many appear depends on how long the system runs.
Emitter Effects::Sparkles(float rate, Vec3 extent, float size, std::vector<Colour> tints)
{
    return {.rate = rate,
            .lifetime{0.4f, 0.7f},
            .extent = extent,
            .sprite = Twinkle,
            .size{0.5f * size, size},
            .spin{-60, 60},
            .tints = std::move(tints),
            .glow = 0.3f,
            .sizeOverLife{{0, 0.0f}, {0.35f, 1.0f}, {1, 0.0f}}};
}

ParticleSystem& Effects::AddOnce(GameObject& object, std::vector<Emitter> layers, float emitFor)
{
    float duration = emitFor;
    // Without a given time, the system lasts until its slowest layer could have finished. For gold
    // level 3, the last firework needs 0.56 + 0.6 = 1.16 seconds, but the confetti needs 2.4 and
    // decides.
    for (const Emitter& layer : layers)
        if (emitFor == 0)
            duration = std::max(duration, layer.delay + layer.lifetime.max);
    return AddLayers(object, std::move(layers), duration, false);
}

ParticleSystem& Effects::AddLoop(GameObject& object, std::vector<Emitter> layers)
{
    return AddLayers(object, std::move(layers), 1, true);
}
