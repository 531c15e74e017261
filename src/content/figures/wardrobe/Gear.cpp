#include "content/figures/wardrobe/Wardrobe.h"

// Armour, and what is carried on the back.
namespace
{
void StockArmour(Wardrobe& wardrobe)
{
    wardrobe.Add("pauldrons", Bone::UpperArm, [](Tailor& t) {
        t.Detail(10).Dome({0.02f, -0.04f, 0}, {0.2f, 0.19f, 0.2f}, 100);
        t.Trim().Detail(7).Torus({0.02f, -0.07f, 0}, 0.195f, 0.028f);
    });
    wardrobe.Add("gauntlets", Bone::Forearm, [](Tailor& t) { t.Cone({0, -0.3f, 0}, {0, -0.06f, 0}, 0.1f, 0.145f); });
    wardrobe.Add("knee_pads", Bone::Shin, [](Tailor& t) { t.Ellipsoid({0, 0.01f, 0.09f}, {0.11f, 0.12f, 0.09f}); });
    wardrobe.Add("ball_joints", Bone::UpperArm, [](Tailor& t) { t.Sphere({}, 0.14f); });
    wardrobe.Add("ball_joints", Bone::Forearm, [](Tailor& t) { t.Sphere({}, 0.105f); });
    wardrobe.Add("boulders", Bone::UpperArm, [](Tailor& t) {
        t.Detail(5).Sphere({0.04f, 0.03f, 0}, 0.2f);
        t.Trim().Detail(6).Ellipsoid({0.04f, 0.17f, 0}, {0.13f, 0.06f, 0.13f});
    });
    wardrobe.Add("boulders", Bone::Forearm, [](Tailor& t) {
        t.Detail(5).Ellipsoid({0, -0.16f, 0}, {0.14f, 0.2f, 0.14f});
    });
    wardrobe.Add("tape_reels", Bone::Chest, [](Tailor& t) {
        t.RoundedBox({0, 1.27f, 0}, {0.68f, 0.66f, 0.56f}, 0.05f);
        t.Mirrored([&] {
            t.Tint(Tailor::Ink).Detail(12).Cylinder({0.16f, 1.37f, 0.27f}, {0.16f, 1.37f, 0.3f}, 0.135f);
            t.Main(1.15f).At({0.16f, 1.37f, 0.3f}, {}, [&] { t.Star(0.125f, 0.02f, 6, 0.3f); });
        });
        for (const float x : {-0.21f, -0.07f, 0.07f, 0.21f})
            (x * x < 0.01f ? t.Trim() : t.Tint(Tailor::Gold)).Box({x, 1.08f, 0.28f}, {0.09f, 0.08f, 0.04f});
    });
    wardrobe.Add("shirt_button", Bone::Chest, [](Tailor& t) {
        t.At({0, 1.25f, 0.26f}, {90, 0, 0}, [&] {
            t.Detail(14).Cylinder({0, -0.03f, 0}, {0, 0.03f, 0}, 0.2f).Detail(8).Torus({0, 0.03f, 0}, 0.19f, 0.025f);
            t.Around(4, [&] { t.Tint(Tailor::Ink).Disc({0.05f, 0.035f, 0.05f}, 0.028f); });
        });
    });
}

void StockLoads(Wardrobe& wardrobe)
{
    wardrobe.Add("rucksack", Bone::Chest, [](Tailor& t) {
        t.RoundedBox({0, 1.22f, -0.38f}, {0.54f, 0.56f, 0.32f}, 0.1f);
        t.Main(0.8f).RoundedBox({0, 1.13f, -0.55f}, {0.36f, 0.24f, 0.1f}, 0.04f);
        t.Mirrored([&] { t.At({0.2f, 1.3f, 0}, {0, 0, 90}, [&] { t.Detail(7).Torus({}, 0.255f, 0.032f); }); });
        t.Trim().Cylinder({-0.48f, 1.6f, -0.5f}, {0.48f, 1.6f, -0.5f}, 0.14f);
    });
    wardrobe.Add("tanks", Bone::Chest, [](Tailor& t) {
        t.Mirrored([&] {
            t.Main().Capsule({0.16f, 1.02f, -0.38f}, {0.16f, 1.42f, -0.38f}, 0.15f);
            t.Trim()
                .Cylinder({0.16f, 1.16f, -0.38f}, {0.16f, 1.26f, -0.38f}, 0.16f)
                .Cylinder({0.16f, 1.5f, -0.38f}, {0.16f, 1.66f, -0.38f}, 0.05f);
        });
    });
    wardrobe.Add("barrel", Bone::Chest, [](Tailor& t) {
        t.Move({0, 1.3f, -0.52f}).Turn({-12, 0, 0}).Detail(12).Cylinder({0, -0.36f, 0}, {0, 0.36f, 0}, 0.29f);
        t.Main(0.7f).Detail(8).Torus({0, -0.14f, 0}, 0.29f, 0.025f).Torus({0, 0.14f, 0}, 0.29f, 0.025f);
        t.Trim()
            .Dome({0, 0.35f, 0}, {0.3f, 0.1f, 0.3f})
            .Sphere({0.2f, 0.6f, -0.1f}, 0.09f)
            .Sphere({0.36f, 0.85f, -0.05f}, 0.06f)
            .Sphere({-0.3f, 0.7f, -0.12f}, 0.07f);
        t.Limb({0.1f, 0.36f, -0.25f}, {0.1f, 0.1f, -0.28f}, 0.06f, 0.045f)
            .Limb({-0.2f, 0.36f, -0.19f}, {-0.2f, 0.22f, -0.21f}, 0.055f, 0.04f);
    });
    wardrobe.Add("boom_box", Bone::Chest, [](Tailor& t) {
        t.Move({0, 1.28f, -0.38f}).Turn({0, 0, 14}).RoundedBox({}, {0.95f, 0.46f, 0.24f}, 0.05f);
        t.Detail(5).Tube({{-0.3f, 0.2f, 0}, {-0.26f, 0.34f, 0}, {0.26f, 0.34f, 0}, {0.3f, 0.2f, 0}}, 0.025f);
        t.Mirrored([&] {
            t.Trim().Detail(12).Cylinder({0.27f, -0.02f, 0}, {0.27f, -0.02f, -0.135f}, 0.17f);
            t.Tint(Tailor::Ink).Ellipsoid({0.27f, -0.02f, -0.135f}, {0.12f, 0.12f, 0.03f});
        });
    });
    wardrobe.Add("winding_key", Bone::Chest, [](Tailor& t) {
        t.Cylinder({0, 1.28f, -0.2f}, {0, 1.28f, -0.58f}, 0.05f);
        t.Move({0, 1.28f, -0.6f}).Turn({0, 0, 25});
        t.Mirrored([&] { t.At({0.23f, 0, 0}, {90, 0, 0}, [&] { t.Torus({}, 0.18f, 0.055f); }); });
    });
    wardrobe.Add("needle", Bone::Chest, [](Tailor& t) {
        t.Move({0, 1.25f, -0.3f}).Turn({0, 0, 38}).Detail(6).Cone({0, 0.6f, 0}, {0, -0.85f, 0}, 0.045f);
        t.At({0, 0.74f, 0}, {90, 0, 0}, [&] { t.Scale({0.5f, 1, 1}).Torus({}, 0.15f, 0.04f); });
        t.Trim();
        t.Taper({{0, 0.8f, 0.04f}, {-0.2f, 0.76f, -0.12f}, {-0.36f, 0.45f, -0.08f}, {-0.6f, 0.35f, -0.14f}}, 0.022f,
                0.022f);
    });
    wardrobe.Add("racket", Bone::Chest, [](Tailor& t) {
        t.Move({0, 1.2f, -0.31f}).Turn({0, 0, -42}).Detail(6).Capsule({0, -0.4f, 0}, {0, 0.32f, 0}, 0.04f);
        t.Move({0, 0.62f, -0.08f}).Turn({80, 0, 0}).Scale({0.78f, 1, 1}).Detail(9).Torus({}, 0.32f, 0.035f);
        for (const float at : {-0.18f, -0.06f, 0.06f, 0.18f})
            t.Trim().Box({at, 0, 0}, {0.018f, 0.018f, 0.54f}).Box({0, 0, at}, {0.54f, 0.018f, 0.018f});
    });
}
} // namespace

void StockGear(Wardrobe& wardrobe)
{
    StockArmour(wardrobe);
    StockLoads(wardrobe);
}
