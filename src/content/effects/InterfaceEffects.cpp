/*
 * Builds the canvas effects by handing lists of stock emitters to AddOnce or AddLoop, on a fresh
 * child of the caller's object. In both bursts the flash comes first and so lies beneath the
 * shockwave, and the shockwave beneath the flying pieces.
 */
#include "content/effects/InterfaceEffects.h"

#include "content/effects/EffectKit.h"
#include "engine/scene/GameObject.h"

using namespace Effects;

ParticleSystem& AddKeyBurst(GameObject& parent)
{
    return AddOnce(parent.AddChild("KeyBurst"), {Flash(170, Golds[0]), Shockwave(160, Golds[2]),
                                                 Burst(Star, 12, 90, 38, Golds), Burst(Twinkle, 8, 60, 36, {White})});
}

ParticleSystem& AddLockerBurst(GameObject& parent)
{
    return AddOnce(parent.AddChild("LockerBurst"),
                   {Flash(340, Golds[2]), Shockwave(330, White), Burst(Shard, 14, 220, 32, Golds),
                    Burst(Star, 14, 190, 58, Golds), Confetti(26, 170, 20)});
}

ParticleSystem& AddLockerGlimmer(GameObject& parent)
{
    return AddLoop(parent.AddChild("LockerGlimmer"), {Sparkles(4, {75, 105, 0}, 54, {White, Golds[2]})});
}

ParticleSystem& AddPrizeSparkle(GameObject& parent)
{
    return AddLoop(parent.AddChild("PrizeSparkle"), {Sparkles(12, {85, 85, 0}, 54, {White, Golds[0], Golds[2]})});
}

ParticleSystem& AddConfettiShower(GameObject& parent)
{
    // The count is 0, so the paper comes from the rate: 45 a second for the 2.5 seconds passed
    // below, or about 112 pieces.
    Emitter shower = Confetti(0, 60, 24);
    shower.rate = 45;
    shower.lifetime = {3.4f, 4.2f};
    shower.offset = {0, 760, 0};
    shower.extent = {420, 20, 0};
    shower.spread = 180;
    shower.wind = {0, -380, 0};
    return AddOnce(parent.AddChild("ConfettiShower"), {shower}, 2.5f);
}
