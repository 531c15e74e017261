#include "content/figures/wardrobe/Wardrobe.h"

namespace
{
// Facing z, in the main dye.
void AddEye(Tailor& t, float size, float pupilWidth = 1)
{
    t.Push().Scale(Vec3(size)).Detail(10).Tint(White).Ellipsoid({}, {0.098f, 0.12f, 0.04f});
    t.Main().Detail(8).Ellipsoid({-0.012f, 0, 0.022f}, {0.064f * pupilWidth, 0.082f, 0.028f});
    t.Tint(White).Detail(5).Sphere({-0.02f, 0.035f, 0.046f}, 0.019f).Pop();
}

void AddEyes(Tailor& t, float size)
{
    t.Mirrored([&] { t.OnFace({0.175f, 0}, [&] { AddEye(t, size); }); });
}

void StockHeads(Wardrobe& wardrobe)
{
    wardrobe.Add("head", Bone::Head, [](Tailor& t) { t.Detail(18).Ellipsoid({}, Tailor::Skull); });
    wardrobe.Add("ears", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] { t.Detail(7).Ellipsoid({0.45f, -0.05f, 0}, {0.07f, 0.1f, 0.06f}); });
    });
    wardrobe.Add("nose", Bone::Head, [](Tailor& t) {
        t.Main(0.92f).Detail(7).Ellipsoid(Tailor::FacePoint({0, -0.11f}), {0.055f, 0.045f, 0.055f});
    });
    wardrobe.Add("big_nose", Bone::Head, [](Tailor& t) {
        t.Main(0.92f).Detail(8).Ellipsoid(Tailor::FacePoint({0, -0.1f}, 0.02f), {0.09f, 0.07f, 0.085f});
    });
    wardrobe.Add("blush", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] { t.OnFace({0.29f, -0.15f}, [&] { t.Detail(7).Ellipsoid({}, {0.065f, 0.042f, 0.012f}); }); });
    });
    wardrobe.Add("eye_spot", Bone::Head, [](Tailor& t) {
        t.OnFace({0.19f, 0.02f}, [&] { t.Ellipsoid({0, 0, -0.035f}, {0.19f, 0.21f, 0.055f}); });
    });
}

void StockEyes(Wardrobe& wardrobe)
{
    wardrobe.Add("eyes", Bone::Eyes, [](Tailor& t) { AddEyes(t, 1); });
    wardrobe.Add("big_eyes", Bone::Eyes, [](Tailor& t) { AddEyes(t, 1.25f); });
    wardrobe.Add("bead_eyes", Bone::Eyes, [](Tailor& t) {
        t.Mirrored([&] {
            t.OnFace({0.19f, 0.02f}, [&] {
                t.Main().Detail(8).Ellipsoid({}, {0.06f, 0.08f, 0.045f});
                t.Tint(White).Detail(5).Sphere({-0.012f, 0.03f, 0.036f}, 0.02f);
            });
        });
    });
    wardrobe.Add("cat_eyes", Bone::Eyes, [](Tailor& t) {
        t.Mirrored([&] {
            t.OnFace({0.19f, 0.03f}, [&] {
                t.Turn({0, 0, 18}).Push().Detail(10).Ellipsoid({}, {0.125f, 0.09f, 0.04f}).Pop();
                t.Push().Tint(Tailor::Ink).Detail(6).Ellipsoid({-0.01f, 0, 0.025f}, {0.03f, 0.075f, 0.025f}).Pop();
            });
        });
    });
    wardrobe.Add("stalk_eyes", Bone::Head, [](Tailor& t) {
        for (const Vec3& top : {Vec3(-0.34f, 0.55f, 0.12f), Vec3(0, 0.72f, 0.14f), Vec3(0.34f, 0.55f, 0.12f)})
        {
            t.Trim();
            t.Taper({{0.5f * top.x, 0.25f, 0.05f}, top}, 0.07f, 0.05f);
            t.Tint(White).Sphere(top, 0.145f);
            t.Main().Ellipsoid(top + Vec3(0, 0, 0.115f), {0.07f, 0.08f, 0.045f});
        }
    });
    wardrobe.Add("bug_eyes", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.OnFace({0.22f, 0.04f}, [&] {
                t.Main().Turn({0, 0, -18}).Detail(12).Ellipsoid({}, {0.17f, 0.22f, 0.1f});
                t.Tint(White).Detail(6).Ellipsoid({-0.04f, 0.09f, 0.08f}, {0.04f, 0.055f, 0.02f});
            });
        });
    });
    wardrobe.Add("lashes", Bone::Eyes, [](Tailor& t) {
        t.Mirrored([&] {
            t.FaceLine({{0.1f, 0.085f}, {0.18f, 0.12f}, {0.26f, 0.08f}, {0.31f, 0.1f}}, 0.017f, 0.012f);
        });
    });
    wardrobe.Add("brows", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] { t.FaceLine({{0.1f, 0.18f}, {0.18f, 0.2f}, {0.26f, 0.17f}}, 0.024f); });
    });
    wardrobe.Add("cross_brows", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] { t.FaceLine({{0.07f, 0.105f}, {0.17f, 0.145f}, {0.28f, 0.175f}}, 0.034f, 0.02f); });
    });
}

