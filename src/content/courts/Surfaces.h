#pragma once

#include "engine/render/Texture.h"

inline constexpr float SurfaceTile = 7.5f; // a surface repeats after this many units, in x and in z

// The texture of "planks", "slabs", "asphalt" (a lane for each colour) or "ice". Its alpha is the relief that shows
// through paint, level at one half. Throws for another pattern or no colours.
SharedTexture MakeSurface(std::string_view pattern, std::vector<Colour> colours);
