#pragma once

#include "engine/core/Math.h"

// The run camera never turns, so whatever should face the player takes these angles.
inline constexpr Vec3 RunCameraAngles{40, -10, 0};
inline constexpr float RunCameraReach = 25; // up the court from the camera, on the slimmest phone

void BuildCourtCameras(); // the camera manager and its two cameras
