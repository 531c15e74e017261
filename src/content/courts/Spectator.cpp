/*
 * Models a spectator from simple solids, with each choice drawn by hashing the person's number
 * with a trait, so the same number gives the same person again. Clothes are either tinted directly
 * or painted as a team's, and the caller must put the person into the mesh that goes with DressOf.
 * Add builds body, head and arms in the mesh's current frame, then goes back over the new vertices
 * to store the animation values and the light.
 */
#include "content/courts/Spectator.h"

#include "content/courts/Scatter.h"
#include "content/courts/Stands.h"

namespace
{
// These are the second argument of Scatter, so reordering them or inserting one changes the whole
// crowd.
enum Trait
{
    Clothes,
    Shirt,
    Skin,
    Hair,
    Hat,
    Height,
    Glance,
    Mood,
    Phase,
    Prop
};

constexpr Colour Skins[]{Rgb(0xFFD9B8), Rgb(0xF2BC8F), Rgb(0xD69A68), Rgb(0xA86B43), Rgb(0x7A4A2E)};
// The first colour stands twice, so that a third of the heads get it.
constexpr Colour Hairs[]{Rgb(0x2A1D1A), Rgb(0x2A1D1A), Rgb(0x5C3620), Rgb(0xE3B552), Rgb(0xB5502A), Rgb(0xD8D8E0)};
constexpr Colour Shirts[]{ArenaColour::Gold, ArenaColour::Teal, ArenaColour::Pink, Rgb(0x7BD85A), Rgb(0xF2F2FA)};
constexpr Colour Pennants[]{ArenaColour::Gold, ArenaColour::Orange, ArenaColour::Pink};
constexpr Vec3 Head{0, 0.98f, 0};
constexpr float HeadRadius = 0.3f;

MeshBuilder& Dressed(MeshBuilder& mesh, int person)
{
    if (Spectator::DressOf(person) == Crowd::OwnClothes)
        return mesh.Tint(Pick(Shirts, person, Shirt));
    // Team clothes vary only in shade, from 0.85 to 1, so that neighbours do not merge.
    return mesh.Paint(Crowd::TeamPaint, White.Shaded(0.85f + 0.15f * Scatter(person, Shirt)));
}

void AddHead(MeshBuilder& mesh, int person, bool shouting)
{
    mesh.Tint(Pick(Skins, person, Skin)).Detail(7).Sphere({}, HeadRadius);
    // The face is drawn facing -z like other flat artwork, so a half turn makes it look along +z.
    // It sits 0.005 inside the front of the sphere.
    mesh.Tint(Rgb(0x241A26)).Push().Move({0, 0, HeadRadius - 0.005f}).Turn({0, 180, 0});
    mesh.Mirrored([&] { mesh.Polygon({{0.07f, -0.02f}, {0.07f, 0.08f}, {0.135f, 0.08f}, {0.135f, -0.02f}}); });
    mesh.Tint(Rgb(0x8A2433)).Polygon({{-0.08f, -0.09f}, {0.08f, -0.09f}, {0, shouting ? -0.2f : -0.14f}}).Pop();

    const bool capped = Scatter(person, Hat) < 0.3f;
    (capped ? Dressed(mesh, person) : mesh.Tint(Pick(Hairs, person, Hair))).Turn({-22, 0, 0});
    mesh.Dome({0, 0.04f, 0}, Vec3(HeadRadius * 1.14f), 90);
    if (capped)
        mesh.Turn({22, 0, 0}).Detail(6).Disc({0, 0.16f, 0.26f}, 0.21f);
}

void AddArm(MeshBuilder& mesh, int person, bool raised)
{
    const Vec3 hand = raised ? Vec3(0.44f, 1.2f, 0.12f) : Vec3(0.16f, 0.52f, 0.38f);
    const Vec3 shoulder(0.24f, 0.6f, 0);
    mesh.Detail(4).Push().Move(shoulder);
    // The look rotation points z at the hand, and the quarter turn then lays the lathe's axis,
    // which is y, along z.
    mesh.Turn(ToEuler(LookRotation(hand - shoulder))).Turn({90, 0, 0});
    const float length = distance(hand, shoulder);
    Dressed(mesh, person).Lathe({{0.12f, 0}, {0.09f, length - 0.1f}});
    // The skin starts 0.02 before the sleeve ends, so no gap shows at the wrist.
    mesh.Tint(Pick(Skins, person, Skin)).Lathe({{0.07f, length - 0.12f}, {0.12f, length}, {0, length + 0.1f}}).Pop();
}

void AddPennant(MeshBuilder& mesh, int person)
{
    const Vec3 grip(0.44f, 1.25f, 0.12f), top(0.5f, 1.75f, 0.05f), tip(1.05f, 1.55f, 0.1f);
    // The same triangle is added in both windings, to be seen from either side.
    mesh.Tint(Pick(Pennants, person, Shirt)).Triangle(grip, top, tip).Triangle(tip, top, grip);
}
} // namespace

Crowd::Dress Spectator::DressOf(int person)
{
    using enum Crowd::Dress;
    // One in five wears their own clothes, three the first team's colour and one the second's.
    constexpr Crowd::Dress Odds[]{OwnClothes, TeamColour1, TeamColour1, TeamColour1, TeamColour2};
    return Pick(Odds, person, Clothes);
}

void Spectator::Add(MeshBuilder& mesh, int person, Colour light)
{
    // Marks where this person begins, so that the edit at the end leaves those already in the mesh
    // alone.
    const std::size_t first = mesh.VertexCount();
    const float mood = Scatter(person, Mood);
    mesh.Push().Turn({0, 40 * Scatter(person, Glance) - 20, 0}).Scale(Vec3(0.92f + 0.18f * Scatter(person, Height)));
    Dressed(mesh, person).Detail(6).Lathe({{0.27f, -0.25f}, {0.32f, 0.55f}, {0.12f, 0.76f}});
    mesh.At(Head, {-16, 0, 0}, [&] { AddHead(mesh, person, mood > 0.4f); });
    // A mood above 0.4 raises one arm and above 0.6 both. The pennant belongs to the first hand,
    // so it is added before the mirroring and only when that arm is up.
    AddArm(mesh, person, mood > 0.4f);
    if (mood > 0.4f && Scatter(person, Prop) < 0.2f)
        AddPennant(mesh, person);
    AddArm(mesh.Scale({-1, 1, 1}), person, mood > 0.6f);
    mesh.Pop().Edit(first, [&](Vertex& vertex) {
        // The uv carries no place in a picture but a phase and a strength, which rises from 0.05
        // for a mood of 0 to 0.105 at 0.5 and nearly 0.27 at the top.
        vertex.uv = {Scatter(person, Phase), 0.05f + 0.22f * mood * mood};
        vertex.colour = vertex.colour * light;
    });
}
