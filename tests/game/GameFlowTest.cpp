/*
 * Puts a launched game into chosen states and checks what each transition leaves behind: the
 * advert popup's rest between levels, the interstitial block after a rating answer, and the stored
 * count of levels started. States are entered with StartState or through the player's actions, and
 * the outcome is read from the page manager, the game's state and the stored settings.
 */
#include "ads/AdFrameworkInterface.h"
#include "ads/AdFrameworkManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "game/cGlobalData.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/pages/cUIManager.h"
#include "support/GameTest.h"

using GameFlow = GameTest;
using enum cGameManager::eState;
using ePage = cPage::ePage;

TEST_F(GameFlow, BetweenLevelsTheAdvertPopupComesBackOnlyOnceItsRestIsOver)
{
    Player& player = LaunchToTitle(R"({"advert_fill": false})");
    cGameManager& game = *Hub().m_GameManager;
    cUIManager& pages = *Hub().m_UIMAnager;
    // The loop ends because each request lowers the count; the state is then started with no skips
    // left for this location.
    while (AdFrameworkInterface::ms_Instance->GetInterstitialSkipCount("StageComplete") > 0)
        AdFrameworkManager::m_Instance->ShowInterstitial("StageComplete"); // each request uses up a skip

    game.StartState(RESULTS_SCREEN_INTERSTITIAL);
    EXPECT_EQ(EnumName(game.m_State), "SHOWING_ADS_MID_GAME") << "the popup was never shown";
    pages.HidePage(ePage::SHOW_ADS);
    player.Settle(); // its rest begins once it has closed

    // The waits add up, since a refused popup does not start the rest again: 299 s gives none, and
    // 2 more make 301, which does.
    const struct
    {
        double wait; // since the last state change
        bool popup;
    } cases[] = {{299, false}, {2, true}};
    for (const auto& c : cases)
    {
        Clock::Skip(c.wait);
        game.StartState(RESULTS_SCREEN_INTERSTITIAL);
        EXPECT_EQ(pages.IsPageActive(ePage::SHOW_ADS), c.popup) << c.wait;
        EXPECT_EQ(EnumName(game.m_State), c.popup ? "SHOWING_ADS_MID_GAME" : "RESULTS_SCREEN_INTERSTITIAL") << c.wait;
    }
}

TEST_F(GameFlow, ARatingAnswerHoldsInterstitialsForTenSecondsAtLeastAndLeadsToTheTitle)
{
    const struct
    {
        const char* button;
        // An answer raises a shorter block to ten seconds and leaves a longer one alone: 4 becomes
        // 10, 25 stays 25.
        int before, after;
    } cases[] = {{"RATE_ME_SCREEN_OK", 4, 10}, {"RATE_ME_SCREEN_LATER", 25, 25}};
    Player& player = LaunchToTitle();
    AdFrameworkInterface& adverts = *AdFrameworkInterface::ms_Instance;
    for (const auto& c : cases)
    {
        Hub().m_GameManager->StartState(RATE_ME_SCREEN);
        player.WaitForPage("RATE_ME_SCREEN");
        adverts.SetInterstitialBlockTime(c.before);
        player.Press(c.button);
        EXPECT_NEAR(adverts.GetInterstitialBlockTime(), c.after, 1) << c.button; // whole seconds, and time goes on
        EXPECT_EQ(Look().game, "TITLE_SCREEN_MENU") << "the block closes the gate to the advert popup";
        EXPECT_FALSE(Hub().m_GameManager->m_HasShownRateMePriorToTitleScreen) << "the title spares its prompts once";
    }
}

TEST_F(GameFlow, EveryLevelStartedCountsForThisLaunchAlone)
{
    const auto levelsStarted = [] { return StoredSettings::GetInt(cGlobalData::PREFS_KEY_RUNS_PER_SESSION); };
    Player& player = LaunchToTitle();
    EXPECT_EQ(levelsStarted(), 0);
    player.StartRun();
    player.PlayLevel();
    player.NextLevel();
    EXPECT_EQ(levelsStarted(), 2) << "the next level counts too";
    // Failing takes nothing back: the two levels stay counted, and the first level of the new run
    // makes three.
    player.FailRun();
    player.ReachTitle();
    player.StartRun();
    EXPECT_EQ(levelsStarted(), 3);

    // The count is kept in stored settings, yet a second launch reads zero again.
    LaunchToTitle();
    EXPECT_EQ(levelsStarted(), 0);
}
