#pragma once

#include "engine/render/Texture.h"

Picture PaintApplicationIcon(int size); // square, with rounded corners
