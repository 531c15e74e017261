/*
 * Makes the sounds of menus, score, pickups and lockers. Four helpers imitate struck wood, bells,
 * latches and steel doors, each a ring with other partials, and the public functions layer them
 * with gains and delays in seconds. The button, carousel and score sounds are returned dry; the
 * rest are set in a room.
 */
#include "effects/Interface.h"

#include "kit/Dice.h"
#include "kit/Room.h"
#include "kit/Sources.h"

namespace
{
// Notes of the main tune's home chord, in Hz.
constexpr double G5 = 783.99, B5 = 987.77, D6 = 1174.66, G6 = 1567.98, D7 = 2349.32;

Signal WoodBlock(double hz)
{
    return Ring(hz, {{1, 1, 0.09}, {2.57, 0.35, 0.05}, {4.2, 0.15, 0.025}}).Add(Tap(0.015, 3000, 1), 0.4);
}

Signal Chime(double hz)
{
    // The twin at 1.004 beats with the main tone, about 6 times a second at G6.
    return Ring(hz, {{1, 1, 0.5}, {1.004, 0.4, 0.45}, {2.76, 0.3, 0.2}, {5.4, 0.1, 0.08}});
}

Signal Latch(double hz)
{
    return Ring(hz, {{1, 0.6, 0.06}, {1.63, 0.5, 0.05}, {2.41, 0.35, 0.04}}).Add(Tap(0.025, hz * 2, 2));
}

Signal SteelDoor(double hz)
{
    Signal door = Ring(hz, {{1, 0.6, 0.3},
                            {1.52, 0.5, 0.34},
                            {2.33, 0.45, 0.28},
                            {3.19, 0.35, 0.26},
                            {4.61, 0.3, 0.2},
                            {6.87, 0.2, 0.16},
                            {9.4, 0.15, 0.12}});
    return door.Add(Tap(0.12, 1400, 3), 1.2);
}
} // namespace

Clip ButtonPress()
{
    return Thump(0.13, 330, G5).Add(WoodBlock(G6), 0.25).Add(Thump(0.06, 260, 190), 0.4);
}

Clip CarouselStep()
{
    return WoodBlock(B5).Add(Whoosh(0.1, 1400, 3200, 4), 0.15);
}

Clip ScoreTick()
{
    // The partial at 0.5 adds the octave below, D6.
    return Ring(D7, {{1, 1, 0.05}, {0.5, 0.6, 0.06}, {2, 0.2, 0.02}}).Add(Tap(0.01, 5000, 5), 0.4);
}

Clip Pickup()
{
    // D6 and then G6, 70 ms later, make a rising call.
    return In(Courtside, Thump(0.1, 400, 900).Add(Chime(D6), 0.6, 0.02).Add(Chime(G6), 0.8, 0.09));
}

Clip KeyArrives()
{
    return In(Courtside, Latch(3100).Add(Chime(G6), 0.7).Add(Latch(3900), 0.5, 0.04).Add(Chime(D7), 0.7, 0.06));
}

Clip LockerOpens()
{
    const Curve creak = Wobble(Line({{0, 310}, {0.22, 520}}), 0.04, 31);
    const Signal hinge = Saw(0.22, creak).BandPass(1700, 3).Shaped(Arch(0.22));
    // The second latch and the door start together at 55 ms, before the hinge creaks from 100 ms
    // on.
    Signal door = Latch(1500).Add(Latch(1950), 1, 0.055).Add(SteelDoor(265), 0.25, 0.055);
    return In(LockerRoom, door.Add(hinge, 0.4, 0.1).Add(Whoosh(0.3, 500, 1800, 6), 0.25, 0.06));
}

Clip LockerCloses()
{
    Signal slam = SteelDoor(180).Add(Thump(0.18, 170, 85), 1.2).Add(SteelDoor(195), 0.25, 0.06);
    return In(LockerRoom, slam.Add(Latch(1700), 0.6, 0.045));
}

// Lockers sliding past each other. The game fades this out after 1.6 s, so it runs for a little longer than that.
Clip LockersShuffle()
{
    Dice dice(7);
    Signal shuffle;
    // Whooshes sweep up and down by turns, each with a clack 120 ms after its start. The last swap
    // starts at 1.95 s.
    for (int swap = 0; swap < 14; ++swap)
    {
        const double at = swap * 0.15;
        const bool outward = swap % 2 == 0;
        shuffle.Add(Whoosh(0.17, outward ? 600 : 2200, outward ? 2200 : 600, dice.Seed()), 0.7, at);
        shuffle.Add(SteelDoor(dice.Between(230, 330)), 0.12, at + 0.12);
        // The knocks climb by 35 Hz a swap, from 520 to 975.
        shuffle.Add(WoodBlock(520 + 35.0 * swap), 0.45, at + 0.12);
    }
    return In(LockerRoom, shuffle);
}
