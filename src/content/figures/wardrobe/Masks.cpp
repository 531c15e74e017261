/*
 * Fills the wardrobe with heads, helmets and masks, each a named recipe of simple solids. The
 * recipes are captureless lambdas kept as function pointers, and Wardrobe::Sew runs them when an
 * outfit names them. By then SewPiece has put the origin at the centre of the skull and chosen the
 * main dye, so shapes drawn before the first Trim or Tint take the main colour. A name may be
 * added for both Head and Eyes; both pieces are then sewn, each on its own bone.
 */
#include "content/figures/wardrobe/Wardrobe.h"

// Whole heads, and what hides a face.
namespace
{
// Two eyes and a smile in lights, on a screen whose glass is at `z`.
void AddScreenSmile(Tailor& t, float z)
{
    t.Trim().Detail(5).Tube({{-0.13f, -0.14f, z}, {-0.07f, -0.19f, z}, {0.07f, -0.19f, z}, {0.13f, -0.14f, z}}, 0.022f);
}

void AddScreenEyes(Tailor& t, float z)
{
    t.Mirrored([&] { t.Trim().RoundedBox({0.16f, 0.03f, z}, {0.11f, 0.18f, 0.04f}, 0.02f); });
}

void StockMachines(Wardrobe& wardrobe)
{
    // The name is stored as a string_view, so it has to outlive the wardrobe, as a literal does.
    wardrobe.Add("robot_head", Bone::Head, [](Tailor& t) {
        t.Detail(16).RoundedBox({}, {0.98f, 0.76f, 0.78f}, 0.26f);
        // The ink screen reaches z 0.27 + 0.28 / 2 = 0.41, the `z` that the smile and the separate
        // Eyes piece must share. The shell stops at 0.39, so the glass stands just proud of it.
        t.Tint(Tailor::Ink).RoundedBox({0, -0.02f, 0.27f}, {0.74f, 0.52f, 0.28f}, 0.12f);
        AddScreenSmile(t, 0.41f);
        t.Detail(10).Cylinder({-0.57f, 0, 0}, {0.57f, 0, 0}, 0.15f).Sphere({0.12f, 0.74f, 0}, 0.08f);
        t.Main(0.7f).Detail(5).Tube({{0, 0.36f, 0}, {0.08f, 0.48f, 0}, {-0.02f, 0.58f, 0}, {0.12f, 0.72f, 0}}, 0.022f);
    });
    wardrobe.Add("robot_head", Bone::Eyes, [](Tailor& t) { AddScreenEyes(t, 0.41f); });
    wardrobe.Add("monitor_head", Bone::Head, [](Tailor& t) {
        t.RoundedBox({0, 0.05f, 0.14f}, {1.02f, 0.86f, 0.5f}, 0.07f)
            .RoundedBox({0, 0.03f, -0.24f}, {0.74f, 0.66f, 0.5f}, 0.1f);
        t.Tint(Rgb(0x10301E)).RoundedBox({0, 0.06f, 0.36f}, {0.82f, 0.64f, 0.1f}, 0.05f);
        t.Tint(Rgb(0xFF4A3D)).Detail(5).Sphere({0.38f, -0.32f, 0.39f}, 0.03f);
        AddScreenSmile(t, 0.41f);
        for (const float y : {-0.1f, 0.03f, 0.16f})
            t.Main(0.5f).Box({0, y, -0.49f}, {0.48f, 0.05f, 0.02f});
    });
    wardrobe.Add("monitor_head", Bone::Eyes, [](Tailor& t) { AddScreenEyes(t, 0.41f); });
    wardrobe.Add("pixel_head", Bone::Head, [](Tailor& t) {
        t.Box({0, -0.02f, 0}, {0.76f, 0.72f, 0.72f});
        t.Trim()
            .Box({0, 0.36f, -0.02f}, {0.9f, 0.22f, 0.86f})
            .Box({0, 0.02f, -0.34f}, {0.9f, 0.6f, 0.24f})
            .Box({-0.2f, 0.2f, 0.38f}, {0.4f, 0.12f, 0.08f});
        t.Tint(Tailor::Ink).Box({0, -0.25f, 0.36f}, {0.18f, 0.06f, 0.02f});
        t.Mirrored([&] {
            t.Tint(Tailor::Ink).Box({0.12f, -0.19f, 0.36f}, {0.06f, 0.06f, 0.02f});
            t.Trim()
                .Box({0.42f, 0.1f, 0}, {0.1f, 0.34f, 0.6f})
                .Box({0.56f, 0.36f, -0.1f}, {0.22f, 0.22f, 0.22f})
                .Box({0.7f, 0.14f, -0.1f}, {0.22f, 0.3f, 0.22f});
            t.Box({0.62f, -0.12f, -0.1f}, {0.14f, 0.22f, 0.14f});
        });
    });
    wardrobe.Add("pixel_head", Bone::Eyes, [](Tailor& t) {
        t.Mirrored([&] {
            t.Tint(Tailor::Ink).Box({0.19f, -0.01f, 0.36f}, {0.13f, 0.19f, 0.02f});
            // Each layer sits 0.01 further out than the last: face at 0.36, eye at 0.37, glint at
            // 0.38. Level faces would flicker.
            t.Tint(Rgb(0x55FFFF)).Box({0.16f, 0.05f, 0.37f}, {0.06f, 0.06f, 0.02f});
        });
    });
}

void StockHelmets(Wardrobe& wardrobe)
{
    wardrobe.Add("knight_helm", Bone::Head, [](Tailor& t) {
        t.Detail(16).Lathe({{0, -0.4f}, {0.42f, -0.38f}, {0.46f, -0.1f}, {0.46f, 0.14f}, {0.36f, 0.36f}, {0, 0.5f}});
        // Stretches the tube to 1.7 times its height for a visor slit across the front only, from
        // -52 to 52 degrees. Pop drops the stretch before the band is drawn.
        t.Tint(Tailor::Ink).Push().Scale({1, 1.7f, 1}).Torus({0, 0.01f, 0}, 0.43f, 0.05f, -52, 52).Pop();
        t.Main(1.12f).Torus({0, 0.14f, 0}, 0.46f, 0.04f);
        for (const float yaw : {-24.0f, -8.0f, 8.0f, 24.0f})
            t.At({}, {0, yaw, 0}, [&] { t.Tint(Tailor::Ink).Box({0, -0.23f, 0.44f}, {0.04f, 0.15f, 0.03f}); });
        t.Trim();
        t.Taper({{0, 0.52f, 0.05f}, {0, 0.74f, -0.12f}, {0, 0.66f, -0.46f}, {0, 0.3f, -0.64f}}, 0.15f, 0.06f);
    });
    wardrobe.Add("knight_helm", Bone::Eyes, [](Tailor& t) {
        t.Mirrored([&] { t.Tint(Rgb(0x9BEBFF)).Detail(6).Ellipsoid({0.15f, 0.02f, 0.455f}, {0.055f, 0.05f, 0.02f}); });
    });
    wardrobe.Add("diving_helmet", Bone::Head, [](Tailor& t) {
        // Turned so that the dome's open end, at local -y, faces ahead. The cut at 137 degrees
        // leaves a rim at 0.56 * cos 137 = -0.41 with a radius of 0.56 * sin 137 = 0.38, so a new
        // angle means moving the ring and the bolts too.
        t.At({}, {-90, 0, 0}, [&] {
            t.Detail(18).Dome({}, Vec3(0.56f), 137);
            t.Main(0.78f).Torus({0, -0.41f, 0}, 0.375f, 0.06f);
            t.Around(8, [&] { t.Main(1.15f).Detail(5).Sphere({0, -0.46f, 0.385f}, 0.035f); });
        });
        t.Main(0.78f)
            .Cylinder({-0.6f, 0, 0}, {0.6f, 0, 0}, 0.19f)
            .Cylinder({0, 0.5f, 0}, {0, 0.66f, 0}, 0.09f)
            .Torus({0, -0.44f, 0}, 0.33f, 0.07f);
        t.Trim().Cylinder({-0.61f, 0, 0}, {0.61f, 0, 0}, 0.13f);
    });
    wardrobe.Add("hood", Bone::Head, [](Tailor& t) {
        t.At({0, 0, -0.02f}, {-94, 0, 0}, [&] {
            t.Detail(16).Dome({}, Tailor::Skull + 0.07f, 122);
            // The skull is wider than it is deep: (0.45 + 0.07) / (0.42 + 0.07) = 1.06, so the
            // round hem is widened by that to follow the dome's edge.
            t.Trim().Scale({1.06f, 1, 1}).Torus({0, -0.25f, 0}, 0.4f, 0.045f);
        });
    });
    wardrobe.Add("gas_mask", Bone::Head, [](Tailor& t) {
        t.Ellipsoid({0, -0.2f, 0.3f}, {0.27f, 0.2f, 0.2f}).Cylinder({0, -0.22f, 0.4f}, {0, -0.25f, 0.55f}, 0.1f);
        t.Mirrored([&] {
            t.Main(1.6f).Cylinder({0.16f, -0.24f, 0.36f}, {0.36f, -0.33f, 0.5f}, 0.125f);
            // Runs along the canister's own axis from 0.7 to 1.05 of its length, so a narrower
            // disc peeps out of the end.
            t.Trim().Cylinder({0.3f, -0.303f, 0.458f}, {0.37f, -0.335f, 0.507f}, 0.09f);
        });
    });
    wardrobe.Add("lenses", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.OnFace({0.19f, 0.04f}, [&] {
                t.Main().Detail(12).Cylinder({0, 0, -0.06f}, {0, 0, 0.06f}, 0.18f);
                t.Trim().Ellipsoid({0, 0, 0.06f}, {0.135f, 0.135f, 0.04f});
                t.Tint(White).Detail(5).Sphere({-0.04f, 0.05f, 0.085f}, 0.028f);
            });
        });
    });
}