void StockMouths(Wardrobe& wardrobe)
{
    wardrobe.Add("mouth", Bone::Smile, [](Tailor& t) {
        t.Tint(Tailor::Ink);
        t.FaceLine({{-0.12f, -0.19f}, {-0.05f, -0.235f}, {0.05f, -0.235f}, {0.12f, -0.19f}}, 0.016f, 0.004f);
    });
    wardrobe.Add("mouth", Bone::Shout, [](Tailor& t) {
        t.OnFace({0, -0.225f}, [&] {
            t.Tint(Rgb(0x5A1626)).At({0, 0.055f, -0.012f}, {0, 0, 180}, [&] {
                t.Detail(12).Dome({}, {0.165f, 0.16f, 0.045f});
            });
            t.Tint(White).Detail(8).Ellipsoid({0, 0.04f, 0.018f}, {0.135f, 0.026f, 0.025f});
            t.Tint(Tailor::Pink).Detail(6).Ellipsoid({0, -0.055f, 0.012f}, {0.07f, 0.035f, 0.018f});
        });
    });
    wardrobe.Add("mouth", Bone::Gasp, [](Tailor& t) {
        t.OnFace({0, -0.24f}, [&] {
            t.Tint(Rgb(0x5A1626)).Detail(9).Ellipsoid({}, {0.085f, 0.08f, 0.028f});
            t.Tint(Tailor::Pink).Detail(6).Ellipsoid({0, -0.035f, 0.016f}, {0.06f, 0.035f, 0.018f});
        });
    });
    wardrobe.Add("mouth", Bone::Frown, [](Tailor& t) {
        t.Tint(Tailor::Ink);
        t.FaceLine({{-0.09f, -0.25f}, {-0.035f, -0.22f}, {0.035f, -0.22f}, {0.09f, -0.25f}}, 0.016f, 0.004f);
    });
    wardrobe.Add("fangs", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.Tint(White).Detail(5).Cone(Tailor::FacePoint({0.075f, -0.225f}, 0.012f),
                                         Tailor::FacePoint({0.075f, -0.3f}, 0.05f), 0.03f);
        });
    });
    wardrobe.Add("buck_teeth", Bone::Head, [](Tailor& t) {
        t.Tint(White).Box(Tailor::FacePoint({0, -0.265f}, 0.02f), {0.09f, 0.08f, 0.02f});
    });
    wardrobe.Add("maw", Bone::Head, [](Tailor& t) {
        t.OnFace({0, -0.04f}, [&] {
            t.Tint(Rgb(0x4A1030)).Detail(14).Ellipsoid({0, 0, -0.07f}, {0.34f, 0.22f, 0.11f});
            t.Main().Ellipsoid({0, -0.11f, 0}, {0.15f, 0.07f, 0.05f}).Tint(White).Detail(6);
            t.Mirrored([&] {
                t.Cone({0.07f, 0.17f, 0.01f}, {0.07f, 0.03f, 0.06f}, 0.055f)
                    .Cone({0.2f, -0.14f, -0.02f}, {0.2f, 0.02f, 0.05f}, 0.055f);
            });
        });
    });
}

void StockSpectacles(Wardrobe& wardrobe)
{
    wardrobe.Add("glasses", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.At(Tailor::FacePoint({0.175f, 0}, 0.05f), {90, 14, 0}, [&] { t.Detail(7).Torus({}, 0.145f, 0.022f); });
            t.Detail(5).Tube({{0.32f, 0.02f, 0.39f}, {0.45f, 0.03f, 0.2f}, {0.47f, 0.02f, 0}}, 0.018f);
        });
    });
    wardrobe.Add("shades", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.At(Tailor::FacePoint({0.17f, 0}, 0.035f), {0, 19, 0}, [&] {
                t.Main().RoundedBox({}, {0.33f, 0.22f, 0.06f}, 0.03f);
                t.Trim().RoundedBox({0, -0.008f, 0.012f}, {0.26f, 0.16f, 0.06f}, 0.03f);
            });
            t.Main().Detail(5).Tube({{0.32f, 0.05f, 0.36f}, {0.45f, 0.05f, 0.18f}, {0.47f, 0.03f, 0}}, 0.022f);
        });
    });
    wardrobe.Add("monocle", Bone::Head, [](Tailor& t) {
        t.At(Tailor::FacePoint({0.175f, 0}, 0.045f), {90, 20, 0}, [&] { t.Detail(8).Torus({}, 0.14f, 0.02f); });
        t.FaceLine({{0.3f, -0.06f}, {0.34f, -0.18f}, {0.3f, -0.29f}}, 0.01f, 0.04f);
    });
    wardrobe.Add("eye_patch", Bone::Head, [](Tailor& t) {
        t.OnFace({-0.175f, 0}, [&] { t.Ellipsoid({0, 0, 0.02f}, {0.135f, 0.14f, 0.055f}); });
        t.FaceLine({{-0.43f, -0.1f}, {-0.2f, 0.02f}, {0.02f, 0.19f}, {0.24f, 0.33f}}, 0.02f, 0.005f);
    });
    wardrobe.Add("lens_eye", Bone::Head, [](Tailor& t) {
        t.Main().At({}, {0, -30, -66}, [&] { t.Detail(14).Dome({}, Vec3(0.475f), 62); });
        t.OnFace({0.19f, 0.01f}, [&] {
            t.Main(0.6f).Cylinder({0, 0, -0.05f}, {0, 0, 0.1f}, 0.145f);
            t.Trim().Ellipsoid({0, 0, 0.1f}, {0.1f, 0.1f, 0.04f});
        });
        t.Main(0.6f).Detail(6).Capsule({0.47f, 0, 0}, {0.56f, 0.5f, -0.05f}, 0.022f);
        t.Trim().Sphere({0.56f, 0.52f, -0.05f}, 0.05f);
    });
}
} // namespace

void StockFaces(Wardrobe& wardrobe)
{
    StockHeads(wardrobe);
    StockEyes(wardrobe);
    StockMouths(wardrobe);
    StockSpectacles(wardrobe);
}
