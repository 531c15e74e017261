#pragma once

#include "engine/render/Texture.h"

// Null unless the bytes are a PNG or JPEG file, and one that is not too large for the side at which it is drawn.
inline SharedTexture DecodeTexture(std::string_view bytes, int drawnSide = Picture::LongestSide)
{
    std::optional<Picture> picture = Picture::Decode(bytes, drawnSide);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}
