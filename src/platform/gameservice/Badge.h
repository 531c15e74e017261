#pragma once

#include "engine/render/Texture.h"

// A medal with a star on it, in order of rank.
enum class Badge
{
    Gold,
    Silver,
    Bronze,
    Plain
};

Picture PaintBadge(Badge badge, int size);
