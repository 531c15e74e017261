#pragma once

#include "engine/render/Texture.h"

#include <functional>

// Null unless the bytes are a PNG or JPEG file of the game's own.
inline SharedTexture DecodeTexture(std::string_view bytes)
{
    std::optional<Picture> picture = Picture::Decode(bytes);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

// A picture from outside decoded on the worker, so that no frame waits for it: `done` has the texture, or null, on the
// main thread in a later frame. It is called there and destroyed there, so it may hold what only the main thread may
// touch.
void DecodeTextureLater(std::string bytes, const PictureUse& use, std::function<void(SharedTexture)> done);
