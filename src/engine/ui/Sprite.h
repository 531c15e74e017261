#pragma once

#include "engine/ui/paint/Shape.h"

// One shape of a drawn sprite. Lengths are fractions of the sprite's height, from its middle.
struct Coat
{
    const Shape* shape;
    Colour colour = White;
    std::optional<Colour> bottomColour; // shades from top to bottom
    float grow = 0;                     // moves the edge outwards
    float blur = 0;                     // the width of the edge
    Vec2 offset;
    float scale = 1;
};

// A texture, or coats of shapes, which are sharp at any size and keep their proportions.
struct Sprite
{
    SharedTexture texture;
    Vec2 size;               // natural, in canvas units
    std::vector<Coat> coats; // from the back

    static Sprite Of(SharedTexture texture); // a unit to a pixel
    static Sprite Drawn(std::vector<Coat> coats, Vec2 size = {64, 64});

    // For <sprite=NAME> in texts.
    static void Register(std::string name, Sprite sprite);
    static const Sprite* Find(std::string_view name);
};
