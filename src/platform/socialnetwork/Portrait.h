#pragma once

#include "engine/render/Texture.h"

// A round cartoon picture of a person. The defaults give the faceless one that stands in for a missing picture.
struct Portrait
{
    enum class Hair
    {
        None,
        Short,
        Long,
        Curly,
        Bun
    };

    Colour background = Rgb(0x9FB2DE);
    Colour shirt = Rgb(0xF2F6FF);
    Colour skin = Rgb(0xF2F6FF);
    Colour hairColour;
    Hair hair = Hair::None;
    bool hasFace = false;

    Picture Paint(int size) const;
};
