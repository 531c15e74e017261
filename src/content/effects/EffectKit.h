#pragma once

#include "engine/particles/ParticleSystem.h"

// What all effects are made from. They share one material, so that any number of them is one draw call.
namespace Effects
{
// The sprites.
constexpr Rect Cell(int column, int row)
{
    return {Vec2(column, row) / Vec2(4, 2), Vec2(column + 1, row + 1) / Vec2(4, 2)};
}

inline constexpr Rect Glow = Cell(0, 0), Puff = Cell(1, 0), Twinkle = Cell(2, 0), Star = Cell(3, 0);
inline constexpr Rect Flame = Cell(0, 1), Ring = Cell(1, 1), Paper = Cell(2, 1), Shard = Cell(3, 1);

inline const std::vector<Colour> Golds{Rgb(0xFFD23F), Rgb(0xFFB41F), Rgb(0xFFF0A0)};
inline const std::vector<Colour> Party{Rgb(0xFF5A5F), Rgb(0xFFD23F), Rgb(0x3DDC84),
                                       Rgb(0x2EC4F1), Rgb(0xC77DFF), White};

Curve FadeOut();
Curve PopAndShrink();

// Stock emitters, of about that reach, to use as they are or to alter.
Emitter Flash(float size, Colour colour);
Emitter Shockwave(float size, Colour colour);
Emitter Burst(const Rect& sprite, int count, float reach, float size, std::vector<Colour> tints);
Emitter Confetti(int count, float reach, float size);
Emitter Sparkles(float rate, Vec3 extent, float size, std::vector<Colour> tints);

// Puts the first emitter on `object` and the others on children, each drawn over the one before. A burst lasts until
// its last particle has gone.
ParticleSystem& AddOnce(GameObject& object, std::vector<Emitter> layers, float emitFor = 0);
ParticleSystem& AddLoop(GameObject& object, std::vector<Emitter> layers);
} // namespace Effects
