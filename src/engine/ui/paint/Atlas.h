#pragma once

#include "engine/render/Texture.h"

#include <span>

// An outline kept as a distance field, which stays sharp at any size and can be grown or blurred as it is drawn.
struct Field
{
    SharedTexture texture; // none: there is nothing to draw
    Rect uv;
    Rect bounds;     // of those texels, in the outline's own units, y up
    float range = 1; // the distance between alpha 0 and alpha 1; the edge is at one half
};

// The textures that all glyphs and shapes share, so that a page is drawn in a few calls.
namespace Atlas
{
Field Add(Size2 size, std::span<const std::uint8_t> alphas, const Rect& bounds, float range); // rows from the top
}
