#include "content/figures/wardrobe/Wardrobe.h"

namespace
{
// Covers the skull from the hairline to the nape.
void AddScalp(Tailor& t, float thickness = 0.035f)
{
    t.At({}, {-42, 0, 0}, [&] { t.Detail(14).Dome({}, Tailor::Skull + thickness, 93); });
}

void AddFringe(Tailor& t)
{
    t.Mirrored([&] {
        t.At({0.19f, 0.28f, 0.27f}, {-38, 22, -28}, [&] { t.Detail(8).Ellipsoid({}, {0.24f, 0.12f, 0.1f}); });
    });
}

void StockShortHair(Wardrobe& wardrobe)
{
    wardrobe.Add("crop", Bone::Head, [](Tailor& t) { AddScalp(t, 0.03f); });
    wardrobe.Add("stubble", Bone::Head, [](Tailor& t) {
        t.Main(0.62f); // darker than the hair that stands on it
        AddScalp(t, 0.03f);
    });
    wardrobe.Add("afro", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        t.Detail(14).Ellipsoid({0, 0.27f, -0.14f}, {0.56f, 0.47f, 0.5f});
    });
    wardrobe.Add("flat_top", Bone::Head, [](Tailor& t) {
        AddScalp(t, 0.03f);
        t.Detail(14).Move({0, 0, -0.04f}).Lathe({{0.38f, 0.22f}, {0.38f, 0.55f}, {0.33f, 0.62f}, {0, 0.63f}});
    });
    wardrobe.Add("mohawk", Bone::Head, [](Tailor& t) {
        for (const float pitch : {38.0f, 12.0f, -14.0f, -40.0f, -66.0f, -92.0f})
            t.At({}, {pitch, 0, 0}, [&] {
                t.Scale({0.7f, 1, 1}).Detail(6).Limb({0, 0.4f, 0}, {0, 0.66f, -0.04f}, 0.13f, 0.035f);
            });
    });
    wardrobe.Add("quiff", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        t.Taper({{0, 0.3f, -0.1f}, {0, 0.38f, 0.16f}, {0.05f, 0.45f, 0.34f}, {0.1f, 0.58f, 0.36f}}, 0.2f, 0.07f);
    });
    wardrobe.Add("spikes", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        t.Turn({-18, 0, 0}).Detail(6).Limb({0, 0.36f, 0}, {0, 0.64f, 0}, 0.13f, 0.025f);
        t.Around(7, [&] { t.Limb({0, 0.28f, 0.22f}, {0, 0.52f, 0.42f}, 0.13f, 0.025f); });
    });
    wardrobe.Add("curls", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        t.Turn({-28, 0, 0}).Detail(6).Sphere({0, 0.42f, 0}, 0.17f);
        t.Around(6, [&] { t.Sphere({0, 0.35f, 0.23f}, 0.15f); });
        t.Around(9, [&] { t.Sphere({0, 0.16f, -0.39f}, 0.125f); });
    });
    wardrobe.Add("cornrows", Bone::Head, [](Tailor& t) {
        for (const float x : {-0.3f, -0.15f, 0.0f, 0.15f, 0.3f})
            t.At({x, 0, 0}, {0, 0, 90},
                 [&] { t.Detail(7).Torus({}, std::sqrt(0.2f - 0.85f * x * x), 0.055f, 40, 215); });
    });
    wardrobe.Add("top_knot", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        t.Sphere({0, 0.55f, -0.16f}, 0.17f);
        t.Trim().Turn({-18, 0, 0}).Torus({0, 0.46f, 0}, 0.11f, 0.035f);
    });
    wardrobe.Add("widows_peak", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        t.Taper({Tailor::FacePoint({0, 0.36f}, -0.03f), Tailor::FacePoint({0, 0.27f}), Tailor::FacePoint({0, 0.16f})},
                0.12f, 0.015f);
        t.Mirrored([&] {
            t.Taper({{0.3f, 0.2f, -0.05f}, {0.46f, 0.36f, -0.14f}, {0.5f, 0.58f, -0.2f}}, 0.17f, 0.02f);
        });
    });
}

