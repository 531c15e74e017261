/*
 * Renders a trailer as a square video: four seconds of play, then a title card that opens and
 * closes as a growing and shrinking disc. Write turns frame numbers into seconds, lets PaintFrame
 * paint each moment on one shared painter, and hands the result to the video writer. PaintSparks
 * and PaintFace are helpers for the trailers' own painting functions.
 */
#include "Trailer.h"

#include "Mp4Writer.h"

namespace
{
constexpr int FramesPerSecond = 30;
constexpr float CardStart = 4;
constexpr float CardEnd = 6;
constexpr float Wipe = 0.4f;

void PaintCard(Painter& painter, const Trailer& trailer, float now)
{
    const auto popIn = [&](float start, Point at, float angle, const Painter::Drawing& draw) {
        painter.At({at, Point(Pop(Progress(now, start, 0.35f))), angle}, draw);
    };
    const float middle = Trailer::Centre.x;
    painter.Sky(trailer.cardTop, trailer.cardBottom, Trailer::Size);
    painter.Rays({middle, 84}, now * 0.4f, {0xFFFFFF, 0.12f});
    painter.Glow({middle, 84}, 110, {0xFFFFFF, 0.4f});
    popIn(0.1f, {middle, 80 + 4 * std::sin(now * 5)}, 0, [&] { trailer.paintMascot(painter, now); });
    popIn(0.25f, {middle, 180}, -0.05f, [&] {
        painter.Lettering(trailer.titleTop, {0, 0}, 54, 0xFFFFFF, trailer.outline);
    });
    popIn(0.4f, {middle, 234}, -0.05f, [&] {
        painter.Lettering(trailer.titleBottom, {0, 0}, 60, trailer.titleInk, trailer.outline);
    });
}

// The card opens over the play, and closes on the play's first picture, so that the trailer loops without a cut.
void PaintFrame(Painter& painter, const Trailer& trailer, float now)
{
    trailer.paintPlay(painter, now < CardEnd ? now : 0);
    // Rises from 0 to 1 between 4 and 4.4 s, holds, and falls back to 0 by 6.4 s.
    const float open = Progress(now, CardStart, Wipe) - Progress(now, CardEnd, Wipe);
    if (open <= 0)
        return;
    // Fully open, the radius is 207 pixels, just over the 203.6 from the centre to a corner, so
    // the card covers the whole picture.
    const float radius = open * open * Trailer::Size * 0.72f;
    painter.Disc(Trailer::Centre, radius + 5, 0xFFFFFF);
    painter.Within(Trailer::Centre, radius, [&] { PaintCard(painter, trailer, now - CardStart); });
}
} // namespace

void Trailer::Write(const std::filesystem::path& folder) const
{
    Painter painter(Size, Size);
    Mp4Writer video(folder / file, Size, FramesPerSecond);
    // Makes 192 frames, 0 to 191. The moment 6.4 s is left out, because frame 0 takes its place
    // when the video loops.
    for (int frame = 0; frame < std::lround((CardEnd + Wipe) * FramesPerSecond); ++frame)
    {
        PaintFrame(painter, *this, float(frame) / FramesPerSecond);
        video.Add(painter);
    }
    video.Finish();
}

void PaintSparks(Painter& painter, Point centre, float progress, Ink ink)
{
    constexpr int Count = 8;
    if (progress <= 0 || progress >= 1)
        return;
    // Each star moves along its own turned x axis, from 14 to 50 pixels out, fast at first because
    // of the root.
    for (int spark = 0; spark < Count; ++spark)
        painter.At({centre, Point(1), Turn * float(spark) / Count}, [&] {
            painter.Star({14 + 36 * std::sqrt(progress), 0}, 9 * (1 - progress), progress * 3, ink);
        });
}

void PaintFace(Painter& painter, Point centre, float size, Ink ink)
{
    painter.At({centre, Point(size)}, [&] {
        for (const float side : {-1.0f, 1.0f})
        {
            painter.Ellipse({side * 0.78f, 0.25f}, {0.2f, 0.13f}, {0xFF6F7D, 0.6f});
            painter.Ellipse({side * 0.46f, -0.1f}, {0.15f, 0.21f}, ink);
            painter.Disc({side * 0.46f + 0.05f, -0.18f}, 0.06f, 0xFFFFFF);
        }
        // With y running down, 0.06 to 0.44 turns passes below the centre and makes a smile.
        painter.Arc({0, 0.14f}, {0.22f, 0.22f}, 0.06f, 0.44f, 0.1f, ink);
    });
}
