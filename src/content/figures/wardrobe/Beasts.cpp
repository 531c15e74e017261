/*
 * Stocks the wardrobe with animal parts: snouts, ears, horns, tails, wings and a shell. Each goes
 * in under a name, with the bone that it belongs to and a function that shapes it with a Tailor.
 * Parts on the head are measured from the head's centre, while those on the tail, cape and chest
 * use heights from the floor, such as 0.86 for the root of a tail. Dye and detail are set as the
 * work goes on and apply to the shapes that follow, so the order of calls decides how a part
 * looks.
 */
#include "content/figures/wardrobe/Wardrobe.h"

namespace
{
// Draws half a mouth and mirrors it, so `width` is half the smile and the lip must have an x of 0
// for the halves to meet. For the muzzle, with a lip at -0.2 and a width of 0.13, the line dips to
// -0.245 at x 0.052 and rises to -0.19 at the corner. It leaves the ink dye in force, so anything
// drawn after it must choose its own.
void AddGrin(Tailor& t, Vec3 lip, float width)
{
    t.Tint(Tailor::Ink).Detail(5);
    t.Mirrored([&] {
        t.Tube(
            MeshBuilder::Spline({lip, lip + Vec3(0.4f * width, -0.045f, -0.02f), lip + Vec3(width, 0.01f, -0.06f)}, 2),
            0.014f);
    });
}

// An ear that points up its y axis, with its hollow in the trim dye.
void AddEars(Tailor& t, Vec3 root, float roll, float width, float length, float tip)
{
    t.Mirrored([&] {
        // The roll is negated because a positive one leans left, and this ear is on the right and
        // should tip away from the head.
        t.At(root, {0, 0, -roll}, [&] {
            t.Main().Scale({1, 1, 0.5f}).Detail(8).Limb({}, {0, length, 0}, width, tip);
            // Narrower than the ear, so a rim shows around it, but pushed forwards until it stands
            // out in front. With a width of 0.17 its root reaches 0.199 forwards against the ear's
            // 0.17, before both are flattened to half.
            t.Trim().Limb({0, 0.02f, 0.55f * width}, {0, 0.9f * length, 0.65f * tip}, 0.62f * width, 0.6f * tip);
        });
    });
}

void StockSnouts(Wardrobe& wardrobe)
{
    wardrobe.Add("muzzle", Bone::Head, [](Tailor& t) {
        t.Detail(12).Ellipsoid({0, -0.19f, 0.33f}, {0.23f, 0.16f, 0.19f});
        t.Trim().Detail(8).Ellipsoid({0, -0.11f, 0.5f}, {0.085f, 0.058f, 0.055f});
        // The lip lies on the very front of the muzzle, where 0.33 and 0.19 add up to 0.52. Moving
        // or resizing the muzzle means moving the lip.
        AddGrin(t, {0, -0.2f, 0.52f}, 0.13f);
    });
    wardrobe.Add("snout", Bone::Head, [](Tailor& t) {
        t.Limb({0, -0.19f, 0.28f}, {0, -0.17f, 0.62f}, 0.19f, 0.1f);
        t.Trim().Detail(8).Sphere({0, -0.11f, 0.7f}, 0.065f);
        // Back to the main dye after the nose.
        t.Mirrored([&] { t.Main().Detail(6).Limb({0.26f, -0.2f, 0.14f}, {0.54f, -0.24f, 0.08f}, 0.15f, 0.02f); });
    });
    wardrobe.Add("broad_muzzle", Bone::Head, [](Tailor& t) {
        t.Detail(12).Ellipsoid({0, -0.23f, 0.3f}, {0.34f, 0.2f, 0.25f});
        // The nostrils are a shade of the main dye, so they follow whatever colour the wearer has.
        t.Mirrored([&] { t.Main(0.45f).Detail(6).Ellipsoid({0.12f, -0.16f, 0.515f}, {0.04f, 0.05f, 0.025f}); });
        t.Trim().At({0, -0.33f, 0.55f}, {80, 0, 0}, [&] { t.Detail(8).Torus({}, 0.1f, 0.024f); });
    });
    wardrobe.Add("ape_face", Bone::Head, [](Tailor& t) {
        t.Detail(12).Ellipsoid({0, -0.2f, 0.27f}, {0.31f, 0.2f, 0.23f});
        t.Mirrored([&] {
            // Sunk by 0.04 with a depth of 0.06, so that only 0.02 of each patch stands out.
            t.OnFace({0.15f, 0}, [&] { t.Main().Ellipsoid({0, 0, -0.04f}, {0.2f, 0.2f, 0.06f}); });
            t.Tint(Tailor::Ink).Detail(5).Sphere({0.05f, -0.12f, 0.465f}, 0.028f);
        });
        // The mouth names no dye of its own and takes the one in force after the nostrils, so it
        // has to stay between them and the trim.
        t.Tube(MeshBuilder::Spline({{-0.19f, -0.22f, 0.45f}, {0, -0.27f, 0.49f}, {0.19f, -0.22f, 0.45f}}), 0.016f);
        // A cap of fur, set back so that its front is at about 0.35 and the face, at 0.44, stays
        // clear of it.
        t.Trim().Detail(12).Limb({0, 0.02f, -0.06f}, {0, 0.32f, -0.08f}, 0.41f, 0.2f);
    });
    wardrobe.Add("bill", Bone::Head, [](Tailor& t) {
        // The squash is about the head's centre, so it halves the heights as well as the
        // thickness: the bill really runs from -0.12 down to -0.2. Pop ends it before the tip,
        // whose -0.23 is a true height.
        t.Push()
            .Scale({1, 0.5f, 1})
            .Limb({0, -0.24f, 0.36f}, {0, -0.4f, 1.12f}, 0.16f, 0.075f)
            .Pop()
            .Detail(6)
            .Sphere({0, -0.23f, 1.16f}, 0.045f);
        t.Trim().At({0, -0.32f, 0.6f}, {-10, 0, 0}, [&] {
            t.Detail(12).Ellipsoid({}, {0.19f, 0.22f, 0.36f}).Ellipsoid({0, 0.1f, 0.2f}, {0.12f, 0.1f, 0.32f});
        });
    });
    wardrobe.Add("tongue", Bone::Head, [](Tailor& t) {
        t.Tint(Tailor::Pink).Detail(8).At({0.03f, -0.32f, 0.47f}, {-20, 0, 8}, [&] {
            t.Ellipsoid({}, {0.065f, 0.1f, 0.03f});
        });
    });
    wardrobe.Add("whiskers", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            // The ends fan out evenly by 0.09 above and below the shared root at -0.19.
            for (const float y : {-0.1f, -0.19f, -0.28f})
                t.Detail(4).Capsule({0.18f, -0.19f, 0.44f}, {0.55f, y, 0.42f}, 0.01f);
        });
    });
    wardrobe.Add("tentacles", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.Taper({{0.07f, -0.17f, 0.36f}, {0.08f, -0.36f, 0.5f}, {0.05f, -0.6f, 0.5f}, {0.14f, -0.7f, 0.62f}}, 0.09f,
                    0.025f);
            t.Taper({{0.21f, -0.18f, 0.28f}, {0.27f, -0.36f, 0.4f}, {0.28f, -0.56f, 0.4f}, {0.43f, -0.58f, 0.48f}},
                    0.09f, 0.025f);
            t.Taper({{0.32f, -0.16f, 0.16f}, {0.45f, -0.3f, 0.24f}, {0.58f, -0.34f, 0.26f}, {0.64f, -0.2f, 0.3f}},
                    0.08f, 0.025f);
        });
        // The bulging back of the head, reaching up to 0.74. It comes before the spots because
        // they switch to the trim dye.
        t.Detail(14).Ellipsoid({0, 0.24f, -0.17f}, {0.47f, 0.5f, 0.5f});
        t.Mirrored([&] {
            t.Trim()
                .Detail(6)
                .Sphere({0.17f, 0.52f, 0.13f}, 0.085f)
                .Sphere({0.35f, 0.36f, 0.04f}, 0.06f)
                .Sphere({0.2f, 0.5f, -0.45f}, 0.1f);
        });
    });
}

