#pragma once

#include "engine/scene/GameObject.h"

class cShootingManager;

namespace Hoop
{
inline constexpr Vec3 Centre{0, 4.2f, 12}; // of the rim
inline constexpr Vec3 OnFloor{Centre.x, 0, Centre.z};
inline constexpr float Radius = 0.55f;
inline constexpr float BoardZ = Centre.z + Radius + 0.2f; // the backboard's face

// Both are timed from the start of a dunk's clip.
inline constexpr const char* SlamClip = "bball_hoop_slam";
inline constexpr const char* HangClip = "bball_hoop_hang";

void Build(GameObject& parent, cShootingManager& manager); // with its clips and colliders
} // namespace Hoop
