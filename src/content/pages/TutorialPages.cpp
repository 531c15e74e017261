/*
 * Builds the tutorial pages from a few shared parts: an advice card, a looping hand that taps, and
 * hints that a controller steers. The pages for passing and for defenders use the side hint, whose
 * hand and shade follow the action, while the shooting and locker pages put the hand on a fixed
 * spot. Clips find the pieces they move by name, so names and clips must change together.
 */
#include "content/pages/Pages.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "engine/animation/ClipPlayer.h"
#include "game/tutorials/TutorialHints.h"

using enum cPage::ePage;

namespace
{
Widget AddAdvice(const Page& page, std::string_view titleTerm, std::string_view bodyTerm, Colour colour)
{
    const Widget card = page.Middle().AddCard("Advice", {560, 132});
    // The ribbon hangs over the top edge and reaches 29 into the card. The body text starts 44
    // below that edge, which keeps the two apart.
    card.AddLabel(bodyTerm, Lettering::Body(30)).Sized({510, 72}).At({0, -14});
    card.AddRibbon(titleTerm, {330, 66}, colour).At(Anchor::Top, {0, 4});
    return card;
}

// Its own origin is the spot that it taps.
Widget AddTappingHand(Widget parent)
{
    const Widget spot = parent.AddGroup("Finger", {});
    spot.AddPanel("Ripple", White, 70).Sized({140, 140});
    // With the pivot at the finger tip, turning and scaling leave the tip in place, and position 0
    // means that it touches the spot.
    spot.AddImage("Hand", Sprites::Hand(), 160).Outlined(6).Turned(14).Frame().SetPivot(Sprites::FingerTip);
    spot.AddLabel("UI/TutorialTap", Lettering::Headline(46)).Sized({130, 56}).At({-76, -104});

    const Vec2 raised(14, -30);
    // The hand comes down by 0.22, rests until 0.36 and is up again at 0.7. The ripple grows from
    // the moment of contact and is transparent by 0.75, before the loop sets its size back to
    // nothing, so the jump is not seen.
    Clip tap("Tap", 0.8f);
    tap.Animate("Hand", Channels::AnchoredPosition,
                {{0, raised}, {0.22f, {0, 0}, Ease::In}, {0.36f, {0, 0}}, {0.7f, raised}});
    tap.Animate("Hand", Channels::Scale, {{0, 1.0f}, {0.22f, 0.88f, Ease::In}, {0.36f, 0.88f}, {0.7f, 1.0f}});
    tap.Animate("Ripple", Channels::Scale, {{0.22f, 0.0f}, {0.7f, 1.0f, Ease::Out}});
    tap.Animate("Ripple", Channels::GraphicColour, {{0.3f, White.WithAlpha(0.85f)}, {0.75f, Transparent}});
    return Motions::Play(spot, tap.Looping());
}

// Points at the team-mate's feet, and shades the other half of the screen.
void AddSideHint(const Page& page, float darkness)
{
    auto& hint = page.Add<cTutorialTapController>();
    hint.m_LeftPos = page.AddGroup("LeftHalf", {}).At({0.25f, 0.5f}, {}).Frame();
    hint.m_RightPos = page.AddGroup("RightHalf", {}).At({0.75f, 0.5f}, {}).Frame();
    hint.m_Background = page.AddPanel("Shade", Palette::Shade.WithAlpha(darkness)).Frame();
    // Half a screen wide, so that with its centre on one of the two marks it covers exactly one
    // half: at 0.75 it reaches from 0.5 to 1.
    hint.m_Background->SetAnchors({0.25f, 0}, {0.75f, 1});
    hint.m_Finger = AddTappingHand(page).At({0.5f, 0.6f}, {}).Frame();
}

Clip Swipe(std::string name, float reach)
{
    // The sign of the reach gives the direction: 130 moves the finger from -130 to 130, and -130
    // moves it the other way.
    return Clip(std::move(name), 1.1f)
        .Animate("Finger", Channels::AnchoredPosition, {{0.2f, {-reach, 0}}, {0.9f, {reach, 0}, Ease::InOut}})
        .Looping();
}

// Passes are tapped, not swiped, so it stays hidden.
void AddSwipeHint(const Page& page)
{
    const Widget area = page.AddGroup("SwipeHint", {}).At({0.5f, 0.2f}, {}).Hidden();
    auto& hint = area.Add<cSwipeTutorialController>();
    hint.m_ArrowLeft = area.AddIcon(Icon::Left, 110).At({-220, 0}).Get<Image>();
    hint.m_ArrowRight = area.AddIcon(Icon::Right, 110).At({220, 0}).Get<Image>();
    hint.m_FingerImage = area.AddImage("Finger", Sprites::Hand(), 160).Get<Image>();
    // Zero at both ends, so the finger has faded out before the clip jumps back to its start.
    hint.m_FingerAlphaCurve = {{0, 0.0f}, {0.2f, 1.0f}, {0.8f, 1.0f}, {1, 0.0f}};
    hint.m_FingerAnimation =
        area.Add<ClipPlayer>().Add(Swipe("Tutorial_Swipe_Right", 130)).Add(Swipe("Tutorial_Swipe_Left", -130));
}
} // namespace

void BuildMoveTutorialPage(Interface& ui)
{
    const Page page = ui.AddPage(TUTORIAL_MOVE);
    AddSwipeHint(page);
    AddSideHint(page, 0.45f);
    // Added after the side hint, so the card is drawn over the shade and stays readable on either
    // side.
    AddAdvice(page, "UI/TutorialPassTitle", "UI/TutorialPassBody", Palette::Blue).At({0.5f, 0.365f}, {});
}

void BuildDefenderTutorialPage(Interface& ui)
{
    const Page page = ui.AddPage(TUTORIAL_DEFENDER);
    AddSideHint(page, 0.22f); // the defender may be in the shaded half
    // Everything lower down belongs to the defender and the carrier.
    AddAdvice(page, "UI/TutorialDefenderTitle", "UI/TutorialDefenderBody", Palette::Red).At(Anchor::Top, {0, -266});
}

void BuildShootingTutorialPage(Interface& ui)
{
    const Page page = ui.AddPage(TUTORIAL_SHOOTING);
    AddAdvice(page, "UI/TutorialShotTitle", "UI/TutorialShotBody", Palette::Orange).At(Anchor::Top, {0, -200});
    AddTappingHand(page).At(Anchor::Bottom, {196, 420});
}

void BuildLockersTutorialPage(Interface& ui)
{
    const Page page = ui.AddPage(TUTORIAL_LOCKERS);
    AddAdvice(page, "UI/TutorialLockersTitle", "UI/TutorialLockersBody", Palette::Purple).At({0, -410});
    // The finger tip lands 300 above the middle of the advice card, which leaves the target
    // uncovered.
    AddTappingHand(page).At({0, -110});
}
