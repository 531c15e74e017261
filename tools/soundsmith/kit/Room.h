#pragma once

#include "kit/Signal.h"

struct Room
{
    double seconds; // for the echo to fall by 60 dB
    double wet;     // the echo's gain beside the dry sound
};

constexpr Room Courtside{0.7, 0.16};
constexpr Room LockerRoom{0.45, 0.25};
constexpr Room Arena{1.2, 0.3};
constexpr Room Stands{1.5, 1.1};

// The clip as heard in the room, lengthened by its echo.
Clip In(const Room& room, Clip clip);
