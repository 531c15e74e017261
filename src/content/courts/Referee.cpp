/*
 * Builds a referee from one jointed mesh and a small tree of objects, and gives him two clips that
 * hand over to one another. The mesh parts are modelled around their joints, and the renderer's
 * joint list ties them to the objects that the clips turn. Signal raises the right arm; Watch
 * lowers it and lets him look around. Each clip ends in the pose in which the other starts, so the
 * change does not show.
 */
#include "content/courts/Referee.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "run/looks/Bystanders.h"

namespace
{
// Indices into the joint list in AddReferee, which must keep this order. Legs is the referee
// object itself.
enum Joint
{
    Legs,
    Chest,
    Head,
    LeftArm,
    RightArm
};

constexpr Colour Skin = Rgb(0xE0A678);
constexpr Colour Ink = Rgb(0x23233A);
constexpr Colour Grey = Rgb(0xC9CBD6);

void AddStripedShirt(MeshBuilder& mesh)
{
    constexpr int Stripes = 14;
    // Radius and height of five rings, for the four rows of the sheet.
    constexpr Vec2 Profile[]{{0.33f, -0.05f}, {0.4f, 0.15f}, {0.38f, 0.45f}, {0.3f, 0.64f}, {0.1f, 0.72f}};
    for (int stripe = 0; stripe < Stripes; ++stripe)
        mesh.Tint(stripe % 2 ? Ink : White).Sheet(1, 4, [&](int edge, int row) {
            // Neighbouring stripes work out their common edge from the same number, so they meet
            // exactly. The count must stay even, or two white stripes would touch where the circle
            // closes.
            const float angle = 2 * Pi * float(stripe + edge) / Stripes;
            const Vec3 outwards(std::sin(angle), 0, 0.85f * std::cos(angle));
            const Vec3 position = outwards * Profile[row].x + Vec3(0, Profile[row].y, 0);
            return Vertex{position, position - Vec3(0, 0.25f, 0)};
        });
}

void AddHead(MeshBuilder& mesh)
{
    mesh.Tint(Skin).Detail(14).Ellipsoid({0, 0.38f, 0}, {0.43f, 0.41f, 0.4f}).Detail(8).Sphere({0, 0.33f, 0.4f}, 0.08f);
    mesh.Tint(Ink).Detail(14).Dome({0, 0.52f, 0}, {0.43f, 0.33f, 0.41f}).Detail(8);
    mesh.Ellipsoid({0, 0.56f, 0.38f}, {0.3f, 0.04f, 0.24f});
    mesh.Mirrored([&] {
        mesh.Tint(Ink).Ellipsoid({0.15f, 0.42f, 0.37f}, {0.04f, 0.06f, 0.03f});
        mesh.Tint(Grey).Limb({0.04f, 0.25f, 0.38f}, {0.19f, 0.21f, 0.32f}, 0.06f, 0.04f);
        mesh.Tint(Skin).Sphere({0.43f, 0.36f, 0}, 0.09f);
    });
    mesh.Tint(Rgb(0xFFCB3D)).Capsule({0, 0.16f, 0.33f}, {0, 0.13f, 0.46f}, 0.045f);
}

SharedMesh MakeReferee()
{
    MeshBuilder mesh;
    mesh.Detail(8).Joint(Legs).Tint(Ink).Ellipsoid({0, 0.84f, 0}, {0.34f, 0.2f, 0.29f}).Mirrored([&] {
        mesh.Limb({0.17f, 0.75f, 0}, {0.21f, 0.2f, 0}, 0.16f, 0.12f);
        mesh.Tint(White).Ellipsoid({0.22f, 0.1f, 0.08f}, {0.14f, 0.11f, 0.25f});
    });
    AddStripedShirt(mesh.Joint(Chest));
    AddHead(mesh.Joint(Head));
    // Both arms have the same shape, hanging from a shoulder at the origin; the joint objects set
    // them apart.
    for (const Joint arm : {LeftArm, RightArm})
    {
        mesh.Joint(arm).Tint(White).Capsule({}, {0, -0.16f, 0}, 0.125f);
        mesh.Tint(Skin).Capsule({0, -0.2f, 0}, {0, -0.58f, 0}, 0.085f).Sphere({0, -0.68f, 0}, 0.125f);
    }
    return mesh.Build();
}

Clip Signal()
{
    using Channels::Rotation;
    // The names must match the children made in AddReferee. The mark at 1.55 falls just before the
    // end of the clip, when the arm has long been up.
    return Clip("referee_arm_raise", 1.6f)
        .Animate("RightArm", Rotation, {{0, {0, 0, 14}}, {0.15f, {20, 0, 8}}, {0.5f, {-10, 0, 152}, Ease::OutBack}})
        .Animate("Chest", Rotation, {{0, {0, 0, 0}}, {0.15f, {6, 0, -3}}, {0.5f, {-5, 0, 7}}})
        .At(1.55f, "ResetAnimation");
}

Clip Watch()
{
    using Channels::Rotation;
    return Clip("hockey_player_reset", 3.5f)
        .Animate("RightArm", Rotation, {{0, {-10, 0, 152}}, {0.5f, {0, 0, 14}, Ease::InOut}})
        .Animate("Chest", Rotation, {{0, {-5, 0, 7}}, {0.5f, {3, 0, 0}}, {2, {6, 0, 0}}, {3.4f, {0, 0, 0}}})
        .Animate("Head", Rotation, {{0.4f, {0, 0, 0}}, {1.2f, {0, 28, 0}}, {2.4f, {0, -24, 0}}, {3.3f, {0, 0, 0}}})
        .At(3.45f, "PlayAnimation");
}
} // namespace

void AddReferee(GameObject& parent, Vec3 position, float yaw)
{
    // One mesh serves all referees, while each gets its own material.
    static const SharedMesh mesh = MakeReferee();
    GameObject& referee = parent.AddChild("Referee", position);
    referee.SetLocalEuler({0, yaw, 0});
    GameObject& chest = referee.AddChild("Chest", {0, 0.9f, 0});
    GameObject& leftArm = chest.AddChild("LeftArm", {-0.41f, 0.55f, 0});
    leftArm.SetLocalEuler({0, 0, -14});
    referee.AddComponent<Renderer>(mesh, std::make_shared<Material>(Shaders::Lit())).m_Joints = {
        referee, chest, chest.AddChild("Head", {0, 0.68f, 0}), leftArm, chest.AddChild("RightArm", {0.41f, 0.55f, 0})};
    referee.AddComponent<ClipPlayer>().Add(Signal()).Add(Watch()).m_PlayOnEnable = "referee_arm_raise";
    referee.AddComponent<cReferee>();
}
