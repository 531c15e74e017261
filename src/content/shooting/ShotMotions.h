#pragma once

#include "content/figures/motion/Motion.h"

// Every dunk keeps the same time and covers the same ground, so that any reaction and any hoop clip goes with it.
namespace DunkPlan
{
inline constexpr float RunUp = 4.6f;   // from the team-mate's position to below the rim's centre
inline constexpr float TakeOff = 0.6f; // seconds into the clip
inline constexpr float Slam = 1.4f;
inline constexpr float LetGo = 1.85f; // of the rim, for those who hang on it
inline constexpr float End = 2.8f;
inline constexpr float FilmedFrom = 56; // degrees round from behind the dunker, on the side of the ball
} // namespace DunkPlan

struct Dunk
{
    Motion motion;
    bool hangsOnRim;
};

std::vector<Motion> ThreePointers();
const std::vector<Dunk>& Dunks();           // right-handed and left-handed by turns, two at a time
const std::vector<Motion>& DunkReactions(); // of the defender
