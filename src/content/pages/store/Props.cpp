/*
 * Builds the store's models out of code, and the pages that show them. Each mesh helper draws its
 * shapes into a MeshBuilder, where a tint or turn carries over to the shapes after it. Show then
 * hangs the finished mesh on an object with a lit material of its own. LockIcon hands back a
 * template to be applied later, while BuildGiftBox and AddShowroom fill in their object or page at
 * once.
 */
#include "content/pages/store/Props.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/pages/cSafeRegionHelper.h"

#include <glm/ext/quaternion_common.hpp>

namespace
{
void Show(GameObject& object, SharedMesh mesh)
{
    object.AddComponent<Renderer>(std::move(mesh), std::make_shared<Material>(Shaders::Lit()));
}

// `edge` fattens it, for the dark copy that stands behind it as its outline.
void AddPadlock(MeshBuilder& lock, float edge, Colour body, Colour shackle)
{
    // The depth stays at 0.3 whatever the edge, since the outline only has to show around the
    // sides: an edge of 0.05 widens the body from 0.8 to 0.9.
    lock.Tint(body).RoundedBox({0, -0.16f, 0}, {0.8f + 2 * edge, 0.62f + 2 * edge, 0.3f}, 0.14f);
    lock.Tint(shackle).At({0, 0.24f, 0}, {-90, 0, 0}, [&] { lock.Torus({}, 0.23f, 0.075f + edge, -90, 90); });
    // The legs stand 0.23 from the middle, which is the radius of the arc, and end at its height
    // of 0.24, so the two join without a step.
    lock.Mirrored([&] { lock.Cylinder({0.23f, 0.1f, 0}, {0.23f, 0.24f, 0}, 0.075f + edge); });
}

SharedMesh MakePadlock()
{
    MeshBuilder lock;
    lock.Detail(16);
    AddPadlock(lock, 0, Palette::Gold, Palette::Mist);
    // The front looks towards negative z. The body reaches back to 0.15, and this copy starts at
    // 0.35 - 0.15 = 0.2, so it stays clear behind it.
    lock.At({0, -0.015f, 0.35f}, {}, [&] { AddPadlock(lock, 0.05f, Palette::Ink, Palette::Ink); });
    // The keyhole lies at -0.16, just before the front face at -0.15; on the face itself the two
    // surfaces would fight. The capsule below it keeps the same tint.
    lock.Tint(Palette::Ink).Disc({0, -0.1f, -0.16f}, 0.095f, {0, 0, -1});
    return lock.Capsule({0, -0.14f, -0.15f}, {0, -0.29f, -0.15f}, 0.045f).Build();
}

constexpr float RibbonWidth = 0.22f;
constexpr float RibbonRise = 0.025f;

SharedMesh MakeBox()
{
    constexpr float Width = 0.9f, Wall = 0.08f;
    // The middle of one wall. Its z is (0.08 - 0.9) / 2 = -0.41, so the outer face lies at -0.45,
    // half of Width, and the wall stands on y = 0.
    const Vec3 middle(0, GiftLidHeight / 2, (Wall - Width) / 2);
    MeshBuilder box;
    // The same wall is drawn four times, and the quarter turn at the end of each pass moves the
    // next one round. There is no bottom.
    for (int side = 0; side < 4; ++side)
    {
        box.Tint(Palette::Red).RoundedBox(middle, {Width, GiftLidHeight, Wall}, Wall / 2);
        box.Tint(Palette::Darker(Palette::Red, 0.5f));
        // It sits on the inner face and runs from 0 to 0.72, which leaves 0.06 of the plain wall
        // as a rim.
        box.Box(middle + Vec3(0, -0.03f, Wall / 2), {Width - 2 * Wall, GiftLidHeight - 0.06f, 0.01f}); // the lining
        box.Tint(Palette::Gold)
            .RoundedBox(middle - Vec3(0, 0, RibbonRise), {RibbonWidth, GiftLidHeight + RibbonRise, Wall}, 0.03f);
        box.Turn({0, 90, 0});
    }
    return box.Build();
}

SharedMesh MakeLid()
{
    // The origin is the rim of the box. The lid reaches from -0.08 to 0.14, so it overlaps the
    // walls, and at 1.02 it is wide enough to clear their ribbons, which span 0.95.
    const Vec3 middle(0, 0.03f, 0), size(1.02f, 0.22f, 1.02f), wrapped = size + RibbonRise;
    MeshBuilder lid;
    lid.Tint(Palette::Lighter(Palette::Red, 0.1f)).RoundedBox(middle, size, 0.05f);
    lid.Tint(Palette::Gold).RoundedBox(middle, {RibbonWidth, wrapped.y, wrapped.z}, 0.04f);
    lid.RoundedBox(middle, {wrapped.x, wrapped.y, RibbonWidth}, 0.04f);

    // One half of the bow. Both ends lie inside the knot, a ball of radius 0.11 around y = 0.22,
    // which hides them.
    const std::vector<Vec3> loop = MeshBuilder::Spline(
        {{0, 0.2f, 0}, {0.14f, 0.4f, 0}, {0.32f, 0.47f, 0}, {0.41f, 0.34f, 0}, {0.28f, 0.22f, 0}, {0, 0.18f, 0}});
    // The knot comes before the scaling and stays round; the loops come after it, and their tube
    // is stretched into a broad band.
    lid.Detail(16).Sphere({0, 0.22f, 0}, 0.11f).Turn({0, -30, 0}).Scale({1, 1, 2});
    return lid.Mirrored([&] { lid.Tube(loop, 0.055f); }).Build();
}

Widget AddOval(Widget parent, Colour colour, float width, float y)
{
    const Widget oval = parent.AddPanel("Oval", colour, width).Sized(Vec2(width)).At({0, y});
    // Squashing a square panel gives the view from the side: a width of 300 becomes a height of
    // 72.
    oval.Object().SetLocalScale({1, 0.24f, 1});
    return oval;
}

// It keeps to the safe area, as the model on it does; the floor runs on under any cut-out.
void AddStage(Widget backdrop, float y, Colour colour)
{
    constexpr float Overhang = 200;
    const Widget parent = backdrop.AddGroup("Stage");
    parent.Add<cSafeRegionHelper>();

    const Widget floor = parent.AddPanel("Floor", Palette::Darker(colour, 0.4f));
    floor.Frame().SetAnchors({0, 0}, {1, 0.5f});
    floor.Frame().SetPivot(Anchor::Bottom);
    // The floor spans the lower half of its parent and goes 200 beyond it at both sides. The 200
    // in its height is used up by the move down below, so its upper edge ends 70 above `y`.
    floor.Frame().SetSizeDelta({2 * Overhang, y + 70 + Overhang});
    floor.At({0, -Overhang});
    floor.Get<Image>().m_BottomTint = Rgb(0x5860A0);
    floor.Get<Image>().m_Outline = {Palette::Lighter(colour, 0.45f), 5};

    // From back to front: the shadow on the floor, the side of the stage, its gold rim, the paper
    // top, and the shadow under the model. A new oval must go in at its own depth.
    AddOval(parent, Palette::Ink.WithAlpha(0.35f), 390, y - 24);
    AddOval(parent, Palette::Darker(Palette::Gold), 340, y - 18);
    AddOval(parent, Palette::Gold, 340, y);
    AddOval(parent, Palette::Paper, 300, y + 1);
    AddOval(parent, Palette::Ink.WithAlpha(0.16f), 190, y + 1);
}
} // namespace

