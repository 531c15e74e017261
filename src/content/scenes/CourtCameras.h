#pragma once

#include "engine/core/Math.h"

// The run camera never turns, so whatever should face the player takes these angles.
inline constexpr Vec3 RunCameraAngles{40, -13, 0};

void BuildCourtCameras(); // the camera manager and its two cameras
