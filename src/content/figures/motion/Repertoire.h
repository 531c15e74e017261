#pragma once

#include "content/figures/motion/Motion.h"

// What a figure can do, apart from shots and dunks.
std::vector<Motion> RunningMotions();   // up the court: dribbles, passes and the steal
std::vector<Motion> WaitingMotions();   // on the title screen, on show, and around the hoop
std::vector<Motion> EmotionalMotions(); // after a shot

// Poses that one clip ends in and another begins with.
namespace Stance
{
inline Pose Athletic()
{
    return Pose().Crouch(0.13f, 12).Feet({0.3f, 0, 0}).Hands({0.56f, 0.92f, 0.25f});
}

inline Pose WithBall()
{
    return Athletic().Holding({0, 1.05f, 0.6f});
}

inline Pose Guarding()
{
    return Pose().Crouch(0.24f, 16).Feet({0.42f, 0, 0}).Hands({0.92f, 1.2f, 0.25f}).Glum();
}

inline Pose Landing()
{
    return Pose().Crouch(0.33f, 24).Feet({0.32f, 0, 0}).Hands({0.62f, 0.72f, 0.3f});
}

inline Pose Airborne()
{
    return Pose().Feet({0.17f, -0.08f, -0.04f}, 45);
}

inline Pose Tucked()
{
    return Pose().Feet({0.24f, 0.3f, -0.3f}, 70);
}

inline Pose Flexing()
{
    return Pose().Crouch(0.1f, -8).Look(-12).Feet({0.36f, 0, 0}).Hands({0.72f, 1.8f, 0.08f}).Shouting();
}
} // namespace Stance
