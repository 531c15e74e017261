/*
 * Measures built solids against the formulas for their volume, which shows up holes and triangles
 * that face inwards, and sends a picture through PNG and back.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace
{
// Right only for a closed surface whose every triangle faces outwards.
float Volume(const Mesh& mesh)
{
    const auto corner = [&](std::size_t i) { return mesh.m_Vertices[mesh.m_Indices[i]].position; };
    float volume = 0;
    // Each triangle spans a signed tetrahedron with the origin. The parts outside the solid cancel
    // out wherever it stands, and a triangle that faces inwards counts against the sum.
    for (std::size_t i = 0; i < mesh.m_Indices.size(); i += 3)
        volume += dot(corner(i), cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}
} // namespace

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored)
{
    const struct
    {
        const char* name;
        void (*add)(MeshBuilder&);
        float volume;
    } cases[] = {
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid({1, 0, 0}, {1, 2, 3});
         },
         8 * Pi},
        {"capsule",
         [](MeshBuilder& b) {
             // The axis is 5 long, and the two caps add one whole sphere of 4/3 * Pi.
             b.Capsule({}, {0, 3, 4}, 1);
         },
         (5 + 4.0f / 3) * Pi},
        {"cone",
         [](MeshBuilder& b) {
             b.Cone({}, {0, 0, -3}, 1);
         },
         Pi},
        {"box",
         [](MeshBuilder& b) {
             b.Box({}, {1, 2, 3});
         },
         6},
        {"fully rounded box",
         [](MeshBuilder& b) {
             // A radius of 5 is held to half the side, 1, which leaves a unit sphere.
             b.RoundedBox({}, {2, 2, 2}, 5);
         },
         4 * Pi / 3},
        {"torus", [](MeshBuilder& b) { b.Torus({}, 3, 1); }, 6 * Pi * Pi},
        {"concave clockwise outline",
         [](MeshBuilder& b) {
             // A 2 by 2 square less a 1 by 1 corner has an area of 3, times a depth of 2.
             b.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2);
         },
         6},
    };
    for (const auto& c : cases)
    {
        MeshBuilder builder;
        // The mesh holds the shape and its mirror image, hence the half below. An image left
        // inside out would cancel the shape's volume.
        builder.Detail(48).Mirrored([&] { builder.At({5, 1, 2}, {20, 30, 40}, [&] { c.add(builder); }); });
        EXPECT_NEAR(Volume(*builder.Build()) / 2, c.volume, c.volume * 0.02f) << c.name;
    }
}

TEST(Picture, SurvivesPngAndRefusesDamagedBytes)
{
    Picture picture({3, 2}, Rgb(0x336699));
    picture.Set(2, 1, Rgb(0xFF0000, 0.2f));
    const std::string png = picture.EncodePng(true);
    EXPECT_EQ(Picture::Decode(png).value().m_Pixels, picture.m_Pixels);
    EXPECT_EQ(Picture::Decode(picture.EncodePng()).value().Get(2, 1), Rgb(0xFF0000));
    // The signature and header take 33 bytes, so 40 end inside the next chunk.
    EXPECT_FALSE(Picture::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Picture::Decode(""));
}
