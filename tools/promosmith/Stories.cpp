/*
 * Paints a 600 by 315 picture for each entry in Stories and saves it as a PNG in the given folder.
 * Paint works from back to front, with sky, rays and glow under the ball, the stars and the
 * lettering. The pictures differ only in their headline and their two sky colours.
 */
#include "Stories.h"

#include "Painter.h"

namespace
{
constexpr int Width = 600;
constexpr int Height = 315;

const Ink Navy = 0x14204A;

struct Story
{
    const char* file;
    const char* headline;
    Ink top, bottom;
};

const Story Stories[] = {
    {"default.png", "COME AND PLAY!", 0x1F6FEB, 0x35C8F5},
    {"highscore.png", "NEW HIGH SCORE!", 0x7A35D8, 0xFF5FA2},
};

void PaintBall(Painter& painter, float radius)
{
    const Ink seam = 0x5B2A14;
    const float width = radius / 16;
    painter.Disc({0, 0}, radius + width, Navy);
    painter.Disc({0, 0}, radius, 0xDB621A);
    // The clip trims what reaches past the ball: the lighter disc, shifted up and left to leave a
    // dark crescent, and the side seams, which run from 0.45 to 2.15 radii out.
    painter.Within({0, 0}, radius, [&] {
        painter.Disc(Point(-0.14f * radius), radius, 0xFF8A2B);
        painter.Glow(Point(-0.4f * radius), radius * 0.7f, {0xFFFFFF, 0.45f});
        painter.Line({-radius, 0}, {radius, 0}, width, seam);
        painter.Line({0, -radius}, {0, radius}, width, seam);
        for (const float side : {-1.0f, 1.0f})
            painter.Arc({side * radius * 1.3f, 0}, Point(radius * 0.85f), 0, 1, width, seam);
    });
}

void Paint(Painter& painter, const Story& story)
{
    const Point ball(128, 158);
    painter.Sky(story.top, story.bottom, Height);
    painter.Rays(ball, 0.1f, {0xFFFFFF, 0.12f});
    painter.Glow(ball, 190, {0xFFFFFF, 0.5f});
    painter.At({ball, Point(1), 0.4f}, [&] { PaintBall(painter, 88); });
    // The star's x also serves as its angle in radians, so that each is turned differently.
    for (const auto& [at, radius] : {std::pair(Point(40, 52), 18.0f), {{214, 46}, 13.0f}, {{52, 272}, 12.0f}})
        painter.Star(at, radius, at.x, 0xFFD93D);
    painter.At({{408, 150}, Point(1), -0.05f}, [&] {
        painter.Lettering("ZARVY", {0, -52}, 96, 0xFFD93D, Navy);
        painter.Lettering("BASKETBALL", {0, 22}, 52, 0xFFFFFF, Navy);
        painter.Box({0, 92}, {310, 48}, 24, Navy);
        painter.Lettering(story.headline, {0, 92}, 29, 0xFFFFFF, Navy);
    });
}
} // namespace

void WriteStoryImages(const std::filesystem::path& folder)
{
    for (const Story& story : Stories)
    {
        Painter painter(Width, Height);
        Paint(painter, story);
        painter.SavePng(folder / story.file);
    }
}