void StockEarsAndHorns(Wardrobe& wardrobe)
{
    // With hardly any length and the same radius at both ends, this ear comes out nearly round.
    // The others differ from it only in these numbers.
    wardrobe.Add("round_ears", Bone::Head, [](Tailor& t) { AddEars(t, {0.33f, 0.33f, 0}, 38, 0.145f, 0.04f, 0.145f); });
    wardrobe.Add("cat_ears", Bone::Head, [](Tailor& t) {
        AddEars(t, {0.26f, 0.31f, 0.02f}, 26, 0.17f, 0.24f, 0.035f);
    });
    wardrobe.Add("tall_ears", Bone::Head, [](Tailor& t) { AddEars(t, {0.25f, 0.33f, 0}, 20, 0.18f, 0.44f, 0.03f); });
    wardrobe.Add("side_ears", Bone::Head, [](Tailor& t) { AddEars(t, {0.44f, 0.13f, 0}, 76, 0.11f, 0.22f, 0.05f); });
    wardrobe.Add("rabbit_ears", Bone::Head, [](Tailor& t) {
        AddEars(t, {0.18f, 0.44f, 0}, 13, 0.085f, 0.42f, 0.135f);
    });
    wardrobe.Add("floppy_ears", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            // Hangs down from its root and is wider at the bottom, 0.19 against 0.13. It is
            // flattened from side to side, where the upright ears are flattened from front to
            // back.
            t.At({0.38f, 0.27f, 0}, {0, 0, 24}, [&] { t.Scale({0.5f, 1, 1}).Limb({}, {0, -0.4f, 0}, 0.13f, 0.19f); });
        });
    });
    wardrobe.Add("horns", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.Taper({{0.28f, 0.26f, 0.04f}, {0.56f, 0.33f, 0.06f}, {0.7f, 0.52f, 0.12f}, {0.64f, 0.74f, 0.18f}}, 0.105f,
                    0.02f);
        });
    });
    wardrobe.Add("antlers", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.Taper({{0.17f, 0.34f, 0}, {0.32f, 0.56f, -0.02f}, {0.56f, 0.7f, -0.04f}, {0.66f, 0.95f, 0}}, 0.06f,
                    0.03f);
            // The three tines start on or close to the beam above, so a change to its points has
            // to be carried over to theirs.
            t.Taper({{0.3f, 0.54f, -0.02f}, {0.22f, 0.82f, 0.08f}}, 0.045f, 0.028f);
            t.Taper({{0.46f, 0.65f, -0.03f}, {0.42f, 0.92f, -0.06f}}, 0.042f, 0.028f);
            t.Taper({{0.55f, 0.7f, -0.04f}, {0.8f, 0.72f, 0.02f}}, 0.04f, 0.026f);
        });
    });
    wardrobe.Add("antennae", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            // Chosen inside the mirrored part because the knob ends it in the trim dye, and each
            // stalk should begin in the main one.
            t.Main();
            t.Taper({{0.13f, 0.36f, 0.12f}, {0.2f, 0.62f, 0.14f}, {0.38f, 0.76f, 0.26f}}, 0.028f, 0.022f);
            t.Trim().Detail(7).Sphere({0.4f, 0.77f, 0.28f}, 0.075f);
        });
    });
    wardrobe.Add("feelers", Bone::Head, [](Tailor& t) {
        t.Mirrored([&] {
            t.Taper({{0.12f, 0.34f, 0.22f}, {0.2f, 0.7f, 0.16f}, {0.32f, 0.86f, -0.2f}, {0.4f, 0.66f, -0.62f}}, 0.04f,
                    0.014f);
        });
    });
    wardrobe.Add("mane", Bone::Head, [](Tailor& t) {
        // Wider than the head but set back, so that its front is at 0.24 and the face looks out of
        // it.
        t.Detail(12).Ellipsoid({0, 0, -0.18f}, {0.56f, 0.55f, 0.42f});
        // Twelve locks, 30 degrees apart around the axis that the face looks along. Each leans
        // sideways by 0.06, so they all sweep the same way round, and a lighter shade sets them
        // off from the mane behind.
        t.Around(12,
                 [&] {
                     t.Main(1.12f).Detail(6).Limb({0, 0.44f, 0.02f}, {0.06f, 0.66f, -0.06f}, 0.17f, 0.05f);
                 },
                 {0, 0, 1});
    });
    wardrobe.Add("tuft", Bone::Head, [](Tailor& t) {
        // The strands start close together and spread: for x 0.13 the root is at 0.052 and the tip
        // at 0.208. The middle one stands highest, at 0.55 against 0.511 for its neighbours.
        for (const float x : {-0.13f, 0.0f, 0.13f})
            t.Taper({{0.4f * x, 0.38f, 0.14f}, {x, 0.55f - std::abs(0.3f * x), 0.1f}, {1.6f * x, 0.6f, -0.06f}}, 0.07f,
                    0.02f);
    });
}

