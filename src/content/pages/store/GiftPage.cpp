/*
 * Builds the free gift page: a box that fidgets until it is opened, keys that rise out of it, and
 * the buttons that follow. BuildFreeGiftPage adds the screen component first, and AddGift then
 * fills in its key display, keys and animator. Two clips share the same objects, Waiting on the
 * "CloseBox" trigger and Opening on "OpenBox", so each has to set whatever the other may have left
 * changed. Opening ends with an event, after which the screen can deal with the reward.
 */
#include "content/effects/InterfaceEffects.h"
#include "content/pages/Pages.h"
#include "content/pages/store/Props.h"
#include "content/ui/KeyDisplay.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "engine/particles/ParticleSystem.h"
#include "store/gifts/cFreeGiftManager.h"
#include "store/gifts/cFreeGiftScreen.h"
#include "store/widgets/cKeyDisplay.h"

#include <fmt/core.h>

namespace
{
constexpr float StageHeight = -110;
constexpr float PopTime = 0.4f; // into the opening, when the lid comes off

// The clip finds the keys by name, so Opening and AddGift must both take the names from here.
// Index 0 gives "Key0".
std::string KeyName(int index)
{
    return fmt::format("Key{}", index);
}

// Now and then something inside tries to get out.
Clip Waiting()
{
    const Vec3 shut(0, GiftLidHeight, 0);
    Clip clip("Waiting", 1.6f);
    // Each loop of 1.6 seconds rests first, then jumps between 0.7 and 1.14 with its peak of 34
    // units at 0.92. The scale track squashes the box just before take-off and again just after
    // landing.
    clip.Animate("Hop", Channels::AnchoredPosition,
                 {{0.7f, {0, 0}}, {0.92f, {0, 34}, Ease::Out}, {1.14f, {0, 0}, Ease::In}});
    clip.Animate("Hop", Channels::Scale,
                 {{0.5f, 1.0f},
                  {0.68f, {1.08f, 0.88f, 1}},
                  {0.82f, {0.96f, 1.06f, 1}},
                  {1.12f, 1.0f},
                  {1.2f, {1.06f, 0.92f, 1}},
                  {1.4f, 1.0f}});
    clip.Animate("Hop", Channels::Rotation,
                 {{0.7f, {0, 0, 0}}, {0.86f, {0, 0, 5}}, {1.02f, {0, 0, -4}}, {1.14f, {0, 0, 0}}});
    // The lid peaks at 1.02, a tenth of a second after the box does, so it seems to be thrown up
    // by the jump.
    clip.Animate("Lid", Channels::Position, {{0.85f, shut}, {1.02f, shut + Vec3(0, 0.07f, 0)}, {1.2f, shut, Ease::In}});
    // These single-key tracks do not move anything during the wait. They undo Opening, which
    // leaves the lid turned and shrunk to nothing and the glow and burst switched on.
    clip.Animate("Lid", Channels::Rotation, {{0, {0, 0, 0}}});
    clip.Animate("Lid", Channels::Scale, {{0, 1.0f}});
    clip.Animate("Glow", Channels::Active, {{0, 0.0f}});
    clip.Animate("Burst", Channels::Active, {{0, 0.0f}});
    return clip.Looping();
}

// The keys rise as one, because how many there are is only decided when the clip has ended.
Clip Opening()
{
    constexpr float Length = 1.15f;
    Clip clip("OpenBox", Length);
    // The box may be tapped in the middle of a hop, so its position is brought back to the ground
    // here.
    clip.Animate("Hop", Channels::AnchoredPosition, {{0, {0, 0}}});
    // Squashed most at 0.34 and stretched most at 0.46, on either side of PopTime, so the lid
    // leaves while the box springs up.
    clip.Animate("Hop", Channels::Scale,
                 {{0, 1.0f},
                  {PopTime - 0.06f, {1.18f, 0.74f, 1}},
                  {PopTime + 0.06f, {0.92f, 1.14f, 1}},
                  {0.8f, 1.0f, Ease::OutBack}});
    clip.Animate("Hop", Channels::Rotation,
                 {{0, {0, 0, 0}}, {0.1f, {0, 0, 5}}, {0.2f, {0, 0, -5}}, {0.3f, {0, 0, 4}}, {PopTime, {0, 0, 0}}});
    clip.Animate("Lid", Channels::Position, {{PopTime, {0, GiftLidHeight, 0}}, {0.9f, {1, 2.3f, 0.6f}, Ease::Out}});
    clip.Animate("Lid", Channels::Rotation, {{PopTime, {0, 0, 0}}, {0.9f, {30, 0, -110}, Ease::Out}});
    clip.Animate("Lid", Channels::Scale, {{0.6f, 1.0f}, {0.9f, 0.0f, Ease::In}});
    clip.Animate("Glow", Channels::Scale, {{PopTime, 0.0f}, {0.8f, 1.0f, Ease::OutBack}});
    // Step keeps both effects off until PopTime and then switches them on at once. Their particle
    // systems play on enable, so this is also what starts the sparkle and the burst.
    for (const char* effect : {"Glow", "Burst"})
        clip.Animate(effect, Channels::Active, {{0, 0.0f}, {PopTime, 1.0f, Ease::Step}});
    for (int key = 0; key < cFreeGiftManager::FullKeys; ++key)
    {
        clip.Animate(KeyName(key), Channels::AnchoredPosition, {{PopTime, {0, 190}}, {0.85f, {0, 330}, Ease::OutBack}});
        clip.Animate(KeyName(key), Channels::Scale, {{PopTime, 0.0f}, {0.85f, 1.0f, Ease::OutBack}});
    }
    // The event comes at 1.15 seconds, after the last movement has ended at 0.9, so the keys have
    // settled by the time it is raised.
    return clip.At(Length, "AnimationComplete");
}

void AddGiftBox(Widget gift)
{
    // The disc hides behind the box; what shows is its blurred shadow.
    const Widget glow = gift.AddGroup("Glow", {}).At({0, 90});
    const Widget light = glow.AddPanel("Light", Palette::Lighter(Palette::Gold, 0.6f), 100).Sized({190, 190});
    light.Get<Image>().m_Shadow = {light.Get<Image>().m_Colour, {0, 120}, 170};
    AddPrizeSparkle(glow.AddGroup("Sparkle", {}).At({0, 210}).Object()).m_PlayOnEnable = true;

    // The clips write position, rotation and scale on "Hop", so the fixed tilt, the scale of 220
    // and the box's quarter view need objects of their own below it. Set on "Hop" itself, they
    // would be overwritten.
    GameObject& tilt = gift.AddGroup("Hop", {}).Object().AddChild("Tilt");
    tilt.SetLocalEuler({-16, 0, 0});
    tilt.SetLocalScale(Vec3(220));
    GameObject& box = tilt.AddChild("Box");
    box.SetLocalEuler({0, 30, 0});
    BuildGiftBox(box);

    // Hidden from the start, because a visible burst would play as soon as the page is enabled
    // instead of when the lid comes off.
    AddLockerBurst(gift.AddGroup("Burst", {}).At({0, 190}).Hidden().Object()).m_PlayOnEnable = true;
}

// The key display comes before the keys, so that they land on top of it.
void AddGift(Widget parent, cFreeGiftScreen& screen)
{
    const Widget gift = parent.AddGroup("Gift", {}).At({0, StageHeight});
    AddGiftBox(gift);

    const Widget display = AddKeyDisplay(gift.AddGroup("Pocket", {}).At({0, 480}));
    display.Object().Parent()->SetLocalScale(Vec3(1.4f));
    screen.m_KeyDisplay = display.Get<cKeyDisplay>();
    for (int index = 0; index < cFreeGiftManager::FullKeys; ++index)
    {
        // The keys are direct children of the gift, which holds the animator, and are added in
        // index order, so m_Keys[i] is the object that the clip calls KeyName(i).
        const Widget key = gift.AddGroup(KeyName(index), {});
        AddKey(key, 110);
        screen.m_Keys.push_back(key.Object());
    }

    gift.Add<cGiftAnimationTrigger>().m_FreeGiftScreen = screen;
    screen.m_Animator = gift.Add<Animator>();
    screen.m_Animator->AddState("Waiting", Waiting()).On("CloseBox");
    screen.m_Animator->AddState("Opening", Opening()).On("OpenBox");
}
} // namespace

