#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cTapToPlay.h"
#include "game/pages/cSafeRegionHelper.h"
#include "game/pages/cUIManager.h"
#include "game/results/ResultsScreens.h"
#include "game/screens/HudTexts.h"
#include "run/tuning/cDifficultyManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "support/GameTest.h"

using Pages = GameTest;
using ePage = cPage::ePage;

TEST_F(Pages, APageCountsItsShowingsAndCanTurnRoundWhileItLeaves)
{
    Player& player = LaunchToTitle();
    cUIManager& pages = *Hub().m_UIMAnager;
    pages.ShowPage(ePage::CREDITS_SCREEN);
    pages.ShowPage(ePage::CREDITS_SCREEN);
    player.Step(2);
    EXPECT_FALSE(Look().FindButton("CREDITS_SCREEN_LEAVE")) << "locked until it has arrived";

    pages.HidePage(ePage::CREDITS_SCREEN);
    player.Step();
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
        rect.SetSizeDelta({});
        object.AddComponent<cSafeRegionHelper>(type);
        return rect;
    };
    RectTransform &top = add(cSafeRegionHelper::eHelperType::TOP), &all = add(cSafeRegionHelper::eHelperType::ALL);

    for (const float cutOut : {100.0f, 60.0f, 0.0f})
    {
        cUIManager::SetSafeAreas(cutOut, 0, 0, 0);
        player.Step(3);
        EXPECT_EQ(top.AnchoredPosition(), Vec2(0, -cutOut / 2));
        EXPECT_EQ(all.SizeDelta(), Vec2(0, -cutOut / 2));
        EXPECT_EQ(all.AnchoredPosition(), Vec2(0, -cutOut / 4));
    }
}

TEST_F(Pages, ALevelNumberHasASpriteForEachDigit)
{
    LaunchToTitle();
    Hub().m_DifficultyManager->m_CurrentNumberOfRuns = 122;
    const GameObject& label = Instantiate([](GameObject& object) {
        object.AddComponent<RectTransform>();
        object.AddComponent<cInGameLevelTextHelper>().m_Text = object.AddComponent<Text>();
    });
    EXPECT_EQ(label.GetComponent<Text>()->GetText(), "<sprite=1><sprite=2><sprite=3>");
}

TEST_F(Pages, SpaceStartsARunBeforeTheMouseHasEverMoved)
{
    Player& player = Launch();
    player.WaitForPage("TITLE_SCREEN");
    player.PressKey(Key::Jump);
    EXPECT_NE(Look().game, "TITLE_SCREEN_MENU");
}

// Space and Enter press the one button that goes on, as the back key would: Play again on Game over, OK on the host's
// message at launch. A page whose ways on spend, show an advert, give consent or leave the game takes them and does
// nothing, and they never reach the title beneath it.
TEST_F(Pages, TheGoOnKeyPressesOnlyAButtonThatGoesOn)
{
    LaunchToTitle(); // which fetches the host's message
    Player& player = Launch();
    player.WaitForPage("VN_MESSAGE_SCREEN");
    player.PressKey(Key::Jump);
    player.Settle();
    EXPECT_FALSE(Look().HasPage("VN_MESSAGE_SCREEN"));
    EXPECT_EQ(Look().game, "TITLE_SCREEN_MENU") << "the press that closed it starts no run";

    player.StartRun();
    player.FailRun();
    player.PressKey(Key::Jump);
    using Record = cSaveDataComponent_Player;
    EXPECT_EQ(Hub().m_PlayerSave()->GetStatAsInt(Record::eStats::RETRIES, Record::eStatType::RUN_STAT), 1);

    player.ReachTitle();
    for (const ePage page : {ePage::CONTINUE_SHOOTING_WITH_VIDEO, ePage::SHOW_ADS, ePage::RATE_ME_SCREEN,
                             ePage::ALLOW_NOTIFICATIONS_SCREEN, ePage::PRIVACY_SCREEN})
    {
        Hub().m_UIMAnager->ShowPage(page);
        player.Settle();
        player.PressKey(Key::Jump);
        player.Settle();
        EXPECT_TRUE(Hub().m_UIMAnager->IsPageActive(page)) << int(page);
        EXPECT_EQ(Look().overlay, "") << int(page);
        EXPECT_EQ(Look().run, "PRE_RUN") << int(page);
        Hub().m_UIMAnager->HidePage(page);
        player.Settle();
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
        while (Look().game == "RESULTS_SCREEN_SUCCESS" && Look().clock < start + 5)
            player.TapScreen();
        EXPECT_NEAR(Look().clock - start, seconds + 0.1, 0.11); // each stage and the tap round up to whole frames
        EXPECT_EQ(results.m_TokenHolder->IsActiveSelf(), shot == Player::Shooting::Gold);
        player.NextLevel();
    }
}