ObjectTemplate LockIcon(Vec3 parentAngles, Vec3 offset)
{
    // For a unit quaternion the conjugate is the inverse, so this cancels the turn of the parent.
    const Quat facing = glm::conjugate(FromEuler(parentAngles));
    // The mesh is built once here, and every lock made from the template shares it.
    return [facing, offset, mesh = MakePadlock()](GameObject& lock) {
        lock.SetLocalRotation(facing);
        // The offset goes on a child, inside the rotation that was just undone, and so is not
        // tilted with the parent.
        Show(lock.AddChild("Padlock", offset), mesh);
    };
}

void BuildGiftBox(GameObject& box)
{
    Show(box, MakeBox());
    Show(box.AddChild("Lid", {0, GiftLidHeight, 0}), MakeLid());
}

Page AddShowroom(Interface& ui, cPage::ePage id, Colour colour, std::optional<float> stageHeight)
{
    const Page page = ui.AddPage(id);
    const Widget backdrop = page.AddBackdrop(colour);
    // This asks whether a height was given, so a height of 0 still gets a stage.
    if (stageHeight)
        AddStage(backdrop, *stageHeight, colour);

    // The clips find their target by name, so the middle must not be renamed after this.
    const std::string middle = page.Middle().Object().m_Name;
    Clip &entrance = *page.Entrance().m_Clip, &exit = *page.Exit().m_Clip;
    // The last keys take the length of the page's own clips, so the scaling ends together with the
    // rest of each transition.
    entrance.Animate(middle, Channels::Scale, {{0.04f, 0.05f}, {entrance.m_Length, 1.0f, Ease::OutBack}});
    exit.Animate(middle, Channels::Scale, {{0, 1.0f}, {exit.m_Length, 0.05f, Ease::Linear}});
    return page;
}