void BuildFreeGiftPage(Interface& ui)
{
    const Page page = AddShowroom(ui, cPage::ePage::FREE_GIFT_SCREEN, Palette::Purple, StageHeight);
    auto& screen = page.Add<cFreeGiftScreen>();
    AddGift(page.Middle(), screen);
    page.AddHeading("UI/GiftTitle");

    const Widget message = page.Middle().AddGroup("Message", {560, 76}).At({0, -246});
    // The prompt and the reward text share one group and therefore one place on the screen; shown
    // together they would overlap.
    screen.m_TapToOpen = Motions::Pulse(message.AddLabel("UI/GiftTapToOpen", Lettering::Headline(64))).Object();
    screen.m_RewardText = message.AddText("Reward", Lettering::Headline(64, Palette::Gold)).Get<Text>();

    const Widget buttons = page.Bottom().AddColumn("Buttons", 420, 22).At(Anchor::Bottom, {0, 152});
    const Widget video =
        buttons.AddButton(ButtonId::Clicking("WatchVideo"), "UI/GiftFillKeys", Style::Video, Icon::Video);
    const Widget next = buttons.AddButton(cButton::eButton::FREE_GIFT_LEAVE, "UI/KeepGoing", Style::Primary);
    screen.m_RewardVideoButton = Motions::PopIn(video).OnClick(screen, &cFreeGiftScreen::AttemptToWatchVideo).Object();
    // Only this button answers the keys, so a key press leaves the page and cannot start a video.
    screen.m_NextButton = Motions::PopIn(next).AnswersBackKey().AnswersGoOnKey().Object();
}
