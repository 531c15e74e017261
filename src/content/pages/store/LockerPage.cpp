/*
 * Builds the locker game's page: six lockers that show their contents, shuffle and are then opened
 * with keys. BuildLockerPage creates the cLockerManager, and the helpers fill its fields with
 * lockers, keys, texts, buttons and an animator whose clips address the lockers by name. Watchers
 * read the manager's state to update the commentary and to block the way out. The order of the
 * calls matters, since AddKeys walks the list that AddLockers fills, and later widgets are drawn
 * over earlier ones.
 */
#include "content/effects/InterfaceEffects.h"
#include "content/pages/Pages.h"
#include "content/pages/store/LockerWidget.h"
#include "content/pages/store/Props.h"
#include "content/ui/KeyDisplay.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "content/ui/Watcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Terms.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"
#include "store/lockers/LockerParts.h"
#include "store/lockers/cLockerManager.h"
#include "store/widgets/cKeyDisplay.h"

#include <array>

using enum cButton::eButton;

namespace
{
// PlaceOf lays out two rows of three and every row of Moves has six entries, so this cannot change
// without changing both.
constexpr int LockerCount = 6;
constexpr float ShuffleLength = 2;

// On the result of a win. A new character sends the page away in the frame in which the last door starts to open, so
// this keeps it for a moment; only a page that stays needs its button.
class LingerOverWin : public Component
{
public:
    LingerOverWin(const Page& page, GameObject& button) : m_Animator(page.GetAnimator()), m_Button(button)
    {
        // The unlock page stays invisible for WinningShirtTime, so lingering 0.2 seconds longer
        // keeps the opened locker in view until that page has begun to appear.
        m_Animator->AddState("Linger", Clip("Linger", WinningShirtTime + 0.2f)).On("Linger").Then("Off");
    }

private:
    // The result is built hidden, so this runs when the manager shows it. The choice is made only
    // at that moment: the switch to the unlock page must already have taken effect, or the page
    // would neither linger nor hide its button.
    void OnEnable() override
    {
        const bool isLeaving = Hub().m_UIMAnager->IsPageActive(cPage::ePage::SHARE_CHARACTER_UNLOCK);
        m_Button->SetActive(!isLeaving);
        if (isLeaving)
            m_Animator->SetTrigger("Linger");
    }

