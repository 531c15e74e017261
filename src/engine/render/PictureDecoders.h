#pragma once

#include "engine/render/Texture.h"

// The readers behind Picture::Decode, each of which keeps to the side at which the picture is drawn.
std::optional<Picture> DecodePng(std::string_view bytes, int drawnSide);
std::optional<Picture> DecodeJpeg(std::string_view bytes, int drawnSide);
