/*
 * Puts together the particle effects of the court and hands them to three managers. The helpers
 * take emitters from the kit, change some fields and return them in lists, whose order is also the
 * drawing order. Effects for the particles manager are kept as templates that build an object when
 * they are called. Those for the ball and the gold levels are built at once as children of the
 * manager's object and switched off until they are wanted.
 */
#include "content/effects/CourtEffects.h"

#include "content/effects/EffectKit.h"
#include "content/shooting/Hoop.h"
#include "engine/particles/TrailRenderer.h"
#include "run/court/cBallManager.h"
#include "run/court/cParticlesManager.h"
#include "run/score/cMultiplierManager.h"

using namespace Effects;

namespace
{
constexpr Vec3 CourtRushingBy{0, 0, -7}; // figures run on the spot, so what they leave behind must move

// Order matters in these lists. Comet takes the first colour for its halo and the last for its
// sparkles, while Slam takes the first for the flash and the second for the shockwave, so a list
// needs at least two.
const std::vector<Colour> Greens{Rgb(0x3DDC84), Rgb(0xA8FF60), Rgb(0xE6FFD0)};
const std::vector<Colour> Sparks{Rgb(0x2EF1C8), Rgb(0x7DFFB0), White};

// A flame's outside, its heart and its embers, for each level: the last burns blue.
struct Fire
{
    Colour outside, heart, ember;
};

// OnFire picks by level, so a new level needs a row here. Without one the code still compiles and
// that level gets default colours.
constexpr Fire Fires[cParticlesManager::FireLevels]{{Rgb(0xFF6F14), Rgb(0xFFE45C), Rgb(0xFFD23F)},
                                                    {Rgb(0xFF4B14), Rgb(0xFFD23F), Rgb(0xFFB41F)},
                                                    {Rgb(0xEE1C2E), Rgb(0xFFC02E), Rgb(0xFFF0A0)},
                                                    {Rgb(0x3D5BFF), Rgb(0x7DF3FF), Rgb(0xD9FBFF)}};

// Makes a template that can be called again and again: the layers live inside it, and each call
// passes on a copy.
ObjectTemplate Pooled(cParticle::ePFX type, std::vector<Emitter> layers)
{
    return [type, layers = std::move(layers)](GameObject& object) {
        // Only the two fires loop. The other types play once, and their objects are to be disabled
        // afterwards.
        const bool burns = type == cParticle::ePFX::ON_FIRE || type == cParticle::ePFX::ON_FIRE_STATIONARY;
        ParticleSystem& system = burns ? AddLoop(object, layers) : AddOnce(object, layers);
        auto& particle = object.AddComponent<cParticle>();
        particle.m_ParticleSystem = system;
        particle.m_Type = type;
        particle.m_bDisableAfterPlay = !burns;
    };
}

Emitter Dust(Colour colour, int count, float size)
{
    return {.burst = count,
            .lifetime{0.3f, 0.45f},
            .offset{0, 0.18f, 0},
            .spread = 75,
            .ring = true,
            .speed{1, 2.2f},
            .wind = CourtRushingBy * 0.6f,
            .drag = 5,
            .sprite = Puff,
            .size{0.7f * size, size},
            .angle{0, 360},
            .tints{colour},
            .sizeOverLife{{0, 0.4f}, {1, 1.0f, Ease::Out}},
            .colourOverLife = FadeOut()};
}

// Starts from a burst of reach 1, then shortens its life, narrows its spread and makes it fall at
// 12 rather than 1.5. What is not overridden still depends on the sprite: a Shard keeps facing
// along its motion, stretched.
Emitter Chips(const Rect& sprite, int count, float size, std::vector<Colour> tints)
{
    Emitter chips = Burst(sprite, count, 1, size, std::move(tints));
    chips.lifetime = {0.3f, 0.45f};
    chips.spread = 50;
    chips.acceleration = {0, -12, 0};
    chips.wind = CourtRushingBy * 0.6f;
    return chips;
}

// A ring lying 0.04 above the floor. It takes the full speed of the court, as a mark on the ground
// must, whereas dust and chips in the air take 0.6 of it.
Emitter Ripple(Colour colour, float size)
{
    Emitter ripple = Shockwave(size, colour);
    ripple.facing = Emitter::Facing::Floor;
    ripple.offset = {0, 0.04f, 0};
    ripple.wind = CourtRushingBy;
    return ripple;
}

ObjectTemplate Footstep(std::vector<Emitter> layers)
{
    return Pooled(cParticle::ePFX::FOOTSTEP, std::move(layers));
}

// A flash that keeps coming.
Emitter Halo(float size, Colour colour)
{
    Emitter halo = Flash(size, colour);
    // Six particles a second replace the single one. Each lives for the 0.4 seconds set by Flash,
    // so two or three overlap, and fading both in and out hides where one takes over from another.
    halo.burst = 0;
    halo.rate = 6;
    halo.sizeOverLife = {{0, 1.0f}};
    halo.colourOverLife = {{0, Transparent}, {0.5f, White}, {1, Transparent}};
    return halo;
}

// With the rate of 38 used at fire level 0 and a mean life of 0.45 seconds, about 17 are alight at
// once.
Emitter Flames(Colour colour, float rate, Vec3 extent, float size)
{
    return {.rate = rate,
            .lifetime{0.35f, 0.55f},
            .extent = extent,
            .spread = 15,
            .speed{1, 2},
            .acceleration{0, 5, 0},
            .sprite = Flame,
            .size{0.7f * size, size},
            .stretch = 1.35f,
            .angle{-12, 12},
            .tints{colour},
            .glow = 0.05f,
            .sizeOverLife = PopAndShrink(),
            .colourOverLife{{0.75f, White}, {1, Transparent}}};
}

// Flames rise round the figure and mostly behind it, so that it can still be seen. Each has a brighter one inside it.
ObjectTemplate OnFire(int level, bool moving)
{
    // The level must lie from 0 to FireLevels - 1. Heat raises the numbers from there: at level 3
    // the rate is 38 + 18 = 56 and the largest flame 1.65.
    const Fire& fire = Fires[level];
    const auto heat = float(level);
    Emitter outside = Flames(fire.outside, 38 + 6 * heat, {0.2f, 0.1f, 0.2f}, 1.2f + 0.15f * heat);
    // A running figure's flames start 0.6 further towards +z, because their wind then carries them
    // towards -z.
    outside.offset = {0, 0.45f, moving ? 1.0f : 0.4f};
    outside.spread = 85;
    outside.ring = true;
    // They shoot outwards almost level, the drag soon stops them, and the strong upward pull then
    // bends them up round the figure.
    outside.speed = {5, 6};
    outside.drag = 7;
    outside.acceleration = {0, 24 + 8 * heat, 0};
    outside.wind = moving ? CourtRushingBy * 0.4f : Vec3();

    // Copied only now, so that the heart moves exactly as the outside does. A change made to
    // `outside` below this line would not reach it.
    Emitter heart = outside;
    heart.size = {0.58f * outside.size.min, 0.58f * outside.size.max};
    heart.offset.y -= 0.13f;
    heart.tints = {fire.heart};

    Emitter embers = Sparkles(8 + 6 * heat, {0.9f, 0.8f, 0.9f}, 0.42f, {fire.ember});
    embers.offset = {0, 1.4f, 0};
    // On the move this comes to (0, 2, -4.2), and standing still to (0, 2, 0).
    embers.wind = outside.wind * 1.5f + Vec3(0, 2, 0);

    Emitter floorLight = Halo(3.6f + 0.3f * heat, fire.outside.WithAlpha(0.7f));
    floorLight.facing = Emitter::Facing::Floor;
    floorLight.offset = {0, 0.05f, 0};
    floorLight.glow = 0.2f;
    // Later layers are drawn above earlier ones: the light on the floor comes first, and the heart
    // must follow the outside to show inside it.
    return Pooled(moving ? cParticle::ePFX::ON_FIRE : cParticle::ePFX::ON_FIRE_STATIONARY,
                  {floorLight, outside, heart, embers});
}

// A trail of sprites for the ball, made from flames. The upward pull and the stretch are taken
// away, so that stars neither rise nor lengthen. The tail and the sparkles are marked as left
// behind, but the halo is not, as it belongs to the ball.
std::vector<Emitter> Comet(const Rect& sprite, const std::vector<Colour>& tints)
{
    Emitter tail = Flames(tints[0], 70, Vec3(0.15f), 0.45f);
    tail.sprite = sprite;
    tail.stretch = 1;
    tail.tints = tints;
    tail.acceleration = {};
    Emitter sparkles = Sparkles(30, Vec3(0.45f), 0.45f, {White, tints.back()});
    tail.leftBehind = sparkles.leftBehind = true;
    return {Halo(2, tints[0].WithAlpha(0.7f)), tail, sparkles};
}

std::vector<Emitter> Slam(const Rect& sprite, const std::vector<Colour>& tints)
{
    // Shards are given a smaller size because Burst stretches them 2.5 times: 0.32 becomes 0.8
    // long.
    std::vector<Emitter> layers{Flash(4.5f, tints[0]), Shockwave(5, tints[1]),
                                Burst(sprite, 24, 3, sprite == Shard ? 0.32f : 0.55f, tints),
                                Burst(Twinkle, 10, 2, 0.9f, {White})};
    // The ball moves on after the score, so here each layer is marked as left behind, the flash
    // included.
    for (Emitter& layer : layers)
        layer.leftBehind = true;
    return layers;
}

// Each level keeps what the one below has and adds to it. Level 0 has a flash, a shockwave and 14
// stars, level 1 adds 10 shards, level 2 adds 60 pieces of confetti and level 3 adds three
// fireworks, by then with 32 stars, 30 shards and 90 pieces.
std::vector<Emitter> GoldLevel(int level)
{
    const auto grade = float(level);
    std::vector<Emitter> layers{Flash(5 + 0.5f * grade, Golds[0]), Shockwave(5.5f + 0.6f * grade, Golds[2]),
                                Burst(Star, 14 + 6 * level, 3.2f + 0.4f * grade, 0.9f, Golds)};
    if (level >= 1)
        layers.push_back(Burst(Shard, 10 * level, 4.5f, 0.5f, {White, Golds[2]}));
    if (level >= 2)
        layers.push_back(Confetti(30 * level, 4, 0.36f));
    for (int rocket = 0; level >= 3 && rocket < 3; ++rocket)
    {
        // Takes colours 0, 2 and 4 of Party, which must therefore have at least five. The
        // reference holds only until the next layer is added, as the vector may then move.
        Emitter& firework = layers.emplace_back(Burst(Shard, 26, 2.2f, 0.36f, {Party[std::size_t(rocket) * 2], White}));
        // They go off after 0.2, 0.38 and 0.56 seconds, from left to right, with the middle one
        // higher.
        firework.delay = 0.2f + 0.18f * float(rocket);
        firework.offset = {2.6f * float(rocket - 1), rocket == 1 ? 3.2f : 2, -0.5f};
    }
    return layers;
}

// Returns the system it was given, so that it can wrap a call within an assignment.
ParticleSystem& SwitchedOff(ParticleSystem& system)
{
    system.Object().SetActive(false);
    return system;
}
} // namespace

