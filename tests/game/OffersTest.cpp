/*
 * Checks the wording and the buttons of the two pages that offer a rewarded video, the continue
 * and the advert popup. Each page is shown straight from the title, after the failure state or the
 * advert fill has been set.
 */
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"
#include "run/cRunManager.h"
#include "run/tuning/cTweakablesManager.h"
#include "support/GameTest.h"

namespace
{
class Offers : public GameTest
{
protected:
    // The first settle lets the page arrive before it is read, the second lets it leave before the
    // next case shows it again.
    Observation Glimpse(cPage::ePage page)
    {
        Hub().m_UIMAnager->ShowPage(page);
        m_Player->Settle();
        const Observation seen = Look();
        Hub().m_UIMAnager->HidePage(page);
        m_Player->Settle();
        return seen;
    }
};
} // namespace

TEST_F(Offers, TheContinueIsWordedForTheWayInWhichTheRunFailed)
{
    using enum cRunManager::eFailState;
    LaunchToTitle().Wait(1);
    // The reward is worded with one decimal, so 7 must read as 7.0.
    Hub().m_TweakablesManager->m_TimeRewardForContinue = 7;
    for (const auto& [failure, words] :
         {std::pair(FAIL_SHOOTING, "that shot"), {FAIL_TIME, "get 7.0 more seconds"}, {FAIL_PASS, "this level again"}})
    {
        Hub().m_RunManager->m_FailState = failure;
        EXPECT_TRUE(Glimpse(cPage::ePage::CONTINUE_SHOOTING_WITH_VIDEO).HasText(words)) << words;
    }
}

TEST_F(Offers, TheAdvertPopupNamesItsRewardAndOffersAVideoOnlyWhenThereIsOne)
{
    for (const bool hasVideo : {true, false})
    {
        // Without fill the promise of the reward goes together with its button, while the close
        // button stays in both cases.
        LaunchToTitle(hasVideo ? "{}" : R"({"advert_fill": false})").Wait(5);
        const Observation popup = Glimpse(cPage::ePage::SHOW_ADS);
        EXPECT_EQ(popup.HasText("play for 10 min"), hasVideo);
        EXPECT_EQ(popup.FindButton("WatchVideo") != nullptr, hasVideo);
        EXPECT_TRUE(popup.FindButton("CLOSE_ADS"));
    }
}
