/*
 * Builds the shirt's two meshes, one revolved around the chest and one hanging in a locker, and
 * the material that paints both. Patterns and emblems are tables of GLSL distances, which are
 * written out as functions behind the shared shader text. A material stores its choice as table
 * positions in _Cut, so the shader and the lookup by name have to read the same tables. Shader and
 * meshes are built on first use and then shared, while the material is made anew for each request.
 */
#include "content/figures/Shirt.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <span>
#include <stdexcept>

namespace
{
constexpr float HalfWidth = 0.315f;
constexpr float Flatness = 0.8f;
constexpr int Piping = 1; // a paint slot, always in the second colour

// GLSL for a distance from the point `p` that is negative inside the shape.
struct Print
{
    std::string_view name;
    // An expression that may use p, a, front and the helper functions in Cloth. As a pattern, its
    // sign picks the colour: "halves" is p.x, so negative x takes the second colour, while the
    // constant 1.0 of "plain" is outside everywhere and leaves the main one.
    std::string_view distance;
};

// The origin is the middle of the chest; the cloth reaches about 0.3 each way. `a` is `p` mirrored into x > 0.
constexpr Print Patterns[] = {{"plain", "1.0"},
                              {"hoops", "Bars(p.y, 0.17, 0.5)"},
                              {"stripes", "Bars(p.x + 0.085, 0.17, 0.5)"},
                              {"pinstripes", "Bars(p.x + 0.045, 0.09, 0.2)"},
                              {"sash", "abs(p.x - p.y) - 0.13"},
                              {"halves", "p.x"},
                              {"quarters", "p.x * p.y * 8.0"},
                              {"chevron", "abs(p.y + 0.17 - a.x * 0.9) - 0.075"},
                              {"yoke", "0.1 + a.x * 0.25 - p.y"},
                              {"sides", "0.235 - a.x"},
                              {"band", "abs(p.y) - 0.11"},
                              {"bib", "front ? a.x - 0.13 : 1.0"},
                              {"checks", "sin(p.x * 26.0) * sin(p.y * 26.0) * 0.04"},
                              {"diamonds", "sin((p.x + p.y * 0.7) * 20.0) * sin((p.x - p.y * 0.7) * 20.0) * 0.05"},
                              {"dots", "length(fract(mat2(1, 1, -1, 1) * p * 5.0) - 0.5) * 0.14 - 0.036"},
                              {"zigzag", "p.y + 0.17 - abs(fract(p.x * 6.0) - 0.5) * 0.24"},
                              {"waves", "Bars(p.y + sin(p.x * 30.0) * 0.025, 0.2, 0.35)"},
                              {"rays", "sin(atan(p.x, p.y + 0.36) * 11.0 - 1.57) * 0.03"},
                              {"cross", "min(abs(p.x), abs(p.y)) - 0.06"},
                              {"tartan", "min(Bars(p.x, 0.16, 0.25), Bars(p.y, 0.16, 0.25))"}};

// These have a radius of 1.
constexpr Print Emblems[] = {
    {"none", "9.0"},
    {"ball", "max(length(p) - 0.9, 0.07 - min(min(a.x, abs(p.y)), abs(length(a - vec2(1.15, 0)) - 0.7)))"},
    {"star", "Star(p)"},
    {"bolt", "min(Wedge(p), Wedge(-p))"},
    {"diamond", "(a.x * 1.3 + abs(p.y) - 1.05) * 0.6"},
    {"moon", "max(length(p) - 0.9, 0.72 - length(p - vec2(0.45, 0.25)))"},
    {"ring", "abs(length(p) - 0.68) - 0.22"},
    {"heart", "min(length(a - vec2(0.42, 0.3)) - 0.5, max((a.x - p.y - 0.85) * 0.7, a.x * 0.4 + p.y - 0.3))"},
    {"peak", "max(a.x * 0.87 + p.y * 0.5 - 0.45, -0.65 - p.y)"},
    {"drop", "min(length(p + vec2(0, 0.3)) - 0.62, max(a.x * 0.88 + p.y * 0.47 - 0.48, -p.y))"},
    {"crown", "max(max(a.x - 0.9, -0.6 - p.y), (p.y - abs(fract(a.x / 0.9) - 0.5) * 1.6) * 0.5)"},
    {"sun", "length(p) - 0.78 - 0.17 * cos(atan(p.x, p.y) * 9.0)"},
    {"flower", "max(length(p) - 0.5 - 0.45 * abs(cos(atan(p.x, p.y) * 2.5)), 0.22 - length(p))"}};

// Distances become colours by a narrow blend around zero. The clearing stays in the main colour:
// 0.022 around the emblem and, on the back of a numbered shirt, a rounded square reaching 0.11 +
// 0.085 = 0.195 from the middle, where the emblem is left out too. The larger of pattern and
// -clearing keeps the pattern out of it. Emblems have radius 1, so p is divided by 0.125 and the
// distance multiplied back into model units. `front` has to be set before Pattern runs, since
// "bib" reads it.
constexpr std::string_view Cloth = R"(
    uniform vec4 _Jersey_Main, _Jersey_Alt, _Emblem_Colour, _Cut; // _Cut: pattern, emblem, whether it is numbered
    bool front;

