#pragma once

#include "engine/ui/Graphic.h"

// A region of a texture.
struct Sprite
{
    SharedTexture texture;
    Rect uv{{0, 0}, {1, 1}};
    Vec2 size;        // natural, in canvas units
    float border = 0; // above 0 it is sliced: this much at each edge keeps its size

    static Sprite Of(SharedTexture texture); // all of it, a unit to a pixel
};

// A sprite, or without one a plain rectangle.
class Image : public Graphic
{
public:
    Sprite m_Sprite;
    float m_FillAmount = 1; // the fraction shown, from the left

    void SetNativeSize();
};
