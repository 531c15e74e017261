/*
 * Builds the surroundings of the courts: the balloon gate with its stands, the stands along a
 * chunk, and the closed hall with walls, banners, lamps and camera flashes. Five blocks of seats
 * define the hall, and the walls and lights are placed from the same blocks through OnEachWall, so
 * that seats and walls fit together. The meshes and stands are static: the first call builds them
 * and later calls share them, so they must not depend on the parent or the crowd.
 */
#include "content/courts/Arena.h"

#include "content/courts/Markings.h"
#include "content/courts/Scatter.h"
#include "content/courts/Scenery.h"
#include "content/courts/Signwriter.h"
#include "content/courts/Stands.h"
#include "game/screens/cDisableOnQuality.h"
#include "game/screens/cMaterialTimeProperty.h"

using namespace ArenaColour;
using namespace CourtSize;

namespace
{
constexpr Colour Festive[]{Orange, Teal, Gold, Pink};
constexpr int HallRows = 7;
constexpr float HallDepth = 0.75f + HallRows * Stands::RowDepth; // from the boards to the wall
constexpr float Corner = 3;                                      // cut off each side of the hall's corners
// 0.414 is the tangent of 22.5 degrees, half the angle between neighbours. Each row is longer than
// the one before it by this much at both ends, so two blocks meet along the line that halves their
// angle.
constexpr float Flare = 0.414f * Stands::RowDepth;               // blocks meet at 45 degrees
constexpr float Gallery = 6.4f;                                  // the height of the lit band above the last row
constexpr float Gloom = 0.28f;
constexpr float Lamps = 12.6f;

constexpr Stands::Block EndBlock{{0, 0, EndBoards}, 0, 2 * (Boards - Corner), HallRows, 0, Flare, Gloom, 1};

constexpr Stands::Block CornerBlock(float side)
{
    // The centre is the middle of the cut, 1.5 in from both boards, and the length is the diagonal
    // of a 3 by 3 square, about 4.24. The block's ends therefore touch the ends of the side block
    // and the end block.
    return {{side * (Boards - Corner / 2), 0, EndBoards - Corner / 2},
            side * 45,
            Corner * 1.414f,
            HallRows,
            0,
            Flare,
            Gloom,
            2};
}

constexpr Stands::Block SideBlock(float side)
{
    // The block is 15 long and its centre lies 7.5 before the corner's cut, so its far end falls
    // exactly where the corner block begins.
    return {{side * Boards, 0, EndBoards - Corner - 7.5f}, side * 90, 15, HallRows, side * -25, Flare, Gloom};
}

// Two columns with nothing across them: an arch would hide the carrier as every level begins.
SharedMesh MakeBalloonGate()
{
    constexpr Colour Balloons[]{Orange, White, Teal};
    constexpr int Rings = 6;
    constexpr float Spacing = 0.34f;
    MeshBuilder gate;
    gate.Mirrored([&] {
        gate.Push().Move({2.05f, 0.2f, Gate}).Detail(9);
        for (int ring = 0; ring < Rings; ++ring)
            for (int balloon = 0; balloon < 3; ++balloon)
            {
                // The three balloons of a ring stand 120 degrees apart, and each ring is turned 60
                // degrees from the last. Ring 0 has them at 0, 120 and 240 degrees, ring 1 at 60,
                // 180 and 300, so they sit over the gaps below.
                const float twist = 2 * Pi * (float(balloon) / 3 + float(ring) / 6);
                const Vec3 centre(0.2f * std::cos(twist), Spacing * float(ring), 0.2f * std::sin(twist));
                gate.Tint(Balloons[balloon]).Sphere(centre, 0.235f);
            }
        // The centre is at 2.29 and the bottom at 1.81, a little below the top of the last ring at
        // 1.935, so the big balloon rests in the column without a gap.
        gate.Tint(Gold).Detail(14).Ellipsoid({0, Spacing * Rings + 0.25f, 0}, {0.42f, 0.48f, 0.42f}).Pop();
    });
    return gate.Build();
}

// Runs `add` in front of each wall of the hall, which then runs along x and faces -z.
void OnEachWall(MeshBuilder& mesh, const std::function<void(float width)>& add)
{
    for (const Stands::Block& block : {SideBlock(-1), CornerBlock(-1), EndBlock, CornerBlock(1), SideBlock(1)})
        mesh.At(block.front, {0, block.yaw, 0}, [&] {
            mesh.Move({0, 0, HallDepth});
            // The wall stands HallDepth behind the front row, so it is widened at both ends by the
            // flare over that whole depth. The last 0.05 lets neighbouring walls overlap, which
            // keeps the corners closed.
            add(block.length + 2 * HallDepth * Flare / Stands::RowDepth + 0.05f);
        });
}

// Calls `add` at even steps of about `spacing` across a wall.
void Spread(float width, float spacing, const std::function<void(float x, int index)>& add)
{
    // Rounding down makes the real step at least `spacing`. A width of 10 with a spacing of 3
    // gives three places, at -3.33, 0 and 3.33; a wall narrower than the spacing gets none.
    const int count = int(width / spacing);
    for (int index = 0; index < count; ++index)
        add(((float(index) + 0.5f) / float(count) - 0.5f) * width, index);
}

void AddBand(MeshBuilder& mesh, float width, Vec2 heights, Colour bottom, Colour top)
{
    const std::size_t first = mesh.VertexCount();
    Signwriter(mesh).Fill({-width / 2, heights.x}, {width / 2, heights.y});
    // Only the vertices added since `first` are coloured. The test relies on Fill leaving the
    // height in uv.y, and the exact comparison holds as long as that height is passed through
    // unchanged.
    mesh.Edit(first, [&](Vertex& vertex) { vertex.colour = vertex.uv.y == heights.x ? bottom : top; });
}

void AddBanner(MeshBuilder& mesh, float x, int index)
{
    // The cloth hangs from 11.3 down to 8.4, inside the band between 7.7 and 12.6, and 0.3 in
    // front of the wall. Its trim is drawn another 0.05 nearer, so that the two surfaces do not
    // flicker through each other.
    mesh.Push().Move({x, 9.9f, -0.3f}).Tint(Lerp(Festive[index % 4], Navy, 0.5f));
    mesh.Polygon({{-0.8f, 1.4f}, {0.8f, 1.4f}, {0.8f, -0.9f}, {0, -1.5f}, {-0.8f, -0.9f}});
    Signwriter sign(mesh.Move({0, 0, -0.05f}).Tint(Rgb(0xA79FDB)));
    sign.Fill({-0.9f, 1.3f}, {0.9f, 1.45f}).Stroke({{-0.8f, -0.6f}, {0, -1.2f}, {0.8f, -0.6f}}, 0.1f);
    if (index % 2)
        sign.Seams({0, 0.3f}, 0.5f, 0.07f);
    else
        sign.Star({0, 0.3f}, 0.58f);
    mesh.Pop();
}

SharedMesh MakeWalls()
{
    MeshBuilder mesh;
    OnEachWall(mesh, [&](float width) {
        AddBand(mesh, width, {0, Gallery}, Night, Navy.Shaded(0.7f));
        AddBand(mesh, width, {Gallery, Gallery + 1.3f}, Rgb(0xE8483A), Orange);
        AddBand(mesh, width, {Gallery + 1.3f, Lamps}, Violet.Shaded(0.85f), Navy.Shaded(0.8f));
        // Starts in the colour in which the band below ends, so no edge shows at the lamps, and
        // fades to black far above them.
        AddBand(mesh, width, {Lamps, 60}, Navy.Shaded(0.8f), Black);
        Spread(width, 3, [&](float x, int index) { AddBanner(mesh, x, index); });

        // The banners are placed before this move, since it shifts everything that follows towards
        // the hall. The sign draws into the same mesh, so the later calls to mesh.Tint change the
        // colour of its strokes too.
        Signwriter sign(mesh.Move({0, 0, -0.05f}).Tint(White));
        Spread(width, 6, [&](float x, int) {
            sign.Word("ZARVY", {x, Gallery + 0.65f}, 0.62f).Star({x - 2.3f, Gallery + 0.62f}, 0.36f);
            sign.Star({x + 2.3f, Gallery + 0.62f}, 0.36f);
        });
        mesh.Tint(Violet.Shaded(0.7f));
        sign.Fill({-width / 2, Lamps + 0.5f}, {width / 2, Lamps + 0.62f});
        sign.Fill({-width / 2, Lamps + 1.5f}, {width / 2, Lamps + 1.62f});
        Spread(width, 1.5f, [&](float x, int) {
            sign.Stroke({{x - 0.75f, Lamps + 0.6f}, {x, Lamps + 1.5f}, {x + 0.75f, Lamps + 0.6f}}, 0.08f);
        });
        mesh.Tint(Rgb(0xFFFBE6));
        Spread(width, 2, [&](float x, int) { sign.Disc({x, Lamps}, 0.3f); });
    });
    return mesh.Build();
}

// A glow that fades from its middle. With a phase above 0 it is a camera's flash, which fires once a round.
void AddGlow(MeshBuilder& mesh, Vec3 centre, float radius, Colour colour, float phase = 0)
{
    const std::size_t first = mesh.VertexCount();
    mesh.Detail(10).Disc(centre, radius, {0, 0, -1}).Edit(first, [&](Vertex& vertex) {
        // The disc's own uv.y is 0 at its middle, which tells the centre from the rim. The colour
        // must be set first, because the next line overwrites uv with the phase for the shader.
        vertex.colour = vertex.uv.y == 0 ? colour : colour.WithAlpha(0);
        vertex.uv = {phase, 0};
    });
}

SharedMesh MakeLights()
{
    MeshBuilder mesh;
    int flash = 0;
    OnEachWall(mesh, [&](float width) {
        Spread(width, 2, [&](float x, int) { AddGlow(mesh, {x, Lamps, -0.5f}, 1.15f, Rgb(0xC9D4FF, 0.8f)); });
        Spread(width * 0.7f, 1, [&](float x, int) {
            // The counter runs on across all the walls, so each flash has its own seed, used once
            // for the row and once for the phase. The row need not be whole.
            const float row = float(HallRows - 1) * Scatter(++flash, 0);
            // The origin is at the wall here, so HallDepth is taken off to measure from the front
            // row, and height and depth then follow the slope of the seats.
            const Vec3 hand(x, 1.9f + row * Stands::RowRise, 0.3f + row * Stands::RowDepth - HallDepth);
            // The 0.01 keeps the phase off 0, which would turn the flash into a steady lamp.
            AddGlow(mesh, hand, 0.42f, White, 0.01f + Scatter(flash, 1));
        });
    });
    return mesh.Build();
}

SharedShader LightShader()
{
    // A phase of 0 stays fully lit. Otherwise the light jumps to 1.6 as the round begins and is
    // out after 1.6 / 28, about 0.057 of it. Squaring the alpha draws the glow in towards its
    // middle: 0.4 becomes 0.16.
    return std::make_shared<Shader>(Shader{.m_Name = "Lights",
                                           .m_Surface = R"(
        uniform vec4 _MaterialTime;
        vec4 Surface(Fragment f)
        {
            float lit = f.uv.x == 0.0 ? 1.0 : max(0.0, 1.6 - 28.0 * fract(_MaterialTime.x + f.uv.x));
            return vec4(f.colour.rgb, f.colour.a * f.colour.a * lit);
        })",
                                           .m_Blending = Shader::Blending::Additive,
                                           .m_Lit = false});
}
} // namespace

