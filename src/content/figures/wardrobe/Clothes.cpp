#include "content/figures/wardrobe/Wardrobe.h"

namespace
{
constexpr Vec3 Elbow{0, -Skeleton::ArmBone, 0};
constexpr Vec3 Knee{0, -Skeleton::LegBone, 0};

void AddSeat(Tailor& t)
{
    t.Main().Push().Scale({1, 1, 0.72f}).Detail(12);
    t.Lathe({{0, 0.71f}, {0.2f, 0.74f}, {0.29f, 0.82f}, {0.305f, 0.94f}, {0.25f, 1.06f}}).Pop();
}

// Widens from the waist to `radius` at the height `hem`, where it has a border in the trim dye.
void AddSkirt(Tailor& t, float hem, float radius)
{
    const float drop = 1.04f - hem;
    t.Scale({1, 1, 0.9f});
    t.Main().Detail(16);
    t.Lathe({{0, hem + 0.1f},
             {radius, hem},
             {radius, hem},
             {Lerp(0.32f, radius, 0.68f), hem + 0.55f * drop},
             {0.33f, 1.02f},
             {0.25f, 1.06f}});
    t.Trim().Detail(10).Torus({0, hem + 0.01f, 0}, radius, 0.04f).Torus({0, 1.03f, 0}, 0.32f, 0.04f);
}

void StockLimbs(Wardrobe& wardrobe)
{
    wardrobe.Add("arms", Bone::UpperArm, [](Tailor& t) { t.Limb({}, Elbow, 0.105f, 0.08f); });
    wardrobe.Add("arms", Bone::Forearm, [](Tailor& t) { t.Limb({}, Elbow + Vec3(0, 0.08f, 0), 0.082f, 0.07f); });
    wardrobe.Add("hands", Bone::Hand, [](Tailor& t) {
        t.Ellipsoid({}, {0.095f, 0.125f, 0.12f})
            .Detail(5)
            .Capsule({-0.02f, 0.03f, 0.07f}, {-0.04f, -0.03f, 0.14f}, 0.042f);
    });
    wardrobe.Add("claws", Bone::Hand, [](Tailor& t) {
        for (const float z : {-0.07f, 0.0f, 0.07f})
            t.Detail(5).Cone({0, -0.08f, z}, {-0.03f, -0.165f, 1.2f * z}, 0.035f);
    });
    wardrobe.Add("legs", Bone::Thigh, [](Tailor& t) { t.Limb({}, Knee, 0.11f, 0.092f); });
    wardrobe.Add("legs", Bone::Shin, [](Tailor& t) { t.Limb({}, Knee, 0.092f, 0.07f); });
    wardrobe.Add("springs", Bone::Shin, [](Tailor& t) {
        std::vector<Vec3> coil;
        for (int step = 0; step <= 24; ++step)
            coil.push_back({0.12f * std::sin(0.9f * float(step)), Knee.y * float(step) / 24,
                            0.12f * std::cos(0.9f * float(step))});
        t.Detail(5).Tube(coil, 0.025f);
    });
    wardrobe.Add("paws", Bone::Foot, [](Tailor& t) {
        t.Ellipsoid({0, -0.05f, 0.07f}, {0.14f, 0.11f, 0.22f});
        for (const float x : {-0.08f, 0.0f, 0.08f})
            t.Trim().Detail(5).Limb({x, -0.09f, 0.22f}, {1.2f * x, -0.12f, 0.33f}, 0.045f, 0.015f);
    });
}

void StockKit(Wardrobe& wardrobe)
{
    wardrobe.Add("vest_piping", Bone::Chest, [](Tailor& t) {
        const std::vector<Vec3> neckline{
            {0, 1.44f, 0.245f}, {0.1f, 1.475f, 0.225f}, {0.165f, 1.56f, 0.14f}, {0.17f, 1.6f, 0}, {0, 1.58f, -0.16f}};
        t.Trim().Ellipsoid({0, 1.53f, 0.1f}, {0.16f, 0.11f, 0.15f});
        t.Mirrored([&] {
            t.Main().Detail(5).Tube(MeshBuilder::Spline(neckline, 2), 0.026f);
            t.At({0.285f, 1.41f, 0}, {0, 0, -76}, [&] { t.Detail(6).Torus({}, 0.135f, 0.03f); });
        });
    });
    wardrobe.Add("shorts", Bone::Hips, [](Tailor& t) { AddSeat(t); });
    wardrobe.Add("shorts", Bone::Thigh, [](Tailor& t) {
        t.Detail(10).Lathe(
            {{0, -0.25f}, {0.165f, -0.25f}, {0.165f, -0.25f}, {0.16f, -0.02f}, {0.1f, 0.08f}, {0, 0.1f}});
        t.Trim()
            .Lathe({{0, -0.3f}, {0.17f, -0.3f}, {0.17f, -0.3f}, {0.168f, -0.245f}})
            .Box({0.155f, -0.12f, 0}, {0.025f, 0.26f, 0.06f});
    });
    wardrobe.Add("socks", Bone::Shin, [](Tailor& t) {
        t.Lathe({{0.085f, -0.36f}, {0.097f, -0.17f}});
        t.Trim().Lathe({{0.097f, -0.17f}, {0.102f, -0.12f}, {0.07f, -0.11f}});
    });
    wardrobe.Add("wristbands", Bone::Forearm, [](Tailor& t) { t.Cylinder({0, -0.17f, 0}, {0, -0.26f, 0}, 0.092f); });
    wardrobe.Add("trainers", Bone::Foot, [](Tailor& t) {
        t.Detail(10)
            .Dome({0, -0.1f, 0.08f}, {0.135f, 0.15f, 0.24f})
            .Detail(8)
            .Cone({0, -0.08f, -0.02f}, {0, 0.07f, -0.01f}, 0.125f, 0.105f);
        t.Trim().Detail(6).Ellipsoid({0, 0.025f, 0.14f}, {0.06f, 0.03f, 0.08f});
        t.Move({0, 0, 0.075f}).Scale({0.58f, 1, 1}).Detail(12).Cylinder({0, -0.15f, 0}, {0, -0.09f, 0}, 0.255f);
    });
}

void StockEveryday(Wardrobe& wardrobe)
{
    wardrobe.Add("short_sleeves", Bone::UpperArm, [](Tailor& t) { t.Limb({}, {0, -0.13f, 0}, 0.135f, 0.125f); });
    wardrobe.Add("puffed_sleeves", Bone::UpperArm, [](Tailor& t) { t.Sphere({0.01f, -0.04f, 0}, 0.17f); });
    wardrobe.Add("sleeves", Bone::UpperArm, [](Tailor& t) { t.Limb({}, Elbow, 0.125f, 0.1f); });
    wardrobe.Add("sleeves", Bone::Forearm, [](Tailor& t) {
        t.Limb({}, {0, -0.2f, 0}, 0.1f, 0.095f);
        t.Trim().Cylinder({0, -0.2f, 0}, {0, -0.27f, 0}, 0.11f);
    });
    wardrobe.Add("trousers", Bone::Hips, [](Tailor& t) { AddSeat(t); });
    wardrobe.Add("trousers", Bone::Thigh, [](Tailor& t) { t.Limb({}, Knee, 0.15f, 0.125f); });
    wardrobe.Add("trousers", Bone::Shin, [](Tailor& t) { t.Limb({}, {0, -0.26f, 0}, 0.125f, 0.115f); });
    wardrobe.Add("boots", Bone::Shin, [](Tailor& t) {
        t.Cone({0, -0.36f, 0}, {0, -0.15f, 0}, 0.11f, 0.135f);
        t.Trim().Cylinder({0, -0.16f, 0}, {0, -0.1f, 0}, 0.15f);
    });
    wardrobe.Add("boots", Bone::Foot, [](Tailor& t) {
        t.Dome({0, -0.11f, 0.07f}, {0.14f, 0.19f, 0.23f});
        t.Main(0.55f)
            .Move({0, 0, 0.07f})
            .Scale({0.62f, 1, 1})
            .Detail(10)
            .Cylinder({0, -0.15f, 0}, {0, -0.1f, 0}, 0.24f);
    });
    wardrobe.Add("slippers", Bone::Foot, [](Tailor& t) {
        t.Ellipsoid({0, -0.07f, 0.06f}, {0.11f, 0.085f, 0.2f});
        t.Trim().Detail(6).Sphere({0, 0.0f, 0.17f}, 0.05f);
    });
    wardrobe.Add("belt", Bone::Hips, [](Tailor& t) {
        t.Push().Scale({1, 1, 0.82f}).Detail(14).Cylinder({0, 0.92f, 0}, {0, 1.03f, 0}, 0.34f).Pop();
        t.Trim().RoundedBox({0, 0.975f, 0.28f}, {0.17f, 0.14f, 0.05f}, 0.02f);
    });
    wardrobe.Add("scarf", Bone::Chest, [](Tailor& t) {
        t.Torus({0, 1.56f, 0.01f}, 0.23f, 0.085f);
        t.Scale({1, 1, 0.5f}).Limb({0.13f, 1.5f, 0.56f}, {0.2f, 1.22f, 0.56f}, 0.07f, 0.085f);
    });
    wardrobe.Add("neckerchief", Bone::Chest, [](Tailor& t) {
        t.Torus({0, 1.56f, 0.01f}, 0.22f, 0.06f);
        t.Move({0, 1.54f, 0.265f}).Turn({-8, 0, 0}).Extrude({{-0.2f, 0}, {0.2f, 0}, {0, -0.22f}}, 0.05f);
    });
    wardrobe.Add("collar", Bone::Chest, [](Tailor& t) {
        t.Torus({0, 1.55f, 0.01f}, 0.24f, 0.055f);
        t.Trim().Ellipsoid({0, 1.46f, 0.29f}, {0.06f, 0.06f, 0.025f});
    });
    wardrobe.Add("lowered_hood", Bone::Chest, [](Tailor& t) {
        t.Torus({0, 1.56f, 0}, 0.24f, 0.075f).Ellipsoid({0, 1.5f, -0.29f}, {0.27f, 0.19f, 0.16f});
        t.Mirrored([&] { t.Trim().Detail(5).Capsule({0.1f, 1.52f, 0.28f}, {0.12f, 1.36f, 0.27f}, 0.016f); });
    });
}

void StockFinery(Wardrobe& wardrobe)
{
    wardrobe.Add("skirt", Bone::Hips, [](Tailor& t) { AddSkirt(t, 0.66f, 0.48f); });
    wardrobe.Add("dress", Bone::Hips, [](Tailor& t) { AddSkirt(t, 0.48f, 0.56f); });
    wardrobe.Add("gown", Bone::Hips, [](Tailor& t) { AddSkirt(t, 0.26f, 0.68f); });
    // A knee that swings through the cloth then looks like a fold of it.
    for (const char* garment : {"skirt", "kilt"})
        wardrobe.Add(garment, Bone::Thigh, [](Tailor& t) { t.Limb({}, 0.45f * Knee, 0.135f, 0.125f); });
    for (const char* garment : {"dress", "gown"})
    {
        wardrobe.Add(garment, Bone::Thigh, [](Tailor& t) { t.Limb({}, Knee, 0.15f, 0.13f); });
        wardrobe.Add(garment, Bone::Shin, [](Tailor& t) { t.Limb({}, 0.25f * Knee, 0.13f, 0.11f); });
    }
    wardrobe.Add("apron", Bone::Hips, [](Tailor& t) {
        t.Sheet(6, 3, [](int column, int row) {
            constexpr Vec2 Profile[] = {{0.35f, 1.02f}, {0.45f, 0.88f}, {0.52f, 0.75f}, {0.57f, 0.56f}};
            const Vec3 outwards = FromEuler({0, 13 * float(column - 3), 0}) * Vec3(0, 0, 1);
            return Vertex{outwards * Vec3(1, 1, 0.9f) * Profile[row].x + Vec3(0, Profile[row].y, 0),
                          outwards + Vec3(0, 0.5f, 0)};
        });
        t.Mirrored([&] { t.Detail(7).Limb({0.02f, 1.03f, -0.32f}, {0.16f, 1.05f, -0.33f}, 0.04f, 0.09f); });
    });
    wardrobe.Add("kilt", Bone::Hips, [](Tailor& t) {
        t.Scale({1, 1, 0.9f}).Detail(16).Lathe({{0, 0.7f}, {0.43f, 0.58f}, {0.43f, 0.58f}, {0.31f, 1}});
        t.Trim().Lathe({{0.416f, 0.66f}, {0.402f, 0.71f}}).Lathe({{0.37f, 0.82f}, {0.356f, 0.87f}});
        t.Around(12, [&] { t.Ribbon({{0, 0.58f, 0.435f}, {0, 1, 0.316f}}, 0.045f, {0, 0.27f, 0.96f}); });
    });
    wardrobe.Add("sporran", Bone::Hips, [](Tailor& t) {
        t.Ellipsoid({0, 0.8f, 0.36f}, {0.12f, 0.13f, 0.06f});
        t.Trim().Ellipsoid({0, 0.88f, 0.36f}, {0.12f, 0.05f, 0.06f});
    });
    wardrobe.Add("spots", Bone::Hips, [](Tailor& t) {
        for (const Vec2& ring : {Vec2(0.535f, 0.6f), Vec2(0.468f, 0.8f)})
        {
            t.Push().Scale({1, 1, 0.9f}).Turn({0, 100 * ring.y, 0});
            t.Around(9, [&] {
                t.At({0, ring.y, ring.x}, {-22, 0, 0}, [&] { t.Detail(6).Ellipsoid({}, {0.06f, 0.06f, 0.02f}); });
            });
            t.Pop();
        }
    });
    wardrobe.Add("coat_tails", Bone::Tail, [](Tailor& t) {
        t.Mirrored([&] {
            t.At({0.14f, 1, -0.24f}, {20, 0, 8}, [&] {
                t.Scale({1, 1, 0.3f}).Limb({0, -0.08f, 0}, {0, -0.52f, 0}, 0.17f, 0.06f);
            });
        });
    });
    wardrobe.Add("cape", Bone::Cape, [](Tailor& t) {
        for (const float facing : {1.0f, -1.0f})
            (facing > 0 ? t.Main() : t.Trim()).Sheet(12, 4, [&](int column, int row) {
                const float across = float(column) / 6 - 1, down = float(row) / 4;
                const float fold = 0.045f * down * std::cos(3 * Pi * across);
                return Vertex{{across * (0.26f + 0.34f * down), 1.58f - 1.08f * down + fold,
                               -0.22f - 0.2f * std::sqrt(down) + 0.14f * across * across + fold},
                              facing * Vec3(0.6f * across + 0.4f * down * std::sin(3 * Pi * across), 0.3f, -1)};
            });
    });
    wardrobe.Add("cape", Bone::Chest, [](Tailor& t) {
        t.Torus({0, 1.55f, 0}, 0.24f, 0.05f).Tint(Tailor::Gold).Detail(6).Sphere({0, 1.52f, 0.28f}, 0.05f);
    });
    wardrobe.Add("high_collar", Bone::Chest, [](Tailor& t) {
        t.Mirrored([&] {
            t.Move({0, 1.5f, -0.36f}).Turn({-16, -32, 0});
            t.Main().Extrude({{0, 0}, {0.34f, 0}, {0.82f, 0.62f}, {0.42f, 0.5f}, {0, 0.6f}}, 0.03f);
            t.Trim()
                .Move({0, 0, 0.02f})
                .Extrude({{0, 0.03f}, {0.32f, 0.03f}, {0.73f, 0.56f}, {0.41f, 0.46f}, {0, 0.55f}}, 0.02f);
        });
    });
}
} // namespace

void StockClothes(Wardrobe& wardrobe)
{
    StockLimbs(wardrobe);
    StockKit(wardrobe);
    StockEveryday(wardrobe);
    StockFinery(wardrobe);
}
