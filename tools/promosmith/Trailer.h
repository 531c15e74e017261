#pragma once

#include "Painter.h"

#include <algorithm>
#include <cmath>

// A few seconds of a game being played, then a card with its mascot and its name.
struct Trailer
{
    static constexpr int Size = 288; // pixels, square
    static constexpr Point Centre{Size / 2.0f};

    std::string file;
    std::string titleTop, titleBottom;
    Ink cardTop, cardBottom, titleInk, outline;
    void (*paintPlay)(Painter&, float seconds);
    void (*paintMascot)(Painter&, float seconds); // about 100 pixels across, around the origin

    void Write(const std::filesystem::path& folder) const;
};

Trailer CometHopper();
Trailer PancakePeak();

// How far something that began at `start` has got: 0 to 1.
inline float Progress(float now, float start, float duration)
{
    return std::clamp((now - start) / duration, 0.0f, 1.0f);
}

// From 0 to 1, overshooting on the way.
inline float Pop(float t)
{
    return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
}

// Shakes between -1 and 1 after a knock, and dies away.
inline float Wobble(float secondsSince)
{
    return secondsSince < 0 ? 0 : std::cos(secondsSince * 22) * std::exp(-secondsSince * 7);
}

// A fixed number from 0 to 1 for each `n`, with no pattern to the eye.
inline float Scatter(int n)
{
    return float(std::fmod(std::abs(std::sin(n * 12.9898) * 43758.5453), 1.0));
}

void PaintSparks(Painter& painter, Point centre, float progress, Ink ink); // a ring of stars flying apart
void PaintFace(Painter& painter, Point centre, float size, Ink ink);
