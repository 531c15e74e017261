/*
 * Builds a single locker: a bare button holding a cabinet with the contents inside and a door in
 * front. AddLocker puts the cLocker on the button and passes it to AddInside and AddDoor, which
 * fill in its contents container, ball animation and door. From then on DoorHinge reads the
 * locker's state in each late update and turns it into an angle, which decides the door's shape
 * and whether the door's front and the contents are shown.
 */
#include "content/pages/store/LockerWidget.h"

#include "content/ui/Watcher.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "game/cMasterManager.h"
#include "store/economy/cQorStoreManager.h"
#include "store/lockers/cLocker.h"

namespace
{
constexpr Colour Paint = Palette::Orange;
constexpr Vec2 Rim{9, 9};

// Swings a door after its locker's state, and keeps the shirt in view until the door has covered it.
class DoorHinge : public Component
{
public:
    DoorHinge(cLocker& locker, GameObject& front) : m_Locker(locker), m_Front(front) {}

private:
    // Goes past 90 so that the open door ends up mirrored on the far side of its hinge, as a strip
    // about 14% of its width, since cos 98° is about -0.14. At 520 degrees a second this takes
    // about 0.19 seconds.
    static constexpr float OpenAngle = 98;
    static constexpr float Speed = 520; // degrees a second

    // Starts shut whatever the state is; if the locker is open, LateUpdate swings the door from
    // there.
    void OnEnable() override { Swing(0); }

    void LateUpdate() override
    {
        // Every state other than OPEN shuts the door. The exact comparison below relies on
        // MoveTowards returning the target itself once it is within reach.
        const float target = m_Locker->GetState() == cLocker::eState::OPEN ? OpenAngle : 0;
        if (m_Angle != target)
            Swing(MoveTowards(m_Angle, target, Speed * Time::DeltaTime()));
    }

    // Fakes the turn in two dimensions: the width follows the cosine, and the height grows by up
    // to 5% at 90 degrees, as if the edge came nearer. Past 90 the back is showing, so the front's
    // details go. The contents are hidden only at exactly 0, so they stay visible while the door
    // is closing.
    void Swing(float angle)
    {
        m_Angle = angle;
        Object().SetLocalScale({std::cos(Radians(angle)), 1 + 0.05f * std::sin(Radians(angle)), 1});
        m_Front->SetActive(angle < 90);
        m_Locker->m_LockerContentsContainer->SetActive(angle > 0);
    }

    Ref<cLocker> m_Locker;
    Ref<GameObject> m_Front;
    float m_Angle = 0;
};

void AddNameTag(Widget contents, const cLocker& locker)
{
    Text& name = contents.AddText("Team", Lettering::Body(21, White)).Sized({130, 26}).At({0, -100}).Get<Text>();
    name.m_Style.wraps = false;
    // Without a team the index is 0, so the tag carries the first character's name until a team is
    // set.
    const auto team = [&locker] {
        return locker.GetTeam() ? Hub().m_CharacterManager->GetCharacterIndexWithStoreID(locker.GetTeam()->m_StoreID)
                                : 0;
    };
    contents.Add<Watcher>(team, [&name](int index) {
        name.SetText(
            Hub().m_StoreManager()->GetItemName(Hub().m_CharacterManager->m_Characters[index].m_StoreID, false));
    });
}

void AddInside(Widget cabinet, cLocker& locker)
{
    const Widget inside = cabinet.AddPanel("Inside", Rgb(0xA9C8F5), 10).Stretched(Rim + 2.0f);
    inside.Get<Image>().m_BottomTint = Rgb(0xB8C0E8);
    inside.AddPanel("Rail", Palette::Slate, 4).Sized({LockerSize.x - 22, 7}).At(Anchor::Top, {0, -20});
    inside.AddPanel("Shelf", Palette::Night, 8).Sized({LockerSize.x - 20, 40}).At(Anchor::Bottom, {0, 19});

    const Widget contents = inside.AddGroup("Contents", {}).At({0, 18}).Hidden();
    contents.Object().SetLocalScale(Vec3(1.1f));
    AddNameTag(contents, locker);
    locker.m_LockerContentsContainer = contents.Object();
}

Clip BallJump()
{
    // A full turn ends looking as it began, and the scale returns to 1, so the jump can be
    // replayed without a visible snap.
    return Clip("Hoop_Ball_Anim", 0.5f)
        .Animate("", Channels::Scale, {{0, 1.0f}, {0.2f, 1.35f, Ease::Out}, {0.5f, 1.0f, Ease::In}})
        .Animate("", Channels::Rotation, {{0, {0, 0, 0}}, {0.5f, {0, 0, -360}, Ease::InOut}});
}

void AddDoor(Widget cabinet, cLocker& locker)
{
    const Widget door = cabinet.AddPanel("Door", Palette::Lighter(Paint, 0.15f), 10).Sized(LockerSize - Rim * 2.0f);
    door.Get<Image>().m_BottomTint = Rgb(0xFFD8B0);
    door.Get<Image>().m_Outline = {Palette::Ink, 3};
    // DoorHinge scales the door's width, and scaling works around the pivot. With the pivot on the
    // left edge the door narrows towards its hinge instead of its middle.
    door.Frame().SetPivot(Anchor::Left);
    // Places that left edge one rim inside the cabinet. The door is two rims narrower than the
    // locker, so its right edge ends one rim inside as well.
    door.At({Rim.x - LockerSize.x / 2, 0});

    // The details have a group of their own so that DoorHinge can hide them while the bare door
    // panel stays as the back.
    const Widget front = door.AddGroup("Front");
    for (const float y : {88.0f, 72.0f, 56.0f, -72.0f, -88.0f})
    {
        const Widget vent = front.AddPanel("Vent", Palette::Darker(Paint, 0.55f), 4).Sized({96, 7}).At({0, y});
        vent.Get<Image>().m_Shadow = {White.WithAlpha(0.45f), {0, -2}};
    }
    const Widget handle =
        front.AddPanel("Handle", Palette::Mist, 8).Sized({20, 58}).At(Anchor::Right, {-21, -8}).Outlined(2.5f);
    handle.AddPanel("Keyhole", Palette::Ink, 5).Sized({10, 10}).At({0, 6});
    handle.AddPanel("Slot", Palette::Ink, 2).Sized({5, 16}).At({0, -4});

    const Widget badge = front.AddPanel("Badge", Palette::Paper, 40).Sized({72, 72}).At({-8, -8}).Outlined(2.5f);
    badge.AddImage("Ball", Sprites::Ball(), 56).Outlined(2);
    locker.m_BallAnim = badge.Add<ClipPlayer>().Add(BallJump());
    door.Add<DoorHinge>(locker, front.Object());
}
} // namespace

cLocker& AddLocker(Widget parent, const std::string& name, Vec2 place)
{
    const Widget button = parent.AddBareButton(name, LockerSize).At(place);
    auto& locker = button.Add<cLocker>();
    locker.m_Door = button.Frame();

    // The locker reads its own taps; the button only shows them.
    button.Add<Watcher>([&locker] { return locker.CanBeBought(); },
                        [button](bool isForSale) { button.Get<Button>().m_Interactable = isForSale; });

    const Widget cabinet = button.Face().AddPanel("Cabinet", Palette::Darker(Paint, 0.22f), 16).Outlined(5);
    // Must come before AddDoor: DoorHinge switches m_LockerContentsContainer as soon as it is
    // enabled, and AddInside is what sets it. The order also draws the door over the contents.
    AddInside(cabinet, locker);
    AddDoor(cabinet, locker);
    return locker;
}
