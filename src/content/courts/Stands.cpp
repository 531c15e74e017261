/*
 * Builds whole stands into a few meshes: one for boards and steps, and one for each dress of the
 * spectators, however many blocks there are. The constructor walks the blocks row by row and seat
 * by seat, and sorts each person into the mesh of their dress. AddTo then only adds renderers for
 * the finished meshes, so one Stands can serve several parents with different crowds. The index of
 * a dress links its mesh to the crowd's material and must mean the same in both.
 */
#include "content/courts/Stands.h"

#include "content/courts/Scenery.h"
#include "content/courts/Signwriter.h"
#include "content/courts/Spectator.h"

using namespace ArenaColour;

namespace
{
constexpr float SeatWidth = 1.0f;
constexpr float PanelWidth = 3.75f;
constexpr float BoardDepth = 0.75f;
constexpr float FirstTier = 0.45f;

void AddPanel(MeshBuilder& mesh, float width, int index)
{
    // Grounds repeat after four panels and words after two, so a ground keeps its word. The index
    // must not be negative, as it picks from the array directly.
    constexpr Colour Grounds[]{Orange, Navy, Teal, Violet};
    mesh.Tint(Grounds[index % 4]).RoundedBox({0, 0.55f, 0.1f}, {width - 0.06f, 1.1f, 0.2f}, 0.06f);
    // The front of the board is at z = 0, and the lettering floats 0.015 before it so that the two
    // do not fight for depth.
    Signwriter sign(mesh.Move({0, 0.55f, -0.015f}).Tint(White));
    sign.Word(index % 2 ? "VARNOW" : "ZARVY", {}, 0.4f);
    mesh.Tint(Gold);
    if (index % 2 == 0)
        sign.Star({-1.42f, -0.02f}, 0.26f).Star({1.42f, -0.02f}, 0.26f);
}

// The boards lean back, so that a camera high above the court can read them.
void AddBoards(MeshBuilder& mesh, const Stands::Block& block)
{
    // Panels stretch to fill the block: a length of 15 gives 4 of 3.75, 17 gives 4 of 4.25, and 2
    // still gives one.
    const int panels = std::max(1, int(block.length / PanelWidth));
    const float width = block.length / float(panels);
    for (int panel = 0; panel < panels; ++panel)
        mesh.At({(float(panel) + 0.5f) * width - block.length / 2, 0, 0}, {44, 0, 0},
                [&] { AddPanel(mesh, width, panel + block.firstPanel); });
    mesh.Tint(Rgb(0xE9ECFF)).Detail(6);
    mesh.Cylinder({-block.length / 2, 0.79f, 0.8f}, {block.length / 2, 0.79f, 0.8f}, 0.09f);
}

// Rows sink into a blue dusk as they climb, against which the ball and the hoop stand out.
Colour LightOn(int row, float gloom)
{
    // With a gloom of 0.2, row 3 is 0.2 + 0.225 = 0.425 of the way to the dusk.
    return Lerp(White, Rgb(0x3A3C8C), gloom + 0.075f * float(row));
}

void AddTier(MeshBuilder& mesh, Vec3 top, float length, Colour light)
{
    mesh.Tint(Violet.Shaded(0.8f) * light);
    mesh.Box({0, top.y / 2, top.z}, {length, top.y, Stands::RowDepth});
    mesh.Tint(Lerp(Violet, White, 0.3f) * light);
    // A pale strip marks the front edge of the step and juts 0.02 beyond it.
    mesh.Box(top + Vec3(0, 0, 0.04f - Stands::RowDepth / 2), {length, 0.06f, 0.12f});
}
} // namespace

Stands::Stands(std::initializer_list<Block> blocks)
{
    MeshBuilder structure;
    std::array<MeshBuilder, Crowd::DressCount> spectators;
    for (const Block& block : blocks)
    {
        // Numbering from the block's position gives blocks in different places different people,
        // yet the same ones at each build.
        int person = int(block.front.x * 1000 + block.front.z * 170);
        structure.Push().Move(block.front).Turn({0, block.yaw, 0});
        AddBoards(structure, block);
        for (int row = 0; row < block.rows; ++row)
        {
            const Vec3 top(0, FirstTier + RowRise * float(row), BoardDepth + RowDepth * (float(row) + 0.5f));
            // The flare counts at both ends: with a length of 15 and a flare of 0.5, row 0 is 16
            // long and row 3 is 19.
            const float length = block.length + 2 * block.flare * float(row + 1);
            AddTier(structure, top, length, LightOn(row, block.gloom));

            const int seats = int(length / SeatWidth);
            for (int seat = 0; seat < seats; ++seat, ++person)
            {
                // Odd rows sit 0.4 of a seat to the side, so that heads show between those in
                // front. With 15 seats on 15 units, the first is at -6.8 in an even row and at
                // -7.2 in an odd one.
                const float x = ((float(seat) + (row % 2 ? 0.3f : 0.7f)) / float(seats) - 0.5f) * length;
                const Crowd::Dress dress = Spectator::DressOf(person);
                MeshBuilder& mesh = spectators[dress];
                // The people go into other meshes than the steps, so the block's frame is set up
                // again here. The half turn below is needed because a person is built facing +z
                // and the block faces -z.
                mesh.Push().Move(block.front).Turn({0, block.yaw, 0}).Move(top + Vec3(x, 0, 0));
                Spectator::Add(mesh.Turn({0, 180 + block.glance, 0}), person, LightOn(row, block.gloom));
                mesh.Pop();
            }
        }
        structure.Pop();
    }
    m_Structure = structure.Build();
    std::ranges::transform(spectators, m_Spectators.begin(), &MeshBuilder::Build);
}

void Stands::AddTo(GameObject& parent, const Crowd& crowd) const
{
    AddScenery(parent, "Stands", m_Structure, std::make_shared<Material>(Shaders::Lit()));
    for (std::size_t dress = 0; dress < m_Spectators.size(); ++dress)
        AddScenery(parent, "Spectators", m_Spectators[dress], crowd.m_Materials[dress]);
}
