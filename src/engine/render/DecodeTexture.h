#pragma once

#include "engine/render/Texture.h"

// Null unless the bytes are a PNG or JPEG file.
inline SharedTexture DecodeTexture(std::string_view bytes)
{
    std::optional<Picture> picture = Picture::Decode(bytes);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}
