#pragma once

#include "engine/render/Texture.h"

#include <functional>

// Null unless the bytes are a PNG or JPEG file, and one that is not too large for the side at which it is drawn.
inline SharedTexture DecodeTexture(std::string_view bytes, int drawnSide = Picture::LongestSide)
{
    std::optional<Picture> picture = Picture::Decode(bytes, drawnSide);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

// DecodeTexture on the worker, so that no frame waits for it: `done` has the texture, or null, on the main thread in a
// later frame. It is called there and destroyed there, so it may hold what only the main thread may touch.
void DecodeTextureLater(std::string bytes, int drawnSide, std::function<void(SharedTexture)> done);
