/*
 * Fills the pitch manager with its courts and the two shaders. A row of the table becomes one
 * surface texture and four materials that differ only in their paint, so bare floor and lines
 * share relief and gloss. The same four materials dress the carousel's model, which a stored
 * function builds on demand around a plinth made while the row is read. The shader must be in the
 * manager before the table is read, because the rows' materials take it from there.
 */
#include "content/courts/Courts.h"

#include "content/courts/Markings.h"
#include "content/courts/Surfaces.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/storage/TableValues.h"
#include "engine/storage/Tables.h"
#include "store/collection/cPitchManager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace
{
// Floor and paint alike: paint takes the floor's relief, and the vertices' alpha thins it. The light pools in the
// middle of the screen, as the sheen of a polished floor follows the viewer.
constexpr std::string_view CourtSurface = R"(
uniform vec4 _Paint, _Gloss;
vec4 Surface(Fragment f)
{
    vec4 bare = Texel(f.local.xz / TILE);
    vec3 colour = mix(bare.rgb, _Paint.rgb * (0.7 + 0.6 * bare.a), _Paint.a * f.colour.a);
    vec2 off = f.screen - vec2(0.5, 0.45);
    float shade = dot(off, off);
    float sheen = max(0.0, 1.0 - 7.0 * shade);
    return vec4(colour * (1.0 - shade * vec3(0.42, 0.52, 0.44)) + sheen * sheen * 0.16 * _Gloss.x, _Gloss.x);
})";

constexpr float ModelScale = 0.105f;
constexpr float ModelThickness = 0.7f;

SharedShader MakeCourtShader(bool reflects)
{
    // The surface source goes in as an argument, not as part of the format string, so its braces
    // need no escaping. {:f} prints a decimal point even for a whole number, which keeps TILE a
    // float literal.
    return std::make_shared<Shader>(
        Shader{.m_Name = reflects ? "Court" : "Court without reflections",
               .m_Surface = fmt::format("const float TILE = {:f};{}", SurfaceTile, CourtSurface),
               .m_Lit = false,
               .m_Reflects = reflects});
}

SharedMesh MakePlinth(Colour colour)
{
    MeshBuilder plinth;
    plinth.Tint(colour).Detail(16).RoundedBox({}, {8.4f, ModelThickness - 0.04f, 12.4f}, 0.33f).Detail(8);
    for (const float yaw : {0.0f, 180.0f})
        plinth.At({}, {0, yaw, 0}, [&] {
            plinth.Tint(Rgb(0x2B2F55)).Tube({{0, 0, 5.9f}, {0, 1.9f, 5.9f}, {0, 2.3f, 5.55f}}, 0.13f);
            plinth.Tint(White).RoundedBox({0, 2.5f, 5.45f}, {2, 1.3f, 0.14f}, 0.07f);
            // Orange and white are deeper than the 0.14 board, at 0.18 and 0.22, so both stand out
            // on either side of it and the white leaves an orange frame.
            plinth.Tint(Rgb(0xFF6A2B)).Box({0, 2.35f, 5.45f}, {0.85f, 0.6f, 0.18f});
            plinth.Tint(White).Box({0, 2.35f, 5.45f}, {0.62f, 0.38f, 0.22f});
            plinth.Cone({0, 1.5f, 4.95f}, {0, 2.05f, 4.95f}, 0.22f, 0.38f);
            plinth.Tint(Rgb(0xFF6A2B)).Torus({0, 2.1f, 4.95f}, 0.42f, 0.08f);
        });
    return plinth.Build();
}

// A little court that stands on end. It has a face on either side, because the carousel spins it.
void BuildSelectModel(GameObject& root, const cPitchManager::cPitch& court, const SharedMesh& plinth)
{
    GameObject& model = root.AddChild("Court");
    model.SetLocalEuler({-42, 0, 0});
    model.SetLocalScale(Vec3(ModelScale));
    const auto bright = std::make_shared<Material>(Shaders::Lit());
    bright->SetColour("_Color", White.Shaded(1.25f)); // the boards face away from the light
    model.AddComponent<Renderer>(plinth, bright);

    // Same order as Markings::Coat, since the loop below pairs materials with coats by index.
    const SharedMaterial materials[]{court.m_RunningMaterial, court.m_LineBlue, court.m_LineRed, court.m_LineWhite};
    for (const float side : {1.0f, -1.0f})
    {
        GameObject& face = model.AddChild("Face", {0, side * ModelThickness / 2, 0});
        // Negating both x and y is a half turn about z, not a mirroring, so the lower face looks
        // outwards and keeps its winding.
        face.SetLocalScale({side, side, 1});
        for (std::size_t coat = 0; GameObject * object : Markings::Miniature().AddTo(face))
            object->GetComponent<Renderer>()->m_Material = materials[coat++];
    }
}

cPitchManager::cPitch ReadCourt(const Json& row, const SharedShader& shader)
{
    std::vector<Colour> colours;
    for (const Json& text : row.at("colours"))
        colours.push_back(ColourInTable(text));
    const SharedTexture surface = MakeSurface(row.at("surface").get<std::string>(), colours);
    const auto painted = [&](Colour paint) {
        const auto material = std::make_shared<Material>(shader);
        material->m_Texture = surface;
        material->SetColour("_Paint", paint);
        material->SetFloat("_Gloss", row.at("gloss").get<float>());
        return material;
    };

    cPitchManager::cPitch court{.m_StoreID = row.at("id").get<std::string>(),
                                .m_RunningMaterial = painted(Transparent),
                                .m_LineWhite = painted(ColourInTable(row.at("white"))),
                                .m_LineRed = painted(ColourInTable(row.at("red"))),
                                .m_LineBlue = painted(ColourInTable(row.at("blue")))};
    // The function outlives this call, so it holds its own copy of the court, taken while
    // m_PitchSelectModel is still unset. The copy shares the materials, and models built from it
    // share one plinth.
    court.m_PitchSelectModel = [court, plinth = MakePlinth(ColourInTable(row.at("blue")))](GameObject& root) {
        BuildSelectModel(root, court, plinth);
    };
    return court;
}
} // namespace

void ListCourts(cPitchManager& manager)
{
    manager.m_CourtShader = MakeCourtShader(true);
    manager.m_FallBackCourtShader = MakeCourtShader(false);
    ReadTable("courts.json", [&](const Json& rows) {
        for (const Json& row : rows)
            manager.m_Pitches.push_back(ReadCourt(row, manager.m_CourtShader));
        if (manager.m_Pitches.empty())
            throw std::invalid_argument("there is no court");
    });
}