// Nothing is created in the scene here: the manager receives functions that build the effects when
// called.
void AddEffectTemplates(cParticlesManager& manager)
{
    manager.PFX_Confettti = Pooled(cParticle::ePFX::TOUCHDOWN_CONFETTI, {Confetti(90, 3.5f, 0.26f)});
    manager.PFX_FootstepWood = Footstep({Ripple(White.WithAlpha(0.5f), 0.9f), Dust(Rgb(0xFFF6E5, 0.85f), 4, 0.6f)});
    manager.PFX_FootstepConcrete =
        Footstep({Dust(Rgb(0xF0EEE8, 0.8f), 4, 0.75f), Chips(Puff, 3, 0.14f, {Rgb(0x77787F)})});
    manager.PFX_FootstepBlue =
        Footstep({Dust(Rgb(0xCDE8FF, 0.8f), 4, 0.6f), Chips(Paper, 4, 0.13f, {Rgb(0x2859B5), White})});
    manager.PFX_FootstepGreen =
        Footstep({Dust(Rgb(0xD5F7DC, 0.8f), 4, 0.6f), Chips(Flame, 4, 0.24f, {Rgb(0x20795A), Rgb(0xB6F06A)})});
    manager.PFX_FootstepIce = Footstep(
        {Ripple(White, 1.1f), Chips(Shard, 5, 0.13f, {White, Rgb(0x6FC3F5)}), Chips(Twinkle, 2, 0.4f, {White})});
    for (int level = 0; level < cParticlesManager::FireLevels; ++level)
    {
        manager.PFX_OnFireLevelTemplates[std::size_t(level)] = OnFire(level, true);
        manager.PFX_OnFireStationaryLevelTemplates[std::size_t(level)] = OnFire(level, false);
    }
}

