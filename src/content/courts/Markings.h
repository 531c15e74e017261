#pragma once

#include "engine/render/Mesh.h"

#include <array>

class GameObject;

// Measures of the court, in world units.
namespace CourtSize
{
inline constexpr float Sideline = 8.7f; // from the middle
inline constexpr float Boards = 9.6f;
inline constexpr float Chunk = 15;
inline constexpr float Gate = 1.7f;        // ahead of the waiting player
inline constexpr float EntranceEnd = 7.5f; // where the first chunk ends before the court starts to roll
inline constexpr float Baseline = 13.6f;   // of the shooting section
inline constexpr float EndBoards = 17;
} // namespace CourtSize

// A floor and its three coats of paint: a mesh for each of a court's materials.
struct Markings
{
    enum Coat
    {
        Floor,
        BluePaint,
        RedPaint,
        WhitePaint,
        CoatCount
    };

    static constexpr int StretchDesigns = 3;

    static const Markings& Entrance(); // around the waiting player
    static const Markings& Stretch(int design);
    static const Markings& CentreCircle();
    static const Markings& ShootingEnd();
    static const Markings& Miniature(); // a whole court of 8 by 12, around its middle

    std::array<GameObject*, CoatCount> AddTo(GameObject& parent) const; // a renderer each, without a material

    std::array<SharedMesh, CoatCount> m_Meshes;
};
