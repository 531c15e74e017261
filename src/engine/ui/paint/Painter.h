#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Placement.h"

// How something is painted once. A widget is painted up to three times: its shadow, its outline, and itself.
struct Brush
{
    Colour top = White;
    Colour bottom = White;
    float grow = 0;
    float blur = 0;
    Vec2 offset;
    bool isBacking = false; // a shadow or an outline: in one colour, and its middle will be covered
};

// Turns widgets into the triangles of a draw list. Lengths are in the units of m_Placement.
class Painter
{
public:
    explicit Painter(DrawList& list) : m_List(list) {}

    Placement m_Placement;
    Rect m_Clip; // pixels
    float m_Alpha = 1;

    void Panel(const Rect& rect, float cornerRadius, const Brush& brush);
    void Stamp(const Field& field, Vec2 origin, float scale, const Rect& shadedOver, const Brush& brush);
    // isRound: within the oval in `rect`. `uv`: the part of the texture that fills it, in texture coordinates.
    void Picture(const Sprite& sprite, const Rect& rect, const Brush& brush, bool isRound = false,
                 const Rect& uv = {{0, 0}, {1, 1}});
    void Model(Renderer& renderer);

private:
    struct Ink
    {
        const Texture* texture;
        Vec2 edge;
        Rect shadedOver; // the brush's two colours are those at its top and bottom
        const Brush& brush;
    };

    void Coats(const Sprite& sprite, const Rect& rect, const Brush& brush);
    void Sliced(const Rect& rect, float border, const Rect& uv, Vec2 uvBorder, const Ink& ink);
    void Quad(const Rect& rect, const Rect& uv, const Ink& ink);
    void Oval(const Rect& rect, const Rect& uv, const Ink& ink);
    void Vertex(Vec2 point, Vec2 uv, float alpha, const Ink& ink);
    bool IsHidden(const Rect& rect, const Brush& brush) const; // empty, or wholly outside the clip
    bool CoversScreen(const Rect& rect, const Brush& brush) const;
    Vec2 Edge(float range, float grow, float blur) const;
    DrawList::Batch& BatchFor(const Texture* texture);

    DrawList& m_List;
};
