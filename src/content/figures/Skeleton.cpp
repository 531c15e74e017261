/*
 * Builds the tree of objects that clips move and records its bones in one list: the trunk, then
 * the left limbs, then the right ones. A bone's place in the list is its enum value, plus an
 * offset on the right side, so the tables here, the enum and Index have to keep one order. The
 * names matter too, since motions address objects such as "hand_left" by them.
 */
#include "content/figures/Skeleton.h"

#include "engine/physics/Physics.h"

namespace
{
struct TrunkBone
{
    const char* name;
    std::optional<Bone> parent;
    Vec3 rest;
};

// In the order of Bone.
constexpr TrunkBone Trunk[] = {{"hips", {}, Skeleton::HipsAt},
                               {"chest", Bone::Hips, Skeleton::ChestAt},
                               {"head", Bone::Chest, {0, 1.62f, 0}},
                               {"eyes", Bone::Head, Skeleton::HeadCentre},
                               {"gasp", Bone::Head, Skeleton::HeadCentre},
                               {"frown", Bone::Head, Skeleton::HeadCentre},
                               {"smile", Bone::Head, Skeleton::HeadCentre},
                               {"shout", Bone::Head, Skeleton::HeadCentre},

                               {"tail", Bone::Hips, {0, 0.9f, -0.2f}},
                               {"cape", Bone::Chest, {0, 1.55f, -0.16f}}};
constexpr std::array Limbs{"upper_arm", "forearm", "hand", "thigh", "shin", "foot"};

void AddCollisionBox(GameObject& hips)
{
    BoxCollider& box = hips.AddChild("Collider").AddComponent<BoxCollider>();
    box.m_Centre = {0, 0.3f, 0};
    box.m_Size = {0.7f, 2.2f, 0.6f};
    box.SetEnabled(false);
}
} // namespace

Skeleton::Skeleton(GameObject& figure)
{
    figure.SetLocalScale(Vec3(1 / CourtScale));
    // The body cancels the pivot's offset, so positions below it still count from the floor, while
    // turning the pivot swings the figure around its middle.
    GameObject& body = figure.AddChild("pivot", Pivot).AddChild("body", -Pivot);
    // A parent has to come earlier in Trunk, as it is looked up in the list being filled. The
    // chest ends up 0.98 - 0.9 = 0.08 above the hips.
    for (const auto& [name, parent, rest] : Trunk)
        m_Bones.push_back(parent ? &(*this)[*parent].AddChild(name, rest - RestPosition(*parent))
                                 : &body.AddChild(name, rest));

    // Limbs hang from nothing: clips place hands and feet, and the Puppeteer fits the rest in between.
    for (const char* side : {"_left", "_right"})
        for (const char* limb : Limbs)
            m_Bones.push_back(&body.AddChild(std::string(limb) + side));
    for (const Side side : BothSides)
    {
        Get(Bone::Hand, side).SetLocalPosition({0.5f * Sign(side), 0.8f, 0});
        Get(Bone::Foot, side).SetLocalPosition({0.2f * Sign(side), AnkleHeight, 0});
    }

    body.AddChild("ball_marker").m_Tag = "MARKER_BALL";
    m_Expression = &body.AddChild("expression");
    AddCollisionBox((*this)[Bone::Hips]);
}

int Skeleton::Index(Bone limb, Side side)
{
    // The left hand is 12, the right one 12 + 6 = 18.
    return int(limb) + (side == Side::Right ? int(Limbs.size()) : 0);
}

Vec3 Skeleton::RestPosition(Bone bone)
{
    return Trunk[std::size_t(bone)].rest;
}
