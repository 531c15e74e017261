/*
 * Keeps one cairo image surface with one pen on it, and offers shapes, gradients and lettering
 * that add to the picture. Colours travel as Ink values. At and Within take a callback that paints
 * in moved, scaled, turned or clipped space, so a figure drawn around the origin can be put
 * anywhere. The finished picture is read through Pixels with Stride, or saved as a PNG.
 */
#pragma once

#include <cairo.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using Point = glm::vec2; // y runs downwards

inline constexpr float Turn = 6.2831853f; // radians

struct Ink
{
    // Left implicit, so that a bare 0xFFFFFF passes as an opaque Ink and {0xFFFFFF, 0.12f} as a
    // faint one.
    Ink(std::uint32_t hex, float opacity = 1) : rgb(hex), alpha(opacity) {}

    std::uint32_t rgb;
    float alpha;
};

struct Placement
{
    Point origin{0};
    Point scale{1};
    float angle = 0; // radians, clockwise
};

// Flat shapes and outlined lettering on an opaque picture.
class Painter
{
public:
    using Drawing = std::function<void()>;

    Painter(int width, int height);

    void Sky(Ink top, Ink bottom, float height); // fills everything
    void Glow(Point centre, float radius, Ink ink);
    void Ellipse(Point centre, Point radii, Ink ink);
    void Disc(Point centre, float radius, Ink ink) { Ellipse(centre, Point(radius), ink); }
    void Box(Point centre, Point size, float cornerRadius, Ink ink);
    void Star(Point centre, float radius, float angle, Ink ink);
    void Rays(Point centre, float angle, Ink ink);
    void Line(Point from, Point to, float width, Ink ink);
    void Arc(Point centre, Point radii, float from, float to, float width, Ink ink); // in turns, clockwise from east
    void Lettering(const std::string& text, Point centre, float size, Ink fill, Ink outline);

    void At(const Placement& placement, const Drawing& draw);
    void Within(Point centre, float radius, const Drawing& draw); // clipped to that disc

    int Width() const { return cairo_image_surface_get_width(m_Surface.get()); }
    int Height() const { return cairo_image_surface_get_height(m_Surface.get()); }
    // Bytes from one row to the next, which cairo may pad, so step through Pixels by this.
    int Stride() const { return cairo_image_surface_get_stride(m_Surface.get()); }
    const std::uint8_t* Pixels() const; // 0RGB words
    void SavePng(const std::filesystem::path& file) const;

private:
    cairo_t* Pen() const { return m_Pen.get(); }
    void Use(Ink ink);
    void Fill(Ink ink);
    void Stroke(float width, Ink ink);
    void TraceArc(Point centre, Point radii, float from, float to);
    void PaintGradient(cairo_pattern_t* gradient, Ink from, Ink to);

    // Each deleter must be passed in along with its pointer, and the pen, declared last, is
    // destroyed before its surface.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_Surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_Pen;
};
