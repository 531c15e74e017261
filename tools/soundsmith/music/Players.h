#pragma once

#include "music/Score.h"

// The band, and with it the mix: channel, program, volume, pan, reverb, transposition.
constexpr Player Bass{0, 36, 95, 64, 0};
constexpr Player Clavinet{1, 7, 70, 28, 25};
constexpr Player Organ{2, 17, 65, 96, 45};
constexpr Player LeadOrgan{3, 18, 100, 60, 60};
constexpr Player Brass{4, 61, 94, 56, 60};
constexpr Player Saxophone{5, 66, 76, 82, 50, -12};
constexpr Player Glockenspiel{6, 9, 86, 76, 70, 12};
constexpr Player Marimba{7, 12, 110, 64, 40};
constexpr Player MutedTrumpet{8, 59, 105, 64, 40};
constexpr Player Drummer{9, 0, 102, 64, 25}; // General MIDI keeps this channel for the kit
constexpr Player LeadBrass{10, 61, 127, 60, 60};

constexpr Drum Kick{36, 120};
constexpr Drum Snare{38, 108};
constexpr Drum Clap{39, 100};
constexpr Drum HiHat{42, 88};
constexpr Drum OpenHat{46, 76};
constexpr Drum LowTom{43, 105};
constexpr Drum HighTom{48, 100};
constexpr Drum Crash{49, 92};
constexpr Drum Tambourine{54, 72};
constexpr Drum Cowbell{56, 70};
