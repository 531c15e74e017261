/*
 * Synthesises the sounds of play on a basketball court. Helpers build dry signals from rings,
 * taps, thumps, waves and filtered noise; the public functions layer them with Add, giving a gain
 * and a delay in seconds, and end with In, which sets the mix in a room and yields the clip. Where
 * a sound takes a pitch, it scales the frequencies and also picks the noise through SeedOf.
 */
#include "effects/Court.h"

#include "kit/Room.h"
#include "kit/Sources.h"

#include <cmath>

namespace
{
// Gives each take noise of its own.
std::uint32_t SeedOf(double pitch)
{
    // A pitch of 1 gives 1000 and 1.05 gives 1050. Callers add 1, 2 or 3 so that the layers of one
    // take don't share their noise.
    return static_cast<std::uint32_t>(std::lround(pitch * 1000));
}

// The air inside a ball rings at the modes of a sphere: this "ping" is what tells a basketball from a drum.
Signal BallPing()
{
    return Ring(945, {{1, 1, 0.24}, {1.61, 0.7, 0.2}, {2.17, 0.5, 0.16}, {2.71, 0.3, 0.12}, {3.25, 0.2, 0.1}});
}

Signal HandOnBall(std::uint32_t seed)
{
    return Tap(0.06, 1300, seed).Add(Thump(0.09, 300, 170), 0.7).Add(BallPing(), 0.07);
}

Signal Footfall(double pitch)
{
    // Driven comes before the tap is added, so only the thump is distorted.
    Signal heel = Thump(0.09, 210 * pitch, 105 * pitch).Driven(1.5).Add(Tap(0.08, 650 * pitch, SeedOf(pitch)), 1.8);
    return heel.Add(Tap(0.05, 1700 * pitch, SeedOf(pitch) + 1), 0.6, 0.022);
}

// Rubber that sticks and slips on varnish.
Signal Squeak(double seconds, const Curve& hz)
{
    const Signal tone = Saw(seconds, Wobble(Wobble(hz, 0.012, 95), 0.008, 231)).BandPass(3000, 1.2).LowPass(6500);
    return tone.Shaped(Wobble(Arch(seconds), 0.3, 67)).Add(Tap(seconds, 3200, 1), 0.2);
}

Signal Rim(double pitch)
{
    // The partials at 1 and 1.03 lie 9.3 Hz apart at pitch 1, and so beat against each other.
    Signal steel = Ring(310 * pitch, {{1, 0.7, 0.5},
                                      {1.03, 0.4, 0.55},
                                      {2.76, 0.6, 0.42},
                                      {3.9, 0.35, 0.3},
                                      {5.33, 0.35, 0.28},
                                      {8.7, 0.2, 0.16},
                                      {12.9, 0.1, 0.1}});
    return steel.Add(Tap(0.04, 2600, SeedOf(pitch)), 0.9);
}

Signal Swish(double pitch)
{
    const Signal cords = Noise(0.36, SeedOf(pitch) + 2).BandPass(Settle(6200 * pitch, 2600 * pitch, 0.4), 1.4);
    return cords.LowPass(9000).Shaped(Wobble(Line({{0, 0}, {0.06, 1}, {0.16, 0.55}, {0.36, 0}}), 0.3, 43));
}

// The pea that spins in the chamber trills both the pitch and the strength.
Signal WhistleBlast(double seconds)
{
    const Curve hz = Wobble(Settle(2350, 2800, 0.04), 0.03, 38);
    Signal blast = Sine(seconds, hz).Add(Saw(seconds, hz).LowPass(6000), 0.15);
    blast.Add(Noise(seconds, 3).BandPass(2900, 4), 0.8);
    // The blast must last more than 0.055 s, or the third point would come before the one at
    // 0.015, and Line needs its points in order of time.
    return blast.Shaped(Wobble(Line({{0, 0}, {0.015, 1}, {seconds - 0.04, 0.9}, {seconds, 0}}), 0.4, 38));
}
} // namespace

