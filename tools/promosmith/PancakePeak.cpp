// Pancakes drop onto a swaying stack that grows past the clouds.

#include "Trailer.h"

namespace
{
constexpr float DropPeriod = 0.55f; // seconds
// Shorter than DropPeriod, so that a pancake has lain for 0.23 s before the next one starts to
// fall.
constexpr float Fall = 0.32f;       // of which a pancake is in the air
constexpr float Thickness = 21;
constexpr float PlateHeight = 246;
constexpr int FirstDropped = 2; // so many lie on the plate at the start
constexpr int Pancakes = 8;

const Ink Cocoa = 0x5B2A14;
const Ink Syrup = 0xB8561B;
const Ink Butter = 0xFFE45C;

// Index 2 lands at 0.55 s and index 7 at 3.3 s. Indices 0 and 1 come out at -0.55 and 0, so they
// have already landed in the first picture.
float LandingTime(int index)
{
    return float(index - FirstDropped + 1) * DropPeriod;
}

void PaintPancake(Painter& painter)
{
    painter.Box({0, 3}, {124, 26}, 13, 0xC97B2D);
    painter.Box({0, 0}, {126, 21}, 10.5f, 0xFFDF9E);
    painter.Ellipse({0, -8}, {59, 11}, 0xEFA544);
    painter.Ellipse({0, -9}, {47, 7}, 0xDE8C33);
}

void PaintToppings(Painter& painter, float poured)
{
    painter.Ellipse({0, -9}, Point(52, 9) * poured, Syrup);
    // Drips grow with the square of the pouring and so lag behind the pool: at 0.5 the pool has
    // half its width, but the 27 pixel drip is only 6.75 long.
    for (const auto& [x, length] : {std::pair(-42.0f, 20.0f), {-30.0f, 9.0f}, {39.0f, 27.0f}})
        painter.Line({x * poured, -7}, {x * poured, -7 + length * poured * poured}, 10 * poured, Syrup);
    painter.At({{-4, -19}, Point(Pop(poured)), -0.12f}, [&] {
        painter.Box({0, 2}, {32, 18}, 5, 0xF2BE2E);
        painter.Box({0, -2}, {32, 14}, 5, Butter);
        painter.Disc({29, 6}, 9, 0x5560D9);
        painter.Disc({26, 3}, 2.5f, 0xBFC6FF);
        painter.Disc({-28, 1}, 10, 0xF0435B);
        painter.Disc({-31, -2}, 2.5f, 0xFFB9C2);
    });
}

void PaintPlate(Painter& painter)
{
    painter.Ellipse({0, 5}, {90, 17}, 0xB9D3EA);
    painter.Ellipse({0, 0}, {92, 16}, 0xFFFFFF);
}

void PaintMascot(Painter& painter, float now)
{
    painter.At({{0, 46}, Point(0.95f)}, [&] {
        PaintPlate(painter);
        // The swing grows with the index: the bottom pancake stays put, and the top one moves 4.5
        // units each way.
        for (int index = 0; index < 4; ++index)
            painter.At({{float(index) * 1.5f * std::sin(now * 5), -12 - Thickness * float(index)}}, [&] {
                PaintPancake(painter);
                if (index == 3)
                    PaintToppings(painter, 1);
            });
        PaintFace(painter, {0, -32}, 34, Cocoa);
    });
}

void PaintMorning(Painter& painter, float now, float climbed)
{
    painter.Sky(0x3FB8F5, 0xD4F4FF, Trailer::Size);
    painter.Rays({240, 50}, now * 0.15f, {0xFFFFFF, 0.12f});
    painter.Glow({240, 50}, 70, {0xFFF6B0, 0.9f});
    painter.Disc({240, 50}, 25, Butter);
    for (int cloud = 0; cloud < 5; ++cloud)
    {
        // Clouds move down with 0.8 of the climb and the hills with less than half, while the
        // table takes all of it, which gives depth. Cloud 3 starts out of sight at -36 and ends at
        // 34.4.
        const Point at(cloud % 2 ? 262 - now * 7 : 18 + now * 9, 150 - 62 * float(cloud) + climbed * 0.8f);
        painter.Box(at, {92, 24}, 12, 0xFFFFFF);
        painter.Disc(at + Point(-14, -12), 17, 0xFFFFFF);
        painter.Disc(at + Point(12, -15), 21, 0xFFFFFF);
    }
    painter.Ellipse({40, 270 + climbed * 0.4f}, {140, 80}, 0x7FD88A);
    painter.Ellipse({260, 280 + climbed * 0.45f}, {150, 75}, 0x54C273);
}

void PaintTable(Painter& painter)
{
    painter.Box({0, 40}, {400, 100}, 4, 0xFFF4EC);
    for (float stripe = -4; stripe <= 4; ++stripe)
    {
        painter.Box({stripe * 40, 40}, {20, 100}, 1, {0xF0435B, 0.5f});
        painter.Box({0, 115 + stripe * 28}, {400, 14}, 1, {0xF0435B, 0.5f});
    }
    PaintPlate(painter);
}

void PaintStacked(Painter& painter, int index, float now)
{
    const float landed = LandingTime(index);
    const float fallen = Progress(now, landed - Fall, Fall);
    // The swing grows with the square of the index, up to 17.64 pixels for index 7, and Scatter
    // adds a fixed offset of at most 6 either way.
    const float sway = 0.36f * float(index * index) * std::sin(now * 3.4f) + 12 * (Scatter(index + 3) - 0.5f);
    // At the moment of landing Wobble gives 1, so the pancake is 1.2 times as wide and 0.8 as
    // high. Index 1 has a landing time of 0 and would shake at the start without the exception.
    const float squash = index < FirstDropped ? 0 : 0.2f * Wobble(now - landed);
    const Point rest(sway, -12 - Thickness * float(index));
    if (fallen <= 0)
        return;

    const float tilt = (1 - fallen) * (index % 2 ? 0.9f : -0.9f) + sway * 0.004f;
    // The drop speeds up as a real fall does: halfway through its time a pancake is still 172.5
    // pixels up.
    painter.At({rest - Point(0, 230 * (1 - fallen * fallen)), {1 + squash, 1 - squash}, tilt}, [&] {
        PaintPancake(painter);
        if (index == Pancakes - 1)
            PaintToppings(painter, Progress(now, landed + 0.1f, 0.35f));
    });
    if (index >= FirstDropped)
        for (const float side : {-62.0f, 62.0f})
            PaintSparks(painter, rest + Point(side, 0), Progress(now, landed, 0.35f), 0xFFFFFF);
}

void PaintCheer(Painter& painter, const std::string& cheer, float secondsSince)
{
    // Pops up within 0.25 s, shrinks from 0.75 s on, and is 0 before the landing and from 0.87 s
    // after it.
    const float size = Pop(Progress(secondsSince, 0, 0.25f)) * (1 - Progress(secondsSince, 0.75f, 0.12f));
    painter.At({{Trailer::Centre.x, 52}, Point(size), -0.08f}, [&] {
        painter.Lettering(cheer, {0, 0}, 42, 0xFFFFFF, Cocoa);
    });
}

void PaintPlay(Painter& painter, float now)
{
    // The climb moves the scene down by 88 while the stack grows, so that the last pancake comes
    // to rest at 175 instead of 87.
    const float climbed = 88 * Progress(now, 0.9f, 2.8f);
    PaintMorning(painter, now, climbed);
    painter.At({{Trailer::Centre.x, PlateHeight + climbed}}, [&] {
        PaintTable(painter);
        for (int index = 0; index < Pancakes; ++index)
            PaintStacked(painter, index, now);
    });
    PaintCheer(painter, "TASTY!", now - LandingTime(3));
    PaintCheer(painter, "PERFECT!", now - LandingTime(Pancakes - 1));
}
} // namespace

Trailer PancakePeak()
{
    return {"pancake_peak.mp4", "PANCAKE", "PEAK", 0xFF6F7D, 0xFFB347, Butter, Cocoa, PaintPlay, PaintMascot};
}
