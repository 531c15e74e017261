#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <array>

class ClipPlayer;

// What all spectators below its object share: their materials, and the clip that moves and dresses them. They are moved
// by their shader: a vertex's uv is its phase in the beat and how far it jumps.
class Crowd : public Component
{
public:
    enum Dress
    {
        OwnClothes,
        TeamColour1,
        TeamColour2,
        DressCount
    };

    static constexpr int TeamPaint = 1; // the paint slot that takes a team's colour

    Crowd();

    ClipPlayer& AddCheering();

    std::array<SharedMaterial, DressCount> m_Materials;
};
