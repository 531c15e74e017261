#include "content/figures/wardrobe/Wardrobe.h"

namespace
{
void AddCrownOfCap(Tailor& t)
{
    t.Detail(14).Dome({0, 0.19f, 0}, {0.49f, 0.36f, 0.49f});
}

void AddPeak(Tailor& t)
{
    t.Detail(12).Ellipsoid({0, 0.21f, 0.44f}, {0.36f, 0.045f, 0.34f});
}

void AddBrim(Tailor& t, float y, float radius, float droop = 0)
{
    t.Detail(18).Lathe({{0, y - 0.02f},
                        {radius, y - droop - 0.025f},
                        {radius + 0.015f, y - droop},
                        {radius, y - droop + 0.025f},
                        {0.3f, y + 0.04f}});
}

void AddBand(Tailor& t, float y, float radius, float height)
{
    t.Detail(16).Lathe(
        {{radius - 0.04f, y}, {radius, y + 0.01f}, {radius, y + height - 0.01f}, {radius - 0.06f, y + height}});
}

void StockBands(Wardrobe& wardrobe)
{
    wardrobe.Add("headband", Bone::Head, [](Tailor& t) {
        t.Turn({-14, 0, 0});
        AddBand(t, 0.13f, 0.455f, 0.11f);
    });
    wardrobe.Add("headphones", Bone::Head, [](Tailor& t) {
        t.At({}, {0, 90, 90}, [&] { t.Torus({}, 0.53f, 0.045f, 0, 180); });
        t.Mirrored([&] {
            t.Main().Ellipsoid({0.5f, -0.03f, 0}, {0.12f, 0.19f, 0.17f});
            t.Trim().Ellipsoid({0.58f, -0.03f, 0}, {0.06f, 0.11f, 0.1f});
        });
    });
    wardrobe.Add("earrings", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] { t.At({0.49f, -0.24f, 0.02f}, {90, 30, 0}, [&] { t.Detail(7).Torus({}, 0.11f, 0.018f); }); });
    });
    wardrobe.Add("bow", Bone::Head, [](Tailor& t) {
        t.Move({0.2f, 0.42f, 0.24f}).Turn({-20, 20, -24}).Sphere({}, 0.08f);
        t.Mirrored([&] { t.Scale({1, 1, 0.55f}).Limb({0.05f, 0, 0}, {0.22f, 0, 0}, 0.05f, 0.15f); });
    });
    wardrobe.Add("garland", Bone::Head, [](Tailor& t) {
        t.Turn({-16, 0, 0});
        t.Around(8, [&] {
            t.At({0, 0.3f, 0.41f}, {-30, 0, 0}, [&] {
                t.Main();
                t.Star(0.125f, 0.04f, 6, 0.66f);
                t.Trim().Detail(5).Sphere({0, 0, 0.02f}, 0.045f);
            });
        });
    });
    wardrobe.Add("crown", Bone::Head, [](Tailor& t) {
        t.Move({0, 0.36f, -0.02f})
            .Turn({-8, 0, 0})
            .Detail(14)
            .Lathe({{0.25f, 0}, {0.29f, 0.16f}, {0.29f, 0.16f}, {0, 0.12f}});
        t.Around(6, [&] {
            t.Main().Detail(5).Cone({0, 0.13f, 0.22f}, {0, 0.36f, 0.31f}, 0.09f);
            t.Trim().Sphere({0, 0.37f, 0.31f}, 0.045f).Sphere({0, 0.09f, 0.27f}, 0.04f);
        });
    });
    wardrobe.Add("goggles", Bone::Head, [](Tailor& t) {
        t.Turn({-10, 0, 0});
        t.Mirrored([&] {
            t.Main().Cylinder({0.14f, 0.36f, 0.3f}, {0.17f, 0.4f, 0.48f}, 0.125f);
            t.Trim().Ellipsoid({0.17f, 0.4f, 0.48f}, {0.09f, 0.09f, 0.03f});
        });
    });
}

