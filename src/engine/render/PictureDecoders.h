#pragma once

#include "engine/render/Texture.h"

// The readers behind Picture::Decode, each of which keeps to the side at which the picture is drawn. A picture from
// outside is weighed against what a real picture of its size costs; the game's own are trusted.
std::optional<Picture> DecodePng(std::string_view bytes, const PictureUse& use, bool fromOutside);
std::optional<Picture> DecodeJpeg(std::string_view bytes, const PictureUse& use, bool fromOutside);
