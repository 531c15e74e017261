/*
 * Keeps a flat mark on the floor under a character and chooses its shape every frame. Awake adds a
 * renderer without a mesh. LateUpdate looks for the model's pivot, decides whether the mark shows,
 * and then hands the renderer one of two shared meshes and moves the object below the pivot.
 */
#include "content/figures/TeamRing.h"

#include "content/figures/Skeleton.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "run/characters/cObstacle.h"

namespace
{
constexpr float Lift = 0.045f; // above the floor's lines and shadows

SharedMesh RingMesh()
{
    MeshBuilder mesh;
    mesh.Scale(Vec3(1 / Skeleton::CourtScale)).Detail(32);
    const auto band = [&](Colour colour, float outer, float inner) {
        // Two outline points at height 0 make a flat band, and an inner radius of 0 fills the
        // disc.
        mesh.Tint(colour).Lathe({{outer, 0}, {inner, 0}});
    };
    band(Rgb(0x10204A, 0.75f), 1, 0.94f);
    band(White, 0.94f, 0.8f);
    band(Rgb(0x19D3FF), 0.8f, 0.72f);
    band(Rgb(0x19D3FF, 0.28f), 0.72f, 0);
    return mesh.Build();
}

SharedMesh JaggedMesh()
{
    constexpr int Corners = 20;
    const auto corner = [](int index, float radius) {
        const float angle = 2 * Pi * float(index) / Corners;
        // Odd corners are pulled in to 0.72, so twenty corners make ten spikes. Corner 20 falls on
        // corner 0 and closes the shape.
        return Vec3(std::sin(angle), 0, std::cos(angle)) * radius * (index % 2 ? 0.72f : 1);
    };
    MeshBuilder mesh;
    mesh.Scale(Vec3(1 / Skeleton::CourtScale));
    const auto band = [&](Colour colour, float outer, float inner) {
        mesh.Tint(colour).Sheet(Corners, 1, [&](int index, int row) {
            return Vertex{corner(index, row ? inner : outer), {0, 1, 0}};
        });
    };
    band(Rgb(0x3A0A1A, 0.85f), 1.25f, 1.14f);
    band(White, 1.14f, 1.02f);
    band(Rgb(0xFF2038, 0.9f), 1.02f, 0);
    return mesh.Build();
}
} // namespace

TeamRing::TeamRing(cObstacle& wearer) : m_Wearer(&wearer) {}

void TeamRing::Awake()
{
    static const SharedMaterial material = std::make_shared<Material>(Shaders::Translucent());
    m_Renderer = &Object().AddComponent<Renderer>(nullptr, material);
    m_Renderer->m_CastsShadows = m_Renderer->m_ShowsInReflections = false;
    m_Renderer->m_SortOrder = -1;
}

void TeamRing::LateUpdate()
{
    // The model may arrive after the ring, so the search is repeated while there is no pivot.
    if (!m_Middle && m_Wearer->m_CharacterInstance)
        m_Middle = m_Wearer->m_CharacterInstance->Find("pivot");
    const bool isTeamMate = m_Wearer->m_Type == cObstacle::eType::PLAYER;
    m_Renderer->SetEnabled(m_Middle && (isTeamMate || m_Wearer->IsCharging()));
    if (!m_Renderer->IsEnabled())
        return;

    static const SharedMesh ring = RingMesh(), jagged = JaggedMesh();
    m_Renderer->m_Mesh = isTeamMate ? ring : jagged;
    const Vec3 middle = m_Middle->Position();
    // The height is fixed, so the mark stays on the floor when a jump lifts the pivot.
    Object().SetPosition({middle.x, Lift, middle.z});
    Object().SetRotation({});
}