    Ref<Animator> m_Animator;
    Ref<GameObject> m_Button;
};

std::string NameOf(int locker)
{
    return "Locker" + std::to_string(locker);
}

// Slots run from left to right, with 0 to 2 in the upper row. Slot 5 gives the factors (5 % 3 - 1,
// -0.5) = (1, -0.5): one locker and its gap of 26 to the right, and half of that down. The whole
// grid is then raised by 20.
Vec2 PlaceOf(int slot)
{
    return Vec2(slot % 3 - 1, slot < 3 ? 0.5f : -0.5f) * (LockerSize + 26.0f) + Vec2(0, 20);
}

Clip Resting()
{
    Clip clip("Resting", 0.1f);
    for (int locker = 0; locker < LockerCount; ++locker)
    {
        // All three channels are written although nothing moves, so that no pose from another clip
        // remains.
        clip.Animate(NameOf(locker), Channels::AnchoredPosition, {{0, PlaceOf(locker)}});
        clip.Animate(NameOf(locker), Channels::Rotation, {{0, {0, 0, 0}}});
        clip.Animate(NameOf(locker), Channels::Scale, {{0, 1.0f}});
    }
    return clip;
}

// Only a show: every locker ends where it began, and the shirts are dealt again afterwards.
Clip Shuffling()
{
    // Where each locker stands after each move.
    constexpr std::array<int, LockerCount> Moves[] = {{1, 2, 5, 0, 3, 4}, {4, 0, 3, 2, 5, 1}, {2, 4, 1, 3, 0, 5},
                                                      {5, 3, 0, 4, 1, 2}, {3, 5, 4, 1, 2, 0}, {0, 1, 2, 3, 4, 5}};
    // Six moves share 2 seconds, a third of a second each. Every row must hold each slot from 0 to
    // 5 once, or two lockers would land on one place, and the last row must send each locker home.
    // Locker 0, for example, goes through slots 1, 4, 2, 5, 3 and back to 0.
    constexpr float MoveTime = ShuffleLength / std::size(Moves);

    Clip clip("Shuffling", ShuffleLength);
    for (int locker = 0; locker < LockerCount; ++locker)
    {
        std::vector<Keyframe> places{{0, PlaceOf(locker)}}, leans{{0, {0, 0, 0}}}, sizes{{0, 1.0f}};
        for (const auto& move : Moves)
        {
            // A copy, not a reference: the push_back below may reallocate the vector, and from is
            // still read after it.
            const Keyframe from = places.back();
            const Vec2 to = PlaceOf(move[locker]);
            places.push_back({from.time + MoveTime, to, Ease::InOut});
            // Leans into the direction of travel, most of all halfway through a move. Going 200
            // units to the right gives -200 / 40 = -5 degrees, and a purely vertical move gives 0.
            leans.push_back({from.time + MoveTime / 2, {0, 0, (from.value.x - to.x) / 40}});
            sizes.push_back({from.time + MoveTime / 2, 0.8f});
            sizes.push_back({from.time + MoveTime, 0.92f});
        }
        leans.push_back({ShuffleLength, {0, 0, 0}});
        // Between moves a locker grows back only to 0.92. The last key is raised to 1 so that the
        // shuffle ends at the size that Resting uses.
        sizes.back().value = 1.0f;
        clip.Animate(NameOf(locker), Channels::AnchoredPosition, places);
        clip.Animate(NameOf(locker), Channels::Rotation, leans);
        clip.Animate(NameOf(locker), Channels::Scale, sizes);
    }
    // The event is raised on the object that holds the animator, which is why AddLockers puts
    // cShuffleEndedAnimTrigger there as well.
    return clip.At(ShuffleLength, "LockerShuffleAnimEnded");
}

// They shake their heads.
Clip Losing()
{
    Clip clip("Losing", 0.6f);
    for (int locker = 0; locker < LockerCount; ++locker)
        clip.Animate(NameOf(locker), Channels::Rotation,
                     {{0, {0, 0, 0}}, {0.1f, {0, 0, 6}}, {0.24f, {0, 0, -5}}, {0.38f, {0, 0, 3}}, {0.6f, {0, 0, 0}}});
    return clip;
}

void AddLockers(Widget parent, cLockerManager& game)
{
    const Widget lockers = parent.AddGroup("Lockers");
    for (int index = 0; index < LockerCount; ++index)
        game.m_Lockers.push_back(AddLocker(lockers, NameOf(index), PlaceOf(index)));
    // A second loop, so that the effects come after all six lockers and are drawn over every one
    // of them. The spots do not travel with the lockers, which works because each shuffle ends
    // with the lockers back home.
    for (int index = 0; index < LockerCount; ++index)
    {
        GameObject& spot = lockers.AddGroup("Effects", {}).At(PlaceOf(index)).Object();
        game.m_Lockers[index]->m_OpenEffect = AddLockerBurst(spot);
        game.m_Lockers[index]->m_HeadEffect = AddLockerGlimmer(spot);
    }

    lockers.Add<cShuffleEndedAnimTrigger>().m_LockerManager = game;
    game.m_Animator = lockers.Add<Animator>();
    game.m_Animator->AddState("Resting", Resting());
    game.m_Animator->AddState("Shuffling", Shuffling()).On("Shuffle");
    game.m_Animator->AddState("Losing", Losing()).On("LockerLost");
}

void AddKeys(const Page& page, cLockerManager& game)
{
    const Widget display = AddKeyDisplay(page.Middle()).At({0, 386});
    game.m_KeyStartPositions = display.Get<cKeyDisplay>().m_KeyIcons;
    game.m_NumLockers =
        page.Middle().AddText("KeyLine", Lettering::Body(30, White)).Sized({520, 38}).At({0, 318}).Get<Text>();
    // Needs m_Lockers to be filled already. Each locker gets a hidden key of its own, parented to
    // the page's middle and not to the locker, so that it can cross the page and be drawn above
    // the doors.
    for (cLocker* locker : game.m_Lockers)
    {
        locker->m_KeyIcon = Motions::Spin(AddKey(page.Middle(), 76), 0.4f).Hidden().Object();
        locker->m_KeySpeed = 0.4f;
    }
}

// Relies on the order of the enum: everything before BEFORE_SHUFFLE is the preview, everything
// from there up to PLAYER_CHOICE is the shuffle, and the rest is the pick. RESULTS gets a text
// too, but the line is hidden then.
const char* CommentaryOn(cLockerManager::eState state)
{
    using enum cLockerManager::eState;
    if (state < BEFORE_SHUFFLE)
        return "In Game UI/LockerPreview";
    return state < PLAYER_CHOICE ? "In Game UI/LockerShuffle" : "In Game UI/LockerPick";
}

void AddCommentary(Widget area, const cLockerManager& game)
{
    const Widget line = Motions::Pulse(area.AddText("Commentary", Lettering::Headline(46)).Sized({560, 60}), 0.04f);
    // The watcher sits on the area and not on the line, because it switches the line off for the
    // results and has to bring it back for another round.
    area.Add<Watcher>([&game] { return static_cast<int>(game.GetState()); },
                      [line, &game](int) {
                          line.Get<Text>().SetText(Terms::Get(CommentaryOn(game.GetState())));
                          line.Object().SetActive(game.GetState() != cLockerManager::eState::RESULTS);
                      });
}

Widget AddResult(Widget area, const char* name)
{
    return Motions::PopIn(area.AddGroup(name).Hidden());
}

Widget AddMessage(Widget result, std::string_view term)
{
    return result.AddLabel(term, Lettering::Body(34, White)).Sized({580, 44}).At({0, 62});
}

// The result's one way on, which Space and Enter press as the page's back button does; not beside a rewarded advert.
Widget AddContinueButton(Widget result)
{
    return result.AddButton(LOCKER_SCREEN_LEAVE, "UI/KeepGoing", Style::Primary).At({0, -36}).AnswersGoOnKey();
}

void AddResults(const Page& page, Widget area, cLockerManager& game)
{
    const Widget success = AddResult(area, "Success");
    game.m_SuccessObject = success.Object();
    game.m_SuccessText = AddMessage(success, "").Get<Text>();
    success.Add<LingerOverWin>(page, AddContinueButton(success).Object());

    const Widget failed = AddResult(area, "Failed");
    game.m_FailedObject = failed.Object();
    game.m_TextBanner = AddMessage(failed, "In Game UI/LockerEarnKeys").Object();
    game.m_ContinueText = AddContinueButton(failed).Object();
    // The video button at 52 overlaps the message at 62, and the "no thanks" button at -60
    // overlaps the continue button at -36. They are two alternative sets, message with continue or
    // video with refusal, and the manager holds each part so that it can show one set at a time.
    const Widget video =
        failed.AddButton(ButtonId::Clicking("WatchVideo"), "In Game UI/LockerOneMoreKey", Style::Video, Icon::Video);
    game.m_VideoWatchButton =
        Motions::Pulse(video.At({0, 52}), 0.04f).OnClick(game, &cLockerManager::AttemptToWatchVideo).Object();
    game.m_NoThanksText =
        failed.AddButton(LOCKER_SCREEN_LEAVE, "UI/NoThanks", Style::Quiet, Icon::None, {320, 76}).At({0, -60}).Object();

    const Widget failedAgain = AddResult(area, "FailedAgain");
    game.m_FailedAgain = failedAgain.Object();
    AddMessage(failedAgain, "In Game UI/LockerLoseAgain");
    AddContinueButton(failedAgain);
}

// Not while a key is on its way: the player would lose the door that it paid for.
void AddWayOut(const Page& page, const cLockerManager& game)
{
    const Widget back = page.AddBackButton(LOCKER_SCREEN_LEAVE);
    back.Add<Watcher>([&game] { return game.IsPaidDoorStillShut(); },
                      [back](bool mustStay) {
                          // The button's clicks and its response to the back key are switched
                          // separately; with only one of them off, the other would still leave the
                          // page.
                          back.Get<Button>().SetEnabled(!mustStay);
                          back.Get<cButton>().m_RespondToBackButton = !mustStay;
                      });
}
} // namespace

void BuildLockerPage(Interface& ui)
{
    const Page page = AddShowroom(ui, cPage::ePage::LOCKER_SCREEN, Palette::Darker(Palette::Blue, 0.25f));
    auto& game = page.Add<cLockerManager>();
    game.m_ShowContentsTime = 2.6f;
    game.m_CloseDoorsTime = 1.2f;
    game.m_BeforeShuffleTime = 0.3f;
    game.m_ShuffleTime = ShuffleLength + 0.2f; // the clip ends it, with every locker back in its place

    AddLockers(page.Middle(), game);
    AddKeys(page, game);
    game.m_TitleText = page.Top().AddRibbon("", {384, 88}).At(Anchor::Top, {0, -72}).Get<Text>();
    AddWayOut(page, game);

    const Widget area = page.Middle().AddGroup("Outcome", {600, 220}).At({0, -400});
    AddCommentary(area, game);
    AddResults(page, area, game);
}
