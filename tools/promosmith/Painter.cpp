/*
 * Draws shapes into a cairo image in memory. A shape first traces a path in the pen's current
 * coordinates, then Fill or Stroke paints the path and clears it for the next one. At and Within
 * change the coordinates or the clip for the length of a callback, so they can be nested. Cairo
 * remembers an error in the pen and ignores later drawing, so failures come to light in Pixels and
 * SavePng.
 */
#include "Painter.h"

#include <cairo-ft.h>

#include <cmath>

namespace
{
cairo_font_face_t* DisplayFont()
{
    // Loaded on first use and shared by all painters. The FreeType face is never released, because
    // cairo's font face goes on using it. If loading throws, the next call tries again.
    static cairo_font_face_t* const font = [] {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) || FT_New_Face(library, ZARVY_DISPLAY_FONT, 0, &face))
            throw std::runtime_error("cannot read " ZARVY_DISPLAY_FONT);
        return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    }();
    return font;
}

double Channel(Ink ink, int shift)
{
    // The shift binds tighter than the mask: for 0xFF7A45 and 8 it gives 0x7A, which is 122 / 255
    // or about 0.48.
    return (ink.rgb >> shift & 255) / 255.0;
}

Point Towards(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}
} // namespace

Painter::Painter(int width, int height)
    : m_Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy),
      m_Pen(cairo_create(m_Surface.get()), cairo_destroy)
{
    cairo_set_font_face(Pen(), DisplayFont());
    cairo_set_line_cap(Pen(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(Pen(), CAIRO_LINE_JOIN_ROUND);
}

void Painter::Use(Ink ink)
{
    cairo_set_source_rgba(Pen(), Channel(ink, 16), Channel(ink, 8), Channel(ink, 0), ink.alpha);
}

void Painter::Fill(Ink ink)
{
    Use(ink);
    cairo_fill(Pen());
}

void Painter::Stroke(float width, Ink ink)
{
    Use(ink);
    cairo_set_line_width(Pen(), width);
    cairo_stroke(Pen());
}

void Painter::PaintGradient(cairo_pattern_t* gradient, Ink from, Ink to)
{
    for (const auto& [offset, ink] : {std::pair(0, from), std::pair(1, to)})
        cairo_pattern_add_color_stop_rgba(gradient, offset, Channel(ink, 16), Channel(ink, 8), Channel(ink, 0),
                                          ink.alpha);
    // The pen takes its own reference, so the gradient handed in can be destroyed below; the
    // caller must not use it again. cairo_paint covers the whole clip, not a path.
    cairo_set_source(Pen(), gradient);
    cairo_paint(Pen());
    cairo_pattern_destroy(gradient);
}

void Painter::TraceArc(Point centre, Point radii, float from, float to)
{
    // Angles are in turns, clockwise from the right. A unit circle is stretched into the ellipse,
    // and the path outlives the restored coordinates, so a later stroke keeps an even width.
    At({centre, radii}, [&] { cairo_arc(Pen(), 0, 0, 1, from * Turn, to * Turn); });
}

void Painter::Sky(Ink top, Ink bottom, float height)
{
    PaintGradient(cairo_pattern_create_linear(0, 0, 0, height), top, bottom);
}

void Painter::Glow(Point centre, float radius, Ink ink)
{
    // The clip is needed because PaintGradient would otherwise cover the whole picture.
    Within(centre, radius, [&] {
        PaintGradient(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), ink,
                      {ink.rgb, 0});
    });
}

void Painter::Ellipse(Point centre, Point radii, Ink ink)
{
    TraceArc(centre, radii, 0, 1);
    Fill(ink);
}

void Painter::Box(Point centre, Point size, float cornerRadius, Ink ink)
{
    // In the order of the quarter arcs, from the lower right clockwise; cairo joins each arc to
    // the last with a straight side. A 56 by 34 box with radius 10 has its arcs centred 18 and 7
    // from the middle. The radius must exceed 0.01, since At skips smaller arcs.
    const Point corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int quarter = 0; quarter < 4; ++quarter)
        TraceArc(centre + corners[quarter] * (size / 2.0f - cornerRadius), Point(cornerRadius), float(quarter) / 4,
                 float(quarter + 1) / 4);
    Fill(ink);
}

