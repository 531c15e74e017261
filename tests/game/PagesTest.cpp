/*
 * Exercises the page system through a simulated player: showing and hiding, locked buttons, taps
 * near the edge, safe regions and the keys that press a page's button. The helpers between the
 * tests bring the game to a given page and build on one another, as winning a player goes through
 * the gift and the lockers. Presses records the clicks that buttons receive, so that a key's
 * effect can be compared by name. Most checks wait for a page to settle first, because its buttons
 * are locked while it moves.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cTapToPlay.h"
#include "game/pages/cSafeRegionHelper.h"
#include "game/pages/cUIManager.h"
#include "game/results/ResultsScreens.h"
#include "game/screens/HudTexts.h"
#include "game/screens/SettingsWidgets.h"
#include "run/tuning/cDifficultyManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "store/gifts/cFreeGiftManager.h"
#include "support/GameTest.h"

using Pages = GameTest;
using ePage = cPage::ePage;

TEST_F(Pages, APageCountsItsShowingsAndCanTurnRoundWhileItLeaves)
{
    Player& player = LaunchToTitle();
    cUIManager& pages = *Hub().m_UIMAnager;
    pages.ShowPage(ePage::CREDITS_SCREEN);
    // Asking for a page that is already on its way adds nothing to its count. The showing after
    // HidePage does, which makes the two expected at the end.
    pages.ShowPage(ePage::CREDITS_SCREEN);
    player.Step(2);
    EXPECT_FALSE(Look().FindButton("CREDITS_SCREEN_LEAVE")) << "locked until it has arrived";

    pages.HidePage(ePage::CREDITS_SCREEN);
    player.Step();
    // A page that is leaving still counts as active until its transition is over, and in that span
    // ShowPage can turn it round.
    EXPECT_TRUE(pages.IsPageActive(ePage::CREDITS_SCREEN) && pages.IsTransitioning());
    pages.ShowPage(ePage::CREDITS_SCREEN);
    player.Settle();
    EXPECT_EQ(pages.GetPageShownCount(ePage::CREDITS_SCREEN), 2);
    EXPECT_TRUE(Look().FindButton("CREDITS_SCREEN_LEAVE"));
}

TEST_F(Pages, TheBackKeyDoesNotPressAButtonThatATransitionHasLocked)
{
    Player& player = LaunchToTitle();
    player.StartRun();
    player.FailRun();
    // The first press restarts the run, and the later ones meet a button that the transition has
    // locked. A second retry in the statistics, or a quit, would show that one of them got
    // through.
    for (int press = 0; press < 3; ++press)
        player.PressKey(Key::Back);

    using Record = cSaveDataComponent_Player;
    EXPECT_EQ(Hub().m_PlayerSave()->GetStatAsInt(Record::eStats::RETRIES, Record::eStatType::RUN_STAT), 1);
    EXPECT_FALSE(player.HasQuit());
}

TEST_F(Pages, ATapAtTheScreensEdgeOrOnAPopupStartsNoRun)
{
    m_ScreenSize = {1080, 1920};
    Player& player = LaunchToTitle();
    const cTapToPlay bare;
    const struct
    {
        // On a screen 1920 high, a strip of 120 pixels at either end starts nothing: 119 is inside
        // the lower strip and 120 is outside it, 1799 is the last that plays, and 1800, which is
        // 1920 - 120, is refused.
        float y;
        bool plays;
    } cases[] = {{119, false}, {120, true}, {1799, true}, {1800, false}};
    for (const auto& c : cases)
        EXPECT_EQ(bare.TappedToPlay({540, c.y}), c.plays) << c.y;

    for (const ePage popup :
         {ePage::SETTINGS_SCREEN, ePage::CREDITS_SCREEN, ePage::QUALITY_SCREEN, ePage::DEBUG_MENU_SCREEN})
    {
        Hub().m_UIMAnager->ShowPage(popup);
        player.Settle();
        // By its height, 960, this tap lies well within the band that plays, so it is the open
        // popup that has to keep the run from starting.
        player.Tap({5, 960});
        Hub().m_UIMAnager->HidePage(popup);
        player.Settle();
        EXPECT_EQ(Look().game, "TITLE_SCREEN_MENU") << int(popup);
    }
}

TEST_F(Pages, SafeRegionsFollowTheCutOutWithoutDrifting)
{
    m_ScreenSize = {1280, 2272}; // two pixels to a unit
    Player& player = LaunchToTitle();
    const auto add = [](cSafeRegionHelper::eHelperType type) -> RectTransform& {
        GameObject& object = Scene::Find("UI")->AddChild("Region");
        RectTransform& rect = object.AddComponent<RectTransform>();
        // From a size delta of zero, the sizes expected below are the helper's work alone.
        rect.SetSizeDelta({});
        object.AddComponent<cSafeRegionHelper>(type);
        return rect;
    };
    RectTransform &top = add(cSafeRegionHelper::eHelperType::TOP), &all = add(cSafeRegionHelper::eHelperType::ALL);

    // The cut-out shrinks from step to step, so an offset that was added to the one before,
    // instead of being measured from the start, would show. At 0 both regions must be back where
    // they began.
    for (const float cutOut : {100.0f, 60.0f, 0.0f})
    {
        cUIManager::SetSafeAreas(cutOut, 0, 0, 0);
        player.Step(3);
        // Pixels are halved into units: a cut-out of 100 moves the top region down by 50. The full
        // region loses those 50 in height, and its centre sinks by half of them, 25.
        EXPECT_EQ(top.AnchoredPosition(), Vec2(0, -cutOut / 2));
        EXPECT_EQ(all.SizeDelta(), Vec2(0, -cutOut / 2));
        EXPECT_EQ(all.AnchoredPosition(), Vec2(0, -cutOut / 4));
    }
}

TEST_F(Pages, ALevelNumberHasASpriteForEachDigit)
{
    LaunchToTitle();
    // The label shows one more than this count, so 122 becomes 123, with a sprite tag for each
    // digit.
    Hub().m_DifficultyManager->m_CurrentNumberOfRuns = 122;
    const GameObject& label = Instantiate([](GameObject& object) {
        object.AddComponent<RectTransform>();
        object.AddComponent<cInGameLevelTextHelper>().m_Text = object.AddComponent<Text>();
    });
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "<sprite=1><sprite=2><sprite=3>");
}

// A key has no place: it never lands on the button under the pointer.
TEST_F(Pages, SpaceStartsARunWhereverThePointerRests)
{
    for (const char* under : {"", "CHARACTER_SELECT_ENTER", "PITCH_SELECT_ENTER", "SETTINGS_SCREEN_ENTER"})
    {
        // The button's name serves as the name of the phone too, so no case starts from what
        // another has stored.
        Player& player = Launch("{}", under);
        player.WaitForPage("TITLE_SCREEN");
        // With no name given, the pointer is left where the launch put it.
        if (*under)
        {
            const Observation::Target& button = *Look().FindButton(under);
            player.Move({button.x, button.y});
        }
        player.PressKey(Key::Jump);
        EXPECT_EQ(Look().game, "RUNNING") << "the pointer over " << under;
    }
}

namespace
{
// The buttons that are pressed, by name, from when it is made.
class Presses : public Component
{
public:
    // A space follows each name, so a button that was pressed twice gives a different text from
    // one that was pressed once.
    std::string m_Names;

private:
    void Awake() override
    {
        // Only buttons that exist at this moment are subscribed to. The component must therefore
        // be made after the page under test has been reached, and a button created later goes
        // unheard.
        for (GameObject* root : Scene::Roots())
            for (Button* button : root->GetComponentsInChildren<Button>())
                button->OnClick.Subscribe(this, [this, button] { m_Names += button->Object().m_Name + " "; });
    }
};

void PointAt(Player& player, std::string_view what)
{
    player.WaitUntil(what, [&](const Observation& seen) { return seen.FindButton(what); });
    player.Settle();
    // Looked up again after the settle, because the button may have moved since the wait first saw
    // it.
    const Observation::Target& button = *player.Look().FindButton(what);
    player.Move({button.x, button.y});
}

void FailOnce(Player& player)
{
    player.StartRun();
    player.FailRun();
}

void OpenGift(Player& player)
{
    // With no time remaining the gift can be taken at once, without waiting for its timer.
    Hub().m_FreeGiftManager->m_TimeRemaining = 0;
    player.Press("FREE_GIFT_ENTER");
    player.WaitForPage("FREE_GIFT_SCREEN");
    player.TapScreen();
    player.WaitUntil("the gift", [](const Observation& seen) { return seen.FindButton("FREE_GIFT_LEAVE"); });
    player.Wait(0.5f);
}

void ReachLockers(Player& player)
{
    OpenGift(player); // the first gift is three keys
    player.Press("FREE_GIFT_LEAVE");
    // Leaves the pointer over a door, so a key that acted as a click at the pointer would open it
    // and change the number of keys.
    PointAt(player, "Locker0");
}

void WinAPlayer(Player& player)
{
    ReachLockers(player);
    for (const char* door : {"Locker4", "Locker0", "Locker2"}) // the first game is always won
        player.Press(door);
    player.WaitForPage("SHARE_CHARACTER_UNLOCK");
}

// Skips the game's own way to the page: the title stays beneath it, where a key that falls through
// would start a run.
void Show(Player& player, ePage page)
{
    Hub().m_UIMAnager->ShowPage(page);
    player.Settle();
}
} // namespace

// Space and Enter press the one button that goes on, as the back key does where it presses the same, wherever the
// pointer rests. A page that asks the player to choose, or whose ways on spend, play a rewarded advert or give consent,
// takes them and presses nothing, so that they reach nothing beneath it; nor do the lockers, a game of choosing doors.
TEST_F(Pages, EachKeyPressesOnlyTheButtonThatGoesOn)
{
    const struct
    {
        const char* page;
        // Null means that the page comes by itself when the same phone is launched a second time.
        std::function<void(Player&)> reach; // from the title at rest
        // Written as Presses collects them, closing space included. An empty text means that the
        // key must press nothing.
        const char* goOnPresses;
        const char* backPresses;
        // What should lie over the game two seconds after the go-on key; it is not checked for the
        // back key.
        const char* overlayAfterGoOn = "";
    } cases[] = {
        {"VN_MESSAGE_SCREEN", nullptr, "VN_MESSAGE_OK ", "VN_MESSAGE_OK "},
        {"RESULTS_SCREEN_FAILED", FailOnce, "RESULTS_RESTART ", "RESULTS_RESTART "},
        {"SHOW_ADS",
         [](Player& player) {
             FailOnce(player);
             player.Press("RESULTS_RESTART");
             player.WaitForPage("SHOW_ADS");
         },
         "CLOSE_ADS ", "CLOSE_ADS ", "advert"},
        {"FREE_GIFT_SCREEN", OpenGift, "FREE_GIFT_LEAVE ", "FREE_GIFT_LEAVE "},
        {"SHARE_CHARACTER_UNLOCK", WinAPlayer, "SHARE_CHARACTER_LEAVE ", "SHARE_CHARACTER_LEAVE "},
        {"QUALITY_SCREEN",
         [](Player& player) {
             player.Press("SETTINGS_SCREEN_ENTER");
             player.Press("QUALITY_SETTINGS_ENTER");
             player.WaitForPage("QUALITY_SCREEN");
         },
         "QUALITY_SETTINGS_LEAVE ", "QUALITY_SETTINGS_LEAVE_NO_SAVE "},
        {"LOCKER_SCREEN", ReachLockers, "", "LOCKER_SCREEN_LEAVE "},
        {"CONTINUE_SHOOTING_WITH_VIDEO", [](Player& player) { Show(player, ePage::CONTINUE_SHOOTING_WITH_VIDEO); }, "",
         "CONTINUE_WATCHING_VIDEO_NO "},
        {"RATE_ME_SCREEN", [](Player& player) { Show(player, ePage::RATE_ME_SCREEN); }, "", "RATE_ME_SCREEN_LATER "},
        {"ALLOW_NOTIFICATIONS_SCREEN", [](Player& player) { Show(player, ePage::ALLOW_NOTIFICATIONS_SCREEN); }, "",
         "ALLOW_NOTIFICATIONS_LATER "},
        {"PRIVACY_SCREEN", [](Player& player) { Show(player, ePage::PRIVACY_SCREEN); }, "", ""},
        {"SHARE_CHARACTER_UNLOCK",
         [](Player& player) {
             // The same page as in the earlier row, where both keys press its leave button. With
             // the share overlay up they must press nothing, and the overlay must stay.
             WinAPlayer(player);
             player.Press("SHARE_CHARACTER_SHARE");
             player.WaitForOverlay("share");
         },
         "", "", "share"},
    };
    for (const Key key : {Key::Jump, Key::Back})
        for (const auto& c : cases)
        {
            // Each run gets a phone of its own. The page's name would not be enough, since
            // SHARE_CHARACTER_UNLOCK stands in two rows that only the overlay tells apart, and
            // every row runs once for each key.
            const std::string phone = fmt::format("{}{}{}", c.page, c.overlayAfterGoOn, int(key));
            Player& player = LaunchToTitle("{}", phone);
            if (c.reach)
                c.reach(player);
            else
            {
                Player& again = Launch("{}", phone); // which shows the host's message that the first launch fetched
                again.WaitForPage(c.page);
            }
            // A failure here ends the whole test, because a key sent to some other page would say
            // nothing about this one.
            ASSERT_TRUE(Look().HasPage(c.page)) << c.page;
            const Observation before = Look();
            // Made only now, so that the presses which led to the page are not among the names.
            const Presses& presses =
                *Instantiate([](GameObject& object) { object.AddComponent<Presses>(); }).GetComponent<Presses>();
            // From here on m_Player is used, since a row without a reach has launched twice and
            // the local reference dates from the first launch.
            m_Player->PressKey(key);
            m_Player->Step();
            EXPECT_EQ(presses.m_Names, key == Key::Jump ? c.goOnPresses : c.backPresses) << c.page << int(key);
            if (key == Key::Jump)
            {
                // Gives slower effects time to appear before the keys, the overlay and the run are
                // compared.
                m_Player->Wait(2);
                EXPECT_EQ(Look().keys, before.keys) << c.page << ": no locker was opened";
                EXPECT_EQ(Look().overlay, c.overlayAfterGoOn) << c.page;
                EXPECT_NE(Look().run, "RUNNING") << c.page << ": the key reached the title beneath";
            }
        }
}

TEST_F(Pages, TheSuccessPageTakesNoTapUntilItsRevealIsOverAndShowsAKeyOnlyForGold)
{
    Player& player = LaunchToTitle(R"({"advert_fill": false})");
    player.StartRun();
    const cResultsRoundUpScreen& results = *Hub().m_GameManager->m_ResultsRoundUpScreen;
    for (const auto& [shot, seconds] : {std::pair(Player::Shooting::Gold, 0.9), {Player::Shooting::Green, 0.6}})
    {
        player.PassToTheEnd();
        player.Shoot(shot);
        player.WaitUntil("the results", [](const Observation& seen) { return seen.game == "RESULTS_SCREEN_SUCCESS"; });
        const double start = Look().clock;
        // Tapping without a pause makes the page leave at the first tap it accepts, so the time
        // that passed measures how long it was locked. The limit of 5 s ends the loop if no tap is
        // ever taken.
        while (Look().game == "RESULTS_SCREEN_SUCCESS" && Look().clock < start + 5)
            player.TapScreen();
        // The window reaches from just under the reveal's length to about 0.2 s beyond it: 0.89 to
        // 1.11 for gold, 0.59 to 0.81 for green.
        EXPECT_NEAR(Look().clock - start, seconds + 0.1, 0.11); // each stage and the tap round up to whole frames
        EXPECT_EQ(results.m_TokenHolder->IsActiveSelf(), shot == Player::Shooting::Gold);
        player.NextLevel();
    }
}

// The go-on key presses Apply as a tap does, with all that the tap does; the back key closes the page unsaved.
TEST_F(Pages, SpaceAppliesTheGraphicsChosenAndEscapeLeavesThemAsTheyWere)
{
    using enum cMasterManager::eQuality;
    for (const auto& [key, quality] : {std::pair(Key::Jump, ANDROID_LOW), {Key::Back, ANDROID_HIGH}})
    {
        Player& player = LaunchToTitle("{}", std::to_string(int(key)));
        // Starting from high makes the two outcomes differ: low can come only from the slider's
        // choice being applied, and high means that it was dropped.
        Hub().SetQuality(ANDROID_HIGH);
        player.Press("SETTINGS_SCREEN_ENTER");
        player.Press("QUALITY_SETTINGS_ENTER");
        player.WaitForPage("QUALITY_SCREEN");
        // Zero is the low end of the slider. Moving it changes no saved quality by itself, which
        // the case with the back key relies on.
        Scene::FindAll<cQualitySettingsScreen>().at(0)->m_Slider->SetValue(0);
        player.PressKey(key);
        player.Settle();
        EXPECT_FALSE(Look().HasPage("QUALITY_SCREEN")) << int(key);
        EXPECT_EQ(Hub().GetCurrentQualityLevel(), quality) << int(key);
    }
}