Clip BallBounce()
{
    Signal bounce = Thump(0.19, 220, 98).Driven(2.2).Add(Tap(0.06, 900, 4), 1.8).Add(BallPing(), 0.2);
    return In(Courtside, bounce);
}

Clip Pass()
{
    return In(Courtside, HandOnBall(5).Add(Whoosh(0.22, 2400, 650, 6), 0.55));
}

// A slap, and a tone that sags with the player's hopes.
Clip Interception()
{
    // The low-pass closes while the pitch falls, so the tone grows duller as it sinks.
    const Signal sag =
        Saw(0.4, Settle(420, 120, 0.5)).LowPass(Settle(2400, 350, 0.4)).Shaped(Line({{0, 0}, {0.02, 1}, {0.4, 0}}));
    return In(Courtside, HandOnBall(7).Add(Tap(0.09, 2300, 8), 1.2).Add(Thump(0.22, 170, 70), 0.8).Add(sag, 0.4, 0.02));
}

Clip Footstep(double pitch)
{
    return In(Courtside, Footfall(pitch));
}

Clip RisingSqueak()
{
    return In(Courtside, Squeak(0.11, Line({{0, 1500}, {0.04, 2250}, {0.11, 2450}})));
}

Clip StutteringSqueak()
{
    Signal first = Squeak(0.045, Line({{0, 1750}, {0.045, 2100}}));
    // The second squeak starts 5 ms after the first has ended.
    return In(Courtside, first.Add(Squeak(0.09, Line({{0, 2000}, {0.03, 2700}, {0.09, 2150}})), 1, 0.05));
}

Clip Jump(double pitch, double airSeconds)
{
    const Signal spring =
        Sine(airSeconds, Line({{0, 190 * pitch}, {airSeconds, 560 * pitch}})).Shaped(Arch(airSeconds));
    Signal jump = Footfall(pitch * 0.85).Add(Squeak(0.06, Settle(1600 * pitch, 2300 * pitch, 0.06)), 0.3);
    jump.Add(Whoosh(airSeconds, 450 * pitch, 2600 * pitch, SeedOf(pitch)), 0.7, 0.02);
    return In(Courtside, jump.Add(spring, 0.1, 0.02));
}

Clip Dunk(double pitch, int rattles)
{
    const Signal backboard = Tap(0.3, 380 * pitch, SeedOf(pitch) + 3);
    Signal dunk = Thump(0.5, 165 * pitch, 55 * pitch).Driven(2.5).Add(backboard, 1.3).Add(Rim(pitch), 0.7);
    // Each further rattle comes 70 ms later at pitch 1, with 0.68 of the strength before it:
    // 0.306, 0.208, 0.141. The 1 % steps in pitch also change the seed, so the hits are not
    // copies.
    for (int rattle = 1; rattle <= rattles; ++rattle)
        dunk.Add(Rim(pitch * (1 + 0.01 * rattle)), 0.45 * std::pow(0.68, rattle), rattle * 0.07 / pitch);
    return In(Arena, dunk.Add(Swish(pitch), 1.1, 0.04));
}

Clip Whistle()
{
    return In(Arena, WhistleBlast(0.1).Add(WhistleBlast(0.36), 1, 0.14));
}

// Horns a sour interval apart, which beat against each other.
Clip Buzzer()
{
    // 185 and 187.5 Hz beat 2.5 times a second. Driven works on the sum, so the three horns
    // distort one another.
    Signal horns = Saw(0.6, 185).Add(Saw(0.6, 187.5), 0.7).Add(Saw(0.6, 262), 0.5).Driven(2);
    horns.Add(horns.BandPass(1100, 2), 1.5);
    return In(Arena, horns.LowPass(3400).Shaped(Line({{0, 0}, {0.015, 1}, {0.52, 0.9}, {0.6, 0}})));
}