void AddEntrance(GameObject& parent, const Crowd& crowd)
{
    static const SharedMesh gate = MakeBalloonGate();
    static const Stands fans{{{-2.25f, 0, -4.1f}, -90, 11.25f, 3, 50}, {{2.25f, 0, -4.1f}, 90, 11.25f, 3, -62}};
    AddScenery(parent, "Gate", gate, std::make_shared<Material>(Shaders::Lit())).m_ShowsInReflections = true;
    fans.AddTo(parent, crowd);
}

void AddSideStands(GameObject& parent, const Crowd& crowd)
{
    // Centred on half a chunk and one chunk long, so the stands of chunks laid end to end join up.
    static const Stands left{{{-Boards, 0, Chunk / 2}, -90, Chunk, 3, 40}};
    static const Stands right{{{Boards, 0, Chunk / 2}, 90, Chunk, 3, -55}};
    left.AddTo(parent, crowd);
    right.AddTo(parent, crowd);
}

void AddShootingHall(GameObject& parent, const Crowd& crowd)
{
    // These must stay the same five blocks as in OnEachWall, or the walls and flashes would no
    // longer match the seats.
    static const Stands stands[]{{SideBlock(-1)}, {CornerBlock(-1)}, {EndBlock}, {CornerBlock(1)}, {SideBlock(1)}};
    static const SharedMesh walls = MakeWalls(), lights = MakeLights();
    for (const Stands& block : stands)
        block.AddTo(parent, crowd);
    AddScenery(parent, "Walls", walls, std::make_shared<Material>(Shaders::Unlit())).m_SortOrder = 1;

    Renderer& glows = AddScenery(parent, "Lights", lights, std::make_shared<Material>(LightShader()));
    // Only the glows go at low quality; the lamp discs are part of the wall mesh and remain.
    glows.Object().AddComponent<cDisableOnQuality>().m_bDisableOnLow = true;
    auto& clock = glows.Object().AddComponent<cMaterialTimeProperty>();
    clock.m_Renderer = glows;
    clock.m_TimeMultiplier = 0.4f;
}
