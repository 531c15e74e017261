#pragma once

#include "music/Score.h"

namespace soundsmith
{
// The band, and with it the mix: channel, program, volume, pan, reverb, transposition.
constexpr Player kBass{0, 36, 95, 64, 0};
constexpr Player kClavinet{1, 7, 70, 28, 25};
constexpr Player kOrgan{2, 17, 65, 96, 45};
constexpr Player kLeadOrgan{3, 18, 100, 60, 60};
constexpr Player kBrass{4, 61, 94, 56, 60};
constexpr Player kSaxophone{5, 66, 76, 82, 50, -12};
constexpr Player kGlockenspiel{6, 9, 86, 76, 70, 12};
constexpr Player kMarimba{7, 12, 110, 64, 40};
constexpr Player kMutedTrumpet{8, 59, 105, 64, 40};
constexpr Player kDrummer{9, 0, 102, 64, 25}; // General MIDI keeps this channel for the kit
constexpr Player kLeadBrass{10, 61, 127, 60, 60};

constexpr Drum kKick{36, 120};
constexpr Drum kSnare{38, 108};
constexpr Drum kClap{39, 100};
constexpr Drum kHiHat{42, 88};
constexpr Drum kOpenHat{46, 76};
constexpr Drum kLowTom{43, 105};
constexpr Drum kHighTom{48, 100};
constexpr Drum kCrash{49, 92};
constexpr Drum kTambourine{54, 72};
constexpr Drum kCowbell{56, 70};
} // namespace soundsmith