void StockTailsAndWings(Wardrobe& wardrobe)
{
    wardrobe.Add("tail", Bone::Tail, [](Tailor& t) {
        t.Taper({{0, 0.88f, -0.2f}, {0, 0.72f, -0.5f}, {0, 0.9f, -0.78f}, {0, 1.2f, -0.76f}}, 0.06f, 0.05f);
    });
    wardrobe.Add("tufted_tail", Bone::Tail, [](Tailor& t) {
        t.Taper({{0, 0.88f, -0.2f}, {0, 0.72f, -0.45f}, {0, 0.86f, -0.7f}}, 0.045f, 0.035f);
        t.Trim().Detail(7).Limb({0, 0.88f, -0.72f}, {0, 1.05f, -0.82f}, 0.1f, 0.025f);
    });
    wardrobe.Add("bushy_tail", Bone::Tail, [](Tailor& t) {
        t.Detail(8).Limb({0, 0.86f, -0.24f}, {0, 0.84f, -0.62f}, 0.07f, 0.19f);
        t.Trim().Limb({0, 0.86f, -0.7f}, {0, 1.04f, -0.98f}, 0.165f, 0.025f);
    });
    wardrobe.Add("bobtail", Bone::Tail, [](Tailor& t) { t.Detail(8).Sphere({0, 0.86f, -0.33f}, 0.14f); });
    wardrobe.Add("tail_feathers", Bone::Tail, [](Tailor& t) {
        for (const float x : {-0.17f, 0.0f, 0.17f})
            t.Detail(6).Limb({0, 0.86f, -0.2f}, {x, 1.02f, -0.55f}, 0.11f, 0.045f);
    });
    wardrobe.Add("lizard_tail", Bone::Tail, [](Tailor& t) {
        t.Taper({{0, 0.84f, -0.15f}, {0, 0.56f, -0.48f}, {0, 0.5f, -0.85f}}, 0.19f, 0.04f);
        t.Trim()
            .Detail(5)
            .Cone({0, 0.78f, -0.38f}, {0, 0.95f, -0.55f}, 0.08f)
            .Cone({0, 0.6f, -0.6f}, {0, 0.78f, -0.72f}, 0.07f);
    });
    wardrobe.Add("sting", Bone::Tail, [](Tailor& t) {
        // Tipping by -112 lays the y axis backwards and a little below level, so what follows is
        // built upright along y. The point at 0.92 ends up about 0.85 behind the root and 0.34
        // below it.
        t.Move({0, 0.86f, -0.2f}).Turn({-112, 0, 0}).Detail(12).Ellipsoid({0, 0.32f, 0}, {0.26f, 0.36f, 0.26f});
        // The stripes reach about 0.02 beyond the body, and the cone starts at 0.62, inside the
        // body's end at 0.68, so no gap shows.
        t.Trim()
            .Torus({0, 0.24f, 0}, 0.225f, 0.05f)
            .Torus({0, 0.45f, 0}, 0.21f, 0.05f)
            .Cone({0, 0.62f, 0}, {0, 0.92f, 0}, 0.09f);
    });
    wardrobe.Add("insect_wings", Bone::Cape, [](Tailor& t) {
        t.Mirrored([&] {
            // The wing's lower end is at -0.02, which keeps its root at the hinge whatever the
            // roll. This upper wing points up and outwards, and the one below it, rolled by 100,
            // hangs 10 degrees under level.
            t.At({0.08f, 1.42f, -0.3f}, {0, 10, -52}, [&] { t.Ellipsoid({0, 0.46f, 0}, {0.19f, 0.48f, 0.02f}); });
            t.At({0.08f, 1.36f, -0.3f}, {0, 18, -100}, [&] { t.Ellipsoid({0, 0.33f, 0}, {0.13f, 0.35f, 0.02f}); });
        });
    });
    wardrobe.Add("bat_wings", Bone::Cape, [](Tailor& t) {
        t.Mirrored([&] {
            t.Move({0.06f, 1.35f, -0.28f}).Turn({0, 20, 0});
            t.Trim().Extrude({{0, 0.05f},
                              {0.48f, 0.52f},
                              {0.9f, 0.08f},
                              {0.68f, 0.1f},
                              {0.6f, -0.2f},
                              {0.42f, -0.06f},
                              {0.26f, -0.28f},
                              {0, -0.15f}},
                             0.03f);
            // The bones run along corners of the skin's outline, such as (0.48, 0.52) and (0.6,
            // -0.2), so the two lists of points must change together.
            t.Main()
                .Detail(5)
                .Tube({{0, 0.05f, 0}, {0.48f, 0.52f, 0}, {0.9f, 0.08f, 0}}, 0.035f)
                .Capsule({0.48f, 0.52f, 0}, {0.6f, -0.2f, 0}, 0.025f);
        });
    });
    wardrobe.Add("shell", Bone::Chest, [](Tailor& t) {
        // Plates from the top down, each 0.17 lower, a little further back, narrower and darker.
        // The last is at a height of 0.91 with a shade of 0.76. Their half height of 0.2 is more
        // than the step, so they overlap.
        for (const float plate : {0.0f, 1.0f, 2.0f, 3.0f})
            t.Main(1 - 0.08f * plate)
                .Ellipsoid({0, 1.42f - 0.17f * plate, -0.26f - 0.03f * plate}, {0.4f - 0.035f * plate, 0.2f, 0.27f});
    });
}
} // namespace

// The only way in from outside, since the three functions it calls are local to this code.
void StockBeasts(Wardrobe& wardrobe)
{
    StockSnouts(wardrobe);
    StockEarsAndHorns(wardrobe);
    StockTailsAndWings(wardrobe);
}
