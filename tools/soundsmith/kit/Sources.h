#pragma once

#include "kit/Signal.h"

#include <cstdint>
#include <initializer_list>

Signal Sine(double seconds, const Curve& hz);
Signal Saw(double seconds, const Curve& hz);
Signal Noise(double seconds, std::uint32_t seed);

Signal Thump(double seconds, double fromHz, double toHz);  // a struck tone whose pitch slides
Signal Tap(double seconds, double hz, std::uint32_t seed); // the noisy instant in which two things touch
Signal Whoosh(double seconds, double fromHz, double toHz, std::uint32_t seed); // moving air

// One of the ways in which a struck object vibrates.
struct Mode
{
    double ratio; // to the object's lowest pitch
    double gain;
    double seconds;
};

Signal Ring(double hz, std::initializer_list<Mode> modes);
