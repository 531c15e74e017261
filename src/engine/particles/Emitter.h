#pragma once

#include "engine/animation/Curve.h"

// How a particle system makes its particles and how they live. Lengths are in its object's units, times in seconds.
struct Emitter
{
    // Each particle draws its own value between the two.
    struct Range
    {
        float min = 0;
        float max = min;
    };

    enum class Facing
    {
        Camera,
        Tumbling, // towards the camera, flipping over like a scrap of paper
        Motion,   // its top points the way it flies
        Floor
    };

    int burst = 0;  // particles at the start of each round
    float rate = 0; // particles a second
    float delay = 0;
    Range lifetime{1};

    Vec3 offset;
    Vec3 extent; // radii of the ellipsoid that they are born in
    Vec3 direction{0, 1, 0};
    float spread = 0;  // degrees away from the direction; 180 is every way
    bool ring = false; // all leave at exactly that angle
    Range speed;
    Vec3 acceleration;       // along the world's axes, as is the wind
    Vec3 wind;               // a speed that drag does not slow
    float drag = 0;          // a second
    bool leftBehind = false; // they stay where they are when the object moves on

    Rect sprite{{0, 0}, {1, 1}}; // in the material's texture
    Facing facing = Facing::Camera;
    Range size{1};
    float stretch = 1;                // height over width
    Range angle;                      // degrees at birth
    Range spin;                       // degrees a second
    std::vector<Colour> tints{White}; // each particle takes one
    float glow = 0;                   // 0 covers what is behind it, 1 only adds light
    Curve sizeOverLife{{0, 1.0f}};    // life runs from 0 to 1
    Curve colourOverLife{{0, White}};
};
