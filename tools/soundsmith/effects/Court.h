#pragma once

#include "kit/Signal.h"

// Where the game picks among several takes of a sound, `pitch` (1 is the middle take) tells them apart.
Clip BallBounce();
Clip Pass();
Clip Interception();
Clip Footstep(double pitch);
Clip RisingSqueak();
Clip StutteringSqueak();
Clip Jump(double pitch, double airSeconds);
Clip Dunk(double pitch, int rattles);
Clip Whistle();
Clip Buzzer();