void Painter::Star(Point centre, float radius, float angle, Ink ink)
{
    for (int corner = 0; corner < 10; ++corner)
    {
        // Even corners are the points and odd ones the notches at half the radius. The quarter
        // turn taken off makes the first point face up at angle 0.
        const Point tip =
            centre + Towards(angle + Turn * (float(corner) / 10 - 0.25f)) * (corner % 2 ? radius / 2 : radius);
        cairo_line_to(Pen(), tip.x, tip.y);
    }
    Fill(ink);
}

void Painter::Rays(Point centre, float angle, Ink ink)
{
    constexpr int Count = 12;
    constexpr float Reach = 2000;
    for (int ray = 0; ray < Count; ++ray)
    {
        // Rays start 30 degrees apart and are 15 wide, so gaps and rays are equal.
        const float start = angle + Turn * float(ray) / Count;
        cairo_move_to(Pen(), centre.x, centre.y);
        cairo_arc(Pen(), centre.x, centre.y, Reach, start, start + Turn / Count / 2);
    }
    Fill(ink);
}

void Painter::Line(Point from, Point to, float width, Ink ink)
{
    cairo_move_to(Pen(), from.x, from.y);
    cairo_line_to(Pen(), to.x, to.y);
    Stroke(width, ink);
}

void Painter::Arc(Point centre, Point radii, float from, float to, float width, Ink ink)
{
    TraceArc(centre, radii, from, to);
    Stroke(width, ink);
}

void Painter::Lettering(const std::string& text, Point centre, float size, Ink fill, Ink outline)
{
    cairo_set_font_size(Pen(), size);
    cairo_text_extents_t box;
    cairo_text_extents(Pen(), text.c_str(), &box);
    const auto trace = [&](float drop) {
        // Cairo places text by its start on the baseline, so the bearings are taken off to centre
        // the visible box.
        cairo_move_to(Pen(), centre.x - box.width / 2 - box.x_bearing,
                      centre.y - box.height / 2 - box.y_bearing + drop);
        cairo_text_path(Pen(), text.c_str());
    };
    // The lowered outline comes first, as a thick lower edge. At size 70 it drops 5 pixels and the
    // stroke is 14 wide, of which the outer 7 remain visible once the fill covers the rest.
    for (const float drop : {size / 14, 0.0f})
    {
        trace(drop);
        Stroke(size / 5, outline);
    }
    trace(0);
    Fill(fill);
}

void Painter::At(const Placement& placement, const Drawing& draw)
{
    if (std::abs(placement.scale.x * placement.scale.y) < 1e-4f)
        return; // a matrix that cannot be inverted would stop the pen for good
    cairo_save(Pen());
    // Points are scaled first, then turned, then moved: with scale (2, 1) and a quarter turn, (1,
    // 0) lands 2 below the origin.
    cairo_translate(Pen(), placement.origin.x, placement.origin.y);
    cairo_rotate(Pen(), placement.angle);
    cairo_scale(Pen(), placement.scale.x, placement.scale.y);
    draw();
    cairo_restore(Pen());
}

void Painter::Within(Point centre, float radius, const Drawing& draw)
{
    cairo_save(Pen());
    cairo_arc(Pen(), centre.x, centre.y, radius, 0, Turn);
    // Narrows the clip already in force, so nested calls draw only where their circles overlap.
    cairo_clip(Pen());
    draw();
    cairo_restore(Pen());
}

const std::uint8_t* Painter::Pixels() const
{
    if (const cairo_status_t status = cairo_status(Pen()))
        throw std::runtime_error(cairo_status_to_string(status));
    // Cairo may hold back drawing until the flush. The pixels belong to the surface and must not
    // be used after the painter is gone.
    cairo_surface_flush(m_Surface.get());
    return cairo_image_surface_get_data(m_Surface.get());
}

void Painter::SavePng(const std::filesystem::path& file) const
{
    // The pen is checked first, so a failed drawing writes no file.
    if (cairo_status(Pen()) || cairo_surface_write_to_png(m_Surface.get(), file.c_str()))
        throw std::runtime_error("cannot write " + file.string());
}