// The effects hang below the manager's own object and so travel with it.
void AddBallEffects(cBallManager& manager)
{
    GameObject& ball = manager.Object();
    auto& trail = ball.AddChild("Trail").AddComponent<TrailRenderer>();
    trail.m_Colour = Rgb(0xFFF3D6, 0.85f);
    trail.m_Width = 0.5f;
    trail.m_Lifetime = 0.2f;
    trail.m_MinSpeed = 9; // a dribble leaves none
    manager.m_Trail = trail;

    // Comet emits at a rate, so the time for which it emits is given here instead of being worked
    // out from the lifetimes.
    manager.m_GoldShotBallEffect = SwitchedOff(AddOnce(ball.AddChild("GoldShot"), Comet(Star, Golds), 1.1f));
    // Stars come first and sparks second, here and in the score effects below, so one index picks
    // a matching pair.
    manager.m_GreenShotBallEffects = {SwitchedOff(AddLoop(ball.AddChild("GreenStars"), Comet(Star, Greens))),
                                      SwitchedOff(AddLoop(ball.AddChild("GreenSparks"), Comet(Twinkle, Sparks)))};
    manager.m_GreenShotScoreEffects = {SwitchedOff(AddOnce(ball.AddChild("GreenStarSlam"), Slam(Star, Greens))),
                                       SwitchedOff(AddOnce(ball.AddChild("GreenSparkSlam"), Slam(Shard, Sparks)))};
}

void AddGoldLevels(cMultiplierManager& manager)
{
    for (int level = 0; level < 4; ++level)
    {
        GameObject& object = manager.Object().AddChild("GoldLevel" + std::to_string(level));
        object.SetPosition(Hoop::Centre);
        // The place in the list is the level, so this must run in order and once for a manager: a
        // second call would append four more.
        manager.m_GoldLevels.push_back(SwitchedOff(AddOnce(object, GoldLevel(level))));
    }
}