void StockOddities(Wardrobe& wardrobe)
{
    wardrobe.Add("pumpkin_head", Bone::Head, [](Tailor& t) {
        // Nine ribs 40 degrees apart. Each is 0.27 deep and centred 0.24 from the axis, so they
        // overlap in the middle and leave no hollow.
        t.Around(9, [&] { t.Ellipsoid({0, 0, 0.24f}, {0.25f, 0.42f, 0.27f}); });
        t.Tint(Rgb(0x4F8F35));
        t.Taper({{0, 0.34f, 0}, {0.02f, 0.55f, 0}, {0.15f, 0.66f, 0}}, 0.09f, 0.045f);
        t.Trim();
        t.Mirrored([&] {
            // Each half of the face is turned 17 degrees to follow the curve. The mouth's outline
            // starts and ends at x 0, where it meets its mirror image.
            t.At({0, 0, 0.47f}, {0, 17, 0}, [&] {
                t.Extrude({{0.08f, 0}, {0.32f, 0.02f}, {0.24f, 0.22f}}, 0.1f);
                t.Extrude({{0, -0.16f},
                           {0.07f, -0.11f},
                           {0.14f, -0.17f},
                           {0.31f, -0.09f},
                           {0.21f, -0.27f},
                           {0.12f, -0.24f},
                           {0, -0.3f}},
                          0.1f);
            });
        });
    });
    wardrobe.Add("coin_head", Bone::Head, [](Tailor& t) {
        t.At({0, 0.1f, 0}, {90, 0, 0}, [&] {
            t.Detail(24).Cylinder({0, -0.13f, 0}, {0, 0.13f, 0}, 0.54f);
            t.Main(1.15f).Detail(14).Torus({0, 0.13f, 0}, 0.51f, 0.04f).Torus({0, -0.13f, 0}, 0.51f, 0.04f);
            t.Around(24, [&] { t.Main(0.75f).Box({0, 0, 0.54f}, {0.05f, 0.22f, 0.03f}); });
        });
        t.Main(1.15f).At({0, 0.1f, -0.14f}, {}, [&] { t.Star(0.34f, 0.05f); });
        t.Tint(Tailor::Ink)
            .Detail(5)
            .Tube(MeshBuilder::Spline({{-0.18f, -0.14f, 0.14f}, {0, -0.23f, 0.14f}, {0.22f, -0.11f, 0.14f}}), 0.022f);
        t.Mirrored([&] {
            t.Trim().At({0, 0, 0.13f}, {}, [&] {
                t.Extrude({{0, 0.02f}, {0.32f, -0.04f}, {0.46f, 0.28f}, {0.16f, 0.26f}, {0, 0.18f}}, 0.04f);
            });
            t.Tint(White).Detail(8).Ellipsoid({0.22f, 0.11f, 0.15f}, {0.1f, 0.085f, 0.02f});
            t.Tint(Tailor::Ink).Ellipsoid({0.2f, 0.11f, 0.16f}, {0.05f, 0.06f, 0.02f});
        });
    });
    wardrobe.Add("boulder_head", Bone::Head, [](Tailor& t) {
        // Turns the facets and not the outline, as the x and z radii are equal. The turn is undone
        // by hand so that the brow comes out straight.
        t.Detail(6).Turn({0, 30, 0}).Ellipsoid({0, -0.03f, 0}, {0.47f, 0.42f, 0.47f}).Turn({0, -30, 0});
        t.Main(0.85f)
            .RoundedBox({0, -0.28f, 0.2f}, {0.68f, 0.26f, 0.5f}, 0.07f)
            .RoundedBox({0, 0.13f, 0.32f}, {0.66f, 0.13f, 0.24f}, 0.04f);
        t.Trim()
            .Detail(7)
            .Ellipsoid({-0.08f, 0.32f, -0.03f}, {0.33f, 0.14f, 0.32f})
            .Ellipsoid({0.2f, 0.27f, -0.12f}, {0.2f, 0.12f, 0.2f});
        t.Taper({{0.05f, 0.4f, 0}, {0.08f, 0.62f, 0.02f}}, 0.02f, 0.015f);
        t.Tint(White).At({0.08f, 0.66f, 0.04f}, {-25, 0, 0}, [&] {
            t.Star(0.14f, 0.03f, 7, 0.6f);
            t.Tint(Tailor::Gold).Sphere({0, 0, 0.01f}, 0.05f);
        });
    });
    wardrobe.Add("boulder_head", Bone::Eyes, [](Tailor& t) {
        // Tucked under the brow, whose lower edge is at 0.13 - 0.065 = 0.065, just above the eye's
        // top at 0.045.
        t.Mirrored([&] { t.Tint(Rgb(0x7DF3FF)).Detail(6).Ellipsoid({0.16f, -0.02f, 0.37f}, {0.075f, 0.065f, 0.05f}); });
    });
}
} // namespace

// Runs inside the Wardrobe constructor, so nothing here may call Wardrobe::Get, whose static is
// still being built.
void StockMasks(Wardrobe& wardrobe)
{
    StockMachines(wardrobe);
    StockHelmets(wardrobe);
    StockOddities(wardrobe);
}
