// A small astronaut hops up a ladder of planets, catching a star on each hop.

#include "Trailer.h"

#include <glm/common.hpp>

namespace
{
constexpr float HopPeriod = 0.9f; // seconds
constexpr float Rest = 0.22f;     // of which he stands
constexpr float Rung = 105;       // pixels between planets
constexpr float PlanetRadius = 38;

const Ink Night = 0x1B1247;
const Ink Gold = 0xFFD93D;

Point PlanetCentre(int index)
{
    // Planets alternate between left and right while y shrinks upwards: 0 is at (74, 236), 1 at
    // (214, 131) and 2 at (74, 26).
    return {index % 2 ? 214 : 74, 236 - Rung * float(index)};
}

// Where his middle is on the hop from `planet` to the next.
Point OnHop(int planet, float progress)
{
    const Point along = glm::mix(PlanetCentre(planet), PlanetCentre(planet + 1), progress);
    // At both ends he is 65 pixels above a planet's centre. The parabola adds nothing there and
    // 57.5 pixels halfway.
    return along - Point(0, PlanetRadius + 27 + 230 * progress * (1 - progress));
}

float HopProgress(int planet, float now)
{
    // He stands first and hops afterwards. The hop from planet 2 starts at 2.02 s and takes 0.68
    // s, so it ends at 2.7 s, just when planet 3's period begins.
    return Progress(now, float(planet) * HopPeriod + Rest, HopPeriod - Rest);
}

Point Whereabouts(float now)
{
    // A time before the start counts as planet 0, which matters because PaintTail asks for moments
    // up to 0.231 s ago.
    const int planet = std::max(0, int(now / HopPeriod));
    return OnHop(planet, HopProgress(planet, now));
}

// Painted from back to front around the origin, with no placement of its own, because the trailer
// also receives this function by itself.
void PaintAstronaut(Painter& painter, float now)
{
    const float wave = 6 * std::sin(now * 9);
    painter.Box({0, 20}, {56, 34}, 10, 0xFF7A45);
    for (const float side : {-1.0f, 1.0f})
    {
        painter.Line({side * 10, 32}, {side * 12, 46}, 15, 0xDDE3FF);
        painter.Box({side * 13, 50}, {20, 11}, 5, 0xFF7A45);
        // Multiplying the wave by the side moves the hands in opposite directions, one up while
        // the other goes down.
        painter.Line({side * 16, 16}, {side * 37, 10 + side * wave}, 13, 0xDDE3FF);
        painter.Disc({side * 39, 9 + side * wave}, 8, 0xFF7A45);
    }
    painter.Box({0, 22}, {42, 38}, 15, 0xFFFFFF);
    painter.Star({0, 27}, 8, 0, 0x35C8F5);
    painter.Line({12, -48}, {19, -60}, 3, 0xDDE3FF);
    painter.Disc({19, -60}, 5, Gold);
    painter.Disc({0, -16}, 35, 0xDDE3FF);
    painter.Disc({0, -18}, 34, 0xFFFFFF);
    painter.Box({0, -17}, {54, 42}, 20, Night);
    painter.Box({0, -16}, {46, 34}, 16, 0xFFD2A8);
    PaintFace(painter, {0, -16}, 21, Night);
}

void PaintPlanet(Painter& painter, int index)
{
    const struct
    {
        Ink lit, shade;
    } palette[] = {{0x4FE0B0, 0x25A58F}, {0xFF8FB1, 0xD1568F}, {0xFFB84D, 0xE07B39}, {0x6EC6FF, 0x467FE0}};
    // The colours repeat after four planets. The index must not be negative.
    const auto& [lit, shade] = palette[index % std::size(palette)];
    // Odd planets get a ring in two halves: the upper one is painted before the disc and the lower
    // one after it, so the ring seems to pass around the planet.
    const auto halfRing = [&](float from) {
        if (index % 2)
            painter.At({.angle = -0.3f}, [&] { painter.Arc({0, 0}, {58, 14}, from, from + 0.5f, 6, 0xFFF1C9); });
    };

    painter.Glow({0, 0}, PlanetRadius * 1.8f, {lit.rgb, 0.5f});
    halfRing(0.5f);
    painter.Disc({0, 0}, PlanetRadius, shade);
    painter.Within({0, 0}, PlanetRadius, [&] {
        // The lit disc is shifted up and to the left, which leaves a crescent of shade at the
        // lower right; the clip cuts off what sticks out.
        painter.Disc({-7, -8}, PlanetRadius, lit);
        for (const auto& [at, radius] : {std::pair(Point(-16, -12), 8.0f), {{13, -19}, 5.0f}, {{5, 13}, 6.5f}})
            painter.Disc(at, radius, {shade.rgb, 0.6f});
    });
    halfRing(0);
}

void PaintSpace(Painter& painter, float now, float climbed)
{
    painter.Sky(Night, 0x6A35B8, Trailer::Size);
    painter.Glow({230, 40 + climbed * 0.15f}, 150, {0xFF5FA2, 0.35f});
    painter.Glow({30, 150 + climbed * 0.15f}, 130, {0x35C8F5, 0.25f});
    for (int star = 0; star < 46; ++star)
    {
        // Sets both speed and size, for depth: at 0.2 a star sinks 20 pixels for 100 climbed and
        // has a radius of 1.04.
        const float nearness = 0.15f + 0.4f * Scatter(star + 200);
        // fmod brings a star that sinks past the bottom back in at the top.
        const float y = std::fmod(Scatter(star + 100) * Trailer::Size + climbed * nearness, float(Trailer::Size));
        const float twinkle = 0.65f + 0.35f * std::sin(now * 5 + float(star));
        painter.Disc({Scatter(star) * Trailer::Size, y}, 0.4f + nearness * 3.2f, {0xFFFFFF, twinkle});
    }
}

void PaintTail(Painter& painter, float now)
{
    constexpr int Puffs = 22;
    // Oldest first, so that newer puffs cover them. Puff 11 shows where he was 0.121 s ago, with
    // radius 8.5 and opacity 0.35. Positions are computed from the time alone, so no history is
    // kept between frames.
    for (int puff = Puffs - 1; puff > 0; --puff)
    {
        const float left = 1 - float(puff) / Puffs;
        painter.Disc(Whereabouts(now - float(puff) * 0.011f), 3 + 11 * left,
                     {puff < 9 ? Gold.rgb : 0xFF7A45, left * 0.7f});
    }
}

void PaintPrize(Painter& painter, int planet, float now)
{
    const Point at = OnHop(planet, 0.55f);
    // Caught at 0.48 of the hop though it hangs at 0.55, so the star goes just before his middle
    // reaches it.
    const float caught = float(planet) * HopPeriod + Rest + 0.48f * (HopPeriod - Rest);
    PaintSparks(painter, at, Progress(now, caught, 0.45f), Gold);
    if (now >= caught)
        return;
    painter.Glow(at, 30, {Gold.rgb, 0.6f});
    painter.Star(at, 16, 0.3f * std::sin(now * 6), Gold);
}

void PaintPlay(Painter& painter, float now)
{
    const int current = int(now / HopPeriod);
    const float hop = HopProgress(current, now);
    // The view climbs one rung per hop and rests while he stands. Halfway through the hop from
    // planet 2 it is at 105 * 2.5 = 262.5 pixels.
    const float climbed = Rung * (float(current) + glm::smoothstep(0.0f, 1.0f, hop));
    PaintSpace(painter, now, climbed);

    painter.At({{0, climbed}}, [&] {
        for (int planet = std::max(0, current - 1); planet <= current + 3; ++planet)
        {
            // Timed from his landing, 1.8 s for planet 2. He starts on planet 0, so it takes no
            // dent.
            const float dent = planet > 0 ? 0.12f * Wobble(now - float(planet) * HopPeriod) : 0;
            painter.At({PlanetCentre(planet), {1 + dent, 1 - dent}}, [&] { PaintPlanet(painter, planet); });
            PaintPrize(painter, planet, now);
        }
        PaintTail(painter, now);
        // Half a sine wave over the rest, so it starts and ends at zero. At its peak of 0.25 he is
        // a quarter wider and lower, and the 7.5 pixel shift below keeps his feet on the planet.
        const float squash = 0.25f * std::sin(Progress(now, float(current) * HopPeriod, Rest) * Turn / 2);
        // Ends on a whole turn, which looks like none, so the next hop can start again from zero
        // without a jump.
        const float flip = glm::smoothstep(0.1f, 0.9f, hop) * (current % 2 ? -Turn : Turn);
        painter.At({Whereabouts(now) + Point(0, 30 * squash), Point(1 + squash, 1 - squash) * 0.54f, flip},
                   [&] { PaintAstronaut(painter, now); });
    });
}
} // namespace

Trailer CometHopper()
{
    return {"comet_hopper.mp4", "COMET", "HOPPER", 0x3A2A9E, 0xB23FC4, Gold, Night, PaintPlay, PaintAstronaut};
}
