#pragma once

#include "content/courts/Crowd.h"
#include "engine/render/MeshBuilder.h"

class GameObject;

// The colours of the building.
namespace ArenaColour
{
inline constexpr Colour Night = Rgb(0x141338);
inline constexpr Colour Navy = Rgb(0x252A6B);
inline constexpr Colour Violet = Rgb(0x5140B5);
inline constexpr Colour Orange = Rgb(0xFF7A29);
inline constexpr Colour Gold = Rgb(0xFFCB3D);
inline constexpr Colour Teal = Rgb(0x19C3D0);
inline constexpr Colour Pink = Rgb(0xF2479B);
} // namespace ArenaColour

// Boards with tiers of spectators behind them. Build them once and show them as often as you like.
class Stands
{
public:
    struct Block
    {
        Vec3 front;    // the middle of the foot of its boards
        float yaw = 0; // at 0 it faces -z
        float length = 15;
        int rows = 4;
        float glance = 0;   // degrees by which the spectators turn from straight ahead
        float flare = 0;    // how much longer each row is at either end, to fill a corner
        float gloom = 0;    // of the first row, from 0 to 1
        int firstPanel = 0; // in the round of the boards' designs
    };

    static constexpr float RowDepth = 1.0f;
    static constexpr float RowRise = 0.66f;

    Stands(std::initializer_list<Block> blocks);

    void AddTo(GameObject& parent, const Crowd& crowd) const;

private:
    SharedMesh m_Structure;
    std::array<SharedMesh, Crowd::DressCount> m_Spectators;
};