void StockLongHair(Wardrobe& wardrobe)
{
    wardrobe.Add("locks", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        for (const float yaw : {80.0f, 113.0f, 146.0f, 180.0f, 214.0f, 247.0f, 280.0f})
            t.At({}, {0, yaw, 0}, [&] {
                t.Detail(5).Tube({{0, 0.43f, 0.08f}, {0, 0.36f, 0.34f}, {0, 0.1f, 0.5f}, {0, -0.26f, 0.52f}}, 0.068f);
            });
    });
    wardrobe.Add("bob", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        AddFringe(t);
        t.Detail(14).Ellipsoid({0, 0, -0.13f}, {0.58f, 0.43f, 0.42f});
    });
    wardrobe.Add("long_hair", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        AddFringe(t);
        t.Detail(12).Ellipsoid({0, -0.17f, -0.24f}, {0.48f, 0.56f, 0.3f});
        t.Mirrored([&] {
            t.Taper({{0.4f, 0.15f, 0.06f}, {0.47f, -0.15f, 0.06f}, {0.42f, -0.45f, 0.14f}}, 0.13f, 0.06f);
        });
    });
    wardrobe.Add("ponytail", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        AddFringe(t);
        t.Taper({{0, 0.24f, -0.42f}, {0, 0.3f, -0.64f}, {0.05f, 0.02f, -0.76f}, {0.12f, -0.32f, -0.68f}}, 0.17f, 0.04f);
        t.Trim().At({0, 0.24f, -0.43f}, {-70, 0, 0}, [&] { t.Detail(7).Torus({}, 0.16f, 0.04f); });
    });
    wardrobe.Add("puffs", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        t.Mirrored([&] {
            t.Move({0.47f, 0.3f, -0.12f})
                .Detail(7)
                .Sphere({}, 0.2f)
                .Detail(5)
                .Sphere({0, 0, 0.13f}, 0.12f)
                .Sphere({0, 0, -0.13f}, 0.12f);
            t.Around(6, [&] { t.Sphere({0, 0.15f, 0}, 0.11f); }, {0, 0, 1});
        });
    });
    wardrobe.Add("braids", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        AddFringe(t);
        t.Mirrored([&] {
            for (const float down : {0.0f, 1.0f, 2.0f, 3.0f})
                t.Main().Detail(7).Sphere({0.46f + 0.045f * down, -0.1f - 0.14f * down, 0.04f * down},
                                          0.115f - 0.01f * down);
            t.Trim().Sphere({0.62f, -0.62f, 0.14f}, 0.06f);
        });
    });
    wardrobe.Add("beehive", Bone::Head, [](Tailor& t) {
        AddScalp(t);
        AddFringe(t);
        t.Detail(12).Ellipsoid({0, 0.45f, -0.12f}, {0.38f, 0.45f, 0.37f});
        t.Mirrored([&] { t.Detail(8).Sphere({0.44f, -0.2f, -0.1f}, 0.14f); });
    });
}

void StockWhiskers(Wardrobe& wardrobe)
{
    wardrobe.Add("beard", Bone::Head, [](Tailor& t) {
        t.Sheet(14, 3, [](int column, int row) {
            const float across = float(column) / 7 - 1;
            const float top =
                Lerp(-44.0f, -4.0f, SmoothStep(1.25f * std::abs(across))); // low in the middle, for the mouth
            const Vec3 outwards = FromEuler({-Lerp(top, -90.0f, float(row) / 3), 88 * across, 0}) * Vec3(0, 0, 1);
            return Vertex{outwards * (Tailor::Skull + (row == 0 ? 0.006f : 0.06f)), outwards};
        });
    });
    wardrobe.Add("great_beard", Bone::Head, [](Tailor& t) {
        t.Ellipsoid({0, -0.42f, 0.26f}, {0.3f, 0.26f, 0.2f});
        t.Mirrored([&] { t.Detail(8).Sphere({0.27f, -0.29f, 0.2f}, 0.17f).Sphere({0.39f, -0.14f, 0.12f}, 0.12f); });
    });
    wardrobe.Add("goatee", Bone::Head, [](Tailor& t) {
        t.Detail(8).Ellipsoid(Tailor::FacePoint({0, -0.34f}), {0.11f, 0.085f, 0.07f});
    });
    wardrobe.Add("moustache", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.Taper({Tailor::FacePoint({0.04f, -0.17f}, 0.02f), Tailor::FacePoint({0.13f, -0.19f}, 0.025f),
                     Tailor::FacePoint({0.22f, -0.15f}, 0.03f)},
                    0.048f, 0.018f);
        });
    });
    wardrobe.Add("sideburns", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.Detail(6)
                .Limb({0.38f, -0.12f, 0.1f}, {0.6f, -0.24f, 0.1f}, 0.13f, 0.02f)
                .Limb({0.38f, 0.05f, 0.02f}, {0.64f, 0.04f, -0.02f}, 0.14f, 0.02f);
        });
    });
}
} // namespace

void StockHair(Wardrobe& wardrobe)
{
    StockShortHair(wardrobe);
    StockLongHair(wardrobe);
    StockWhiskers(wardrobe);
}
