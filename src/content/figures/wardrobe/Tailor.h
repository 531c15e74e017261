#pragma once

#include "engine/render/MeshBuilder.h"

// The paint slots of a figure: its shader fills them from the kit, the skin and the hair.
enum class KitColour
{
    None,
    Shoe,
    Main,
    Alt,
    Shorts,
    Hair,
    Skin
};

// A colour of the figure's kit, or a fixed one.
struct Dye
{
    KitColour slot = KitColour::None;
    Colour colour = White;
};

// A mesh builder that knows the two dyes of the garment in hand, and the shape of a head.
class Tailor : public MeshBuilder
{
public:
    using Work = std::function<void()>;

    static constexpr Vec3 Skull{0.45f, 0.42f, 0.42f}; // radii
    static constexpr Colour Ink = Rgb(0x261C2E);

    static constexpr Colour Gold = Rgb(0xFFC933);
    static constexpr Colour Pink = Rgb(0xFF7E93);

    Dye m_Main;
    Dye m_Trim;

    MeshBuilder& Main(float brightness = 1) { return Use(m_Main, brightness); }
    MeshBuilder& Trim(float brightness = 1) { return Use(m_Trim, brightness); }
    MeshBuilder& Use(const Dye& dye, float brightness) { return Paint(int(dye.slot), dye.colour.Shaded(brightness)); }

    // The skull, seen from the front.
    static Vec3 FacePoint(Vec2 at, float lift = 0);
    void OnFace(Vec2 at, const Work& add);                                        // with z pointing out of it
    void FaceLine(const std::vector<Vec2>& points, float radius, float lift = 0); // a smooth stroke

    void Around(int count, const Work& add, Vec3 axis = {0, 1, 0}); // turned evenly about the y or the z axis
    void Taper(const std::vector<Vec3>& points, float fromRadius, float toRadius); // a smooth horn or tail
    void Star(float radius, float depth, int points = 5, float waist = 0.48f);     // facing z
};
