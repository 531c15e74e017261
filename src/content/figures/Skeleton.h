#pragma once

#include "engine/scene/GameObject.h"

#include <array>

// The rigid pieces of every figure. From UpperArm on there are two of each: the left ones, then the right ones.
enum class Bone
{
    Hips,
    Chest,
    Head,
    Eyes,
    Gasp, // of the four mouths, one shows at a time
    Frown,
    Smile,
    Shout,
    Tail,
    Cape,
    UpperArm,
    Forearm,
    Hand,
    Thigh,
    Shin,
    Foot
};

enum class Side
{
    Left,
    Right
};

inline constexpr std::array BothSides{Side::Left, Side::Right};

constexpr float Sign(Side side) // of its x
{
    return side == Side::Left ? -1.0f : 1.0f;
}

// How heavily a figure is built. All are equally tall, so that one set of clips fits them all.
struct Physique
{
    float girth = 1; // of the trunk
    float brawn = 1; // of the limbs

    Vec3 TrunkScale() const { return {girth, 1, girth}; }
};

// A figure's moving parts. Lengths are those on court, where it is 2.4 tall.
class Skeleton
{
public:
    static constexpr float CourtScale = 1.6f; // a model is this much smaller, which suits the pages that show it
    static constexpr Vec3 HipsAt{0, 0.9f, 0};
    static constexpr Vec3 ChestAt{0, 0.98f, 0};
    static constexpr Vec3 HeadCentre{0, 1.98f, 0};
    static constexpr Vec3 Pivot{0, 1.25f, 0}; // of a somersault
    static constexpr float AnkleHeight = 0.15f;
    static constexpr float ArmBone = 0.36f; // each of the two; the second ends in the palm
    static constexpr float LegBone = 0.355f;

    explicit Skeleton(GameObject& figure); // adds the objects that clips move, and the bones

    GameObject& operator[](Bone bone) const { return *m_Bones[std::size_t(bone)]; }
    GameObject& Get(Bone limb, Side side) const { return *m_Bones[std::size_t(Index(limb, side))]; }
    const std::vector<Ref<GameObject>>& Bones() const { return m_Bones; } // a renderer's joints
    Vec3 Expression() const { return m_Expression->LocalPosition(); }     // as Pose::Control::Expression

    static bool IsLimb(Bone bone) { return bone >= Bone::UpperArm; }
    static int Index(Bone limb, Side side);
    static Vec3 RestPosition(Bone bone); // from the floor; not of a limb

private:
    std::vector<Ref<GameObject>> m_Bones;
    Ref<GameObject> m_Expression;
};