    float Bars(float at, float period, float share) { return (abs(fract(at / period + 0.5) - 0.5) - share * 0.5) * period; }
    float Wedge(vec2 p) { return max(max(-0.16 - p.y, p.y * 0.62 - p.x * 0.78 - 0.42), p.x - p.y * 0.25); }
    float Star(vec2 p)
    {
        float angle = abs(mod(atan(p.x, p.y) + 0.6283, 1.2566) - 0.6283);
        return length(p) * sin(angle + 0.42) - 0.44;
    }
    float Pattern(vec2 p, int which);
    float Emblem(vec2 p, int which);

    vec4 Surface(Fragment f)
    {
        vec2 p = f.local.xy - vec2(0, PrintHeight);
        float pixel = length(fwidth(p)) * 0.5;
        front = f.local.z > 0.0;
        float emblem = front || _Cut.z == 0.0 ? Emblem(p / 0.125, int(_Cut.y)) * 0.125 : 1.0;
        float clearing = min(emblem - 0.022, front || _Cut.z == 0.0 ? 1.0 : length(max(abs(p) - 0.11, 0.0)) - 0.085);
        float pattern = f.paint == 0 ? max(Pattern(p, int(_Cut.x)), -clearing) : -1.0;
        vec3 cloth = mix(_Jersey_Alt.rgb, _Jersey_Main.rgb, smoothstep(-pixel, pixel, pattern));
        return vec4(mix(_Emblem_Colour.rgb, cloth, smoothstep(-pixel, pixel, emblem)), 1);
    })";

// Writes a GLSL function with one test per row, numbered by position: row 1 of Patterns becomes
// "if (which == 1) return Bars(p.y, 0.17, 0.5);". Cloth declares both functions before it calls
// them, so their bodies can follow it.
std::string Chooser(std::string_view function, std::span<const Print> prints)
{
    std::string code = fmt::format("\nfloat {}(vec2 p, int which) {{ vec2 a = vec2(abs(p.x), p.y);\n", function);
    for (std::size_t i = 0; i < prints.size(); ++i)
        code += fmt::format("if (which == {}) return {};\n", i, prints[i].distance);
    // An index that matches no row counts as outside, so nothing is printed.
    return code + "return 1.0; }\n";
}

SharedShader ClothShader()
{
    static const SharedShader shader = std::make_shared<Shader>(
        Shader{.m_Name = "Shirt",
               .m_Surface = fmt::format("const float PrintHeight = {};{}{}{}", Shirt::PrintHeight, Cloth,
                                        Chooser("Pattern", Patterns), Chooser("Emblem", Emblems)),
               .m_TwoSided = true});
    return shader;
}

// Gives the row number that Chooser tests for, as a float because it travels in a vector: "hoops"
// gives 1.
float IndexOf(std::span<const Print> prints, std::string_view name)
{
    const auto found = std::ranges::find(prints, name, &Print::name);
    if (found == prints.end())
        throw std::runtime_error(fmt::format("no shirt has a \"{}\"", name));
    return float(found - prints.begin());
}

SharedMesh WornMesh()
{
    MeshBuilder mesh;
    mesh.Scale({1, 1, Flatness}).Detail(16);
    mesh.Lathe({{0, -0.06f},
                {0.31f, -0.06f},
                {0.31f, -0.06f},
                {HalfWidth, 0.1f},
                {HalfWidth, 0.4f},
                {0.29f, 0.5f},
                {0.22f, 0.58f},
                {0, 0.63f}});
    return mesh.Build();
}