void StockCaps(Wardrobe& wardrobe)
{
    wardrobe.Add("cap", Bone::Head, [](Tailor& t) {
        t.Turn({-16, 0, 0});
        AddCrownOfCap(t);
        t.Trim().Sphere({0, 0.55f, 0}, 0.045f);
        AddPeak(t);
    });
    wardrobe.Add("back_to_front_cap", Bone::Head, [](Tailor& t) {
        t.Turn({-12, 118, 0});
        AddCrownOfCap(t);
        t.Trim().Sphere({0, 0.55f, 0}, 0.045f);
        AddPeak(t);
    });
    wardrobe.Add("visor", Bone::Head, [](Tailor& t) {
        t.Turn({-18, 0, 0});
        AddBand(t, 0.15f, 0.48f, 0.12f);
        t.Trim();
        AddPeak(t);
    });
    wardrobe.Add("bobble_hat", Bone::Head, [](Tailor& t) {
        t.Turn({-18, 0, 0}).Detail(14).Dome({0, 0.24f, 0}, {0.39f, 0.36f, 0.39f});
        t.Trim().Detail(8).Sphere({0, 0.67f, 0}, 0.12f);
        AddBand(t, 0.19f, 0.43f, 0.14f);
    });
    wardrobe.Add("tam", Bone::Head, [](Tailor& t) {
        t.Turn({-12, 0, -13}).Detail(16).Ellipsoid({0.04f, 0.39f, 0}, {0.56f, 0.15f, 0.54f});
        t.Trim().Detail(8).Sphere({0.04f, 0.58f, 0}, 0.1f);
        AddBand(t, 0.2f, 0.43f, 0.11f);
    });
    wardrobe.Add("thimble", Bone::Head, [](Tailor& t) {
        t.Turn({-14, 0, 12})
            .Detail(14)
            .Lathe({{0.4f, 0.22f}, {0.35f, 0.62f}, {0.28f, 0.76f}, {0, 0.81f}})
            .Torus({0, 0.24f, 0}, 0.41f, 0.04f);
        for (const float y : {0.38f, 0.5f, 0.62f})
        {
            t.Turn({0, 15, 0});
            t.Main(0.62f);
            t.Around(12, [&] { t.Detail(6).Disc({0, y, 0.432f - 0.124f * y}, 0.035f, {0, 0.12f, 1}); });
        }
    });
}

void StockBrimmedHats(Wardrobe& wardrobe)
{
    wardrobe.Add("top_hat", Bone::Head, [](Tailor& t) {
        t.Turn({-10, 0, 9});
        AddBrim(t, 0.28f, 0.56f, -0.03f);
        t.Lathe({{0.32f, 0.3f}, {0.39f, 0.88f}, {0.39f, 0.88f}, {0, 0.9f}});
        t.Trim();
        AddBand(t, 0.32f, 0.355f, 0.13f);
    });
    wardrobe.Add("bowler", Bone::Head, [](Tailor& t) {
        t.Turn({-12, 0, 0});
        AddBrim(t, 0.25f, 0.56f, -0.05f);
        t.Dome({0, 0.27f, 0}, {0.41f, 0.42f, 0.41f});
    });
    wardrobe.Add("sun_hat", Bone::Head, [](Tailor& t) {
        t.Turn({-22, 0, 6});
        AddBrim(t, 0.28f, 0.78f, 0.07f);
        t.Dome({0, 0.28f, 0}, {0.4f, 0.32f, 0.4f});
        t.Trim();
        AddBand(t, 0.31f, 0.415f, 0.1f);
    });
    wardrobe.Add("witch_hat", Bone::Head, [](Tailor& t) {
        t.Turn({-18, 0, -6});
        AddBrim(t, 0.27f, 0.74f, 0.03f);
        t.Lathe({{0.39f, 0.29f}, {0.24f, 0.58f}, {0.15f, 0.76f}, {0, 0.8f}});
        t.Taper({{0, 0.72f, 0}, {0.08f, 0.9f, -0.03f}, {0.3f, 0.94f, -0.08f}}, 0.16f, 0.03f);
        t.Trim().Lathe({{0.4f, 0.3f}, {0.34f, 0.43f}, {0.2f, 0.44f}});
    });
    wardrobe.Add("pirate_hat", Bone::Head, [](Tailor& t) {
        t.Turn({-14, 0, 0});
        AddCrownOfCap(t);
        t.Move({0, 0.2f, 0.33f}).Turn({-10, 0, 0});
        t.Mirrored([&] {
            const std::vector<Vec3> edge =
                MeshBuilder::Spline({{0, 0.52f, 0}, {0.24f, 0.44f, 0}, {0.44f, 0.22f, 0}, {0.72f, 0.1f, 0}}, 3);
            std::vector<Vec2> outline(edge.begin(), edge.end());
            outline.insert(outline.end(), {{0.5f, 0}, {0, 0.04f}});
            t.Main().Turn({0, 16, 0}).Extrude(outline, 0.2f);
            t.Trim().Detail(6).Move({0, 0, 0.08f}).Tube(edge, 0.03f);
        });
        t.Trim().Move({0, 0.27f, 0.11f});
        t.Star(0.13f, 0.04f);
    });
    wardrobe.Add("fire_helmet", Bone::Head, [](Tailor& t) {
        t.Turn({-16, 0, 0});
        t.Push().Move({0, 0, -0.1f}).Scale({1, 1, 1.2f});
        AddBrim(t, 0.22f, 0.56f, 0.06f);
        t.Pop().Detail(14).Dome({0, 0.22f, 0}, {0.44f, 0.4f, 0.44f});
        t.At({0, 0.22f, 0}, {0, 0, 90}, [&] { t.Detail(8).Torus({}, 0.42f, 0.05f, 20, 170); });
        t.Trim()
            .Move({0, 0.46f, 0.42f})
            .Extrude({{0, 0.24f}, {0.16f, 0.1f}, {0.13f, -0.18f}, {-0.13f, -0.18f}, {-0.16f, 0.1f}}, 0.05f);
    });
}
} // namespace

void StockHats(Wardrobe& wardrobe)
{
    StockBands(wardrobe);
    StockCaps(wardrobe);
    StockBrimmedHats(wardrobe);
}