// Rounded like a body at the hem, and closing to a seam over the shoulders.
SharedMesh HangingMesh()
{
    constexpr float Half = 0.285f, Hem = -0.1f;
    constexpr int Rows = 6;
    // Finds the depth from x and y: 0.15 in the middle and 0 at the side edge. Above y 0.25 it
    // thins out, to about 0.001 at the shoulder's 0.63. The max keeps a negative number out of the
    // root if x passes Half.
    const auto onCloth = [](Vec2 at) {
        const float round = std::sqrt(std::max(1 - at.x * at.x / (Half * Half), 0.0f));
        return Vec3(at, 0.15f * round * (1 - SmoothStep((at.y - 0.25f) / 0.4f)));
    };
    // Half the upper edge, from the middle of the neck over the shoulder to the side. Mirrored
    // supplies the other half.
    std::vector<Vec3> top = MeshBuilder::Spline(
        {{0, 0.46f, 0}, {0.07f, 0.485f, 0}, {0.115f, 0.63f, 0}, {0.19f, 0.62f, 0}, {0.22f, 0.42f, 0}, {Half, 0.33f, 0}},
        3);
    std::vector<Vec3> hem;
    // Each point of the edge gets a partner straight below it on the hem, so the columns of the
    // sheet run upright.
    for (Vec3& point : top)
    {
        hem.push_back(onCloth({point.x, Hem}));
        point = onCloth(point);
    }

    MeshBuilder mesh;
    for (const float facing : {1.0f, -1.0f})
        mesh.Detail(6).Mirrored([&] {
            // The paint is set again here because the pass before ended on the piping slot. A
            // facing of -1 makes the back from the same sheet.
            mesh.Scale({1, 1, facing}).Paint(0).Sheet(int(top.size()) - 1, Rows, [&](int column, int row) {
                // Blending the two edges alone would run straight between them, so the depth is
                // worked out again for each row.
                const Vec3 point = onCloth(Lerp(top[std::size_t(column)], hem[std::size_t(column)], float(row) / Rows));
                // The second member is a rough normal, not of unit length. The 0.05 keeps it
                // leaning outwards at the side, where the depth is 0.
                return Vertex{point, {point.x, 0.4f * std::max(point.y - 0.25f, 0.0f), 2 * point.z + 0.05f}};
            });
            mesh.Paint(Piping).Tube(top, 0.018f).Tube(hem, 0.018f);
        });
    return mesh.Build();
}

// The hook starts at 0.63, the height of the bar's middle. The tints are part of the mesh, so one
// plain lit material serves both.
SharedMesh HangerMesh()
{
    MeshBuilder mesh;
    mesh.Detail(8)
        .Tint(Rgb(0xD9A066))
        .Tube({{-0.24f, 0.57f, 0}, {0, 0.63f, 0}, {0.24f, 0.57f, 0}}, 0.022f)
        .Tint(Rgb(0xE6EAF2));
    mesh.Tube(MeshBuilder::Spline({{0, 0.63f, 0}, {0, 0.68f, 0}, {0.04f, 0.72f, 0}, {0, 0.76f, 0}, {-0.04f, 0.73f, 0}}),
              0.011f);
    return mesh.Build();
}
} // namespace

SharedMaterial Shirt::MakeMaterial(const cTeamColours& colours, std::string_view pattern, std::string_view emblem,
                                   bool numbered)
{
    auto material = std::make_shared<Material>(ClothShader());
    material->SetColour("_Jersey_Main", colours.JerseyMain);
    material->SetColour("_Jersey_Alt", colours.JerseyAlt);
    material->SetColour("_Emblem_Colour", colours.Number);
    material->SetVector("_Cut", {IndexOf(Patterns, pattern), IndexOf(Emblems, emblem), numbered, 0});
    return material;
}

// Casting no shadow is what marks a renderer as the shirt.
void Shirt::AddWorn(GameObject& object, const SharedMaterial& material)
{
    static const SharedMesh mesh = WornMesh();
    object.AddComponent<Renderer>(mesh, material).m_CastsShadows = false;
}

void Shirt::AddOnHanger(GameObject& object, const SharedMaterial& material)
{
    static const SharedMesh cloth = HangingMesh(), hanger = HangerMesh();
    static const SharedMaterial wood = std::make_shared<Material>(Shaders::Lit());
    object.AddComponent<Renderer>(cloth, material).m_CastsShadows = false;
    // The hanger's shadow setting is left alone, so the cloth alone is marked as the shirt.
    object.AddComponent<Renderer>(hanger, wood);
}

float Shirt::DepthAt(float x)
{
    return Flatness * std::sqrt(std::max(HalfWidth * HalfWidth - x * x, 0.0f));
}
