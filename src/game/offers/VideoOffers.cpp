/*
 * Runs the video offers: a button press starts a video, Update polls until it is over, and Grant
 * of the derived class applies the reward. The continue offer reads the run's fail state to choose
 * its advert location, its analytics entry and the way back into play. The advert offer reads the
 * game state to choose between the next level and the title.
 */
#include "game/offers/VideoOffers.h"

#include "ads/AdFrameworkInterface.h"
#include "ads/AdFrameworkManager.h"
#include "engine/core/Numbers.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/offers/RewardedVideo.h"
#include "game/pages/cUIManager.h"
#include "run/cRunManager.h"
#include "run/shooting/cShootingManager.h"
#include "savedata/cSaveDataComponent_Player.h"

using eFailState = cRunManager::eFailState;

void VideoOffer::AttemptToWatchVideo()
{
    // A second press is ignored while a video is pending. If the start fails, m_Attempted stays
    // false and the player may try again.
    if (!m_Attempted && !AdFrameworkManager::m_Instance->IsActive())
        m_Attempted = RewardedVideo::Start(Location(), RewardKey());
}

void VideoOffer::Update()
{
    const std::optional<int> paid = m_Attempted ? RewardedVideo::Finish(RewardKey()) : std::nullopt;
    if (!paid)
        return;
    // Cleared before Grant, so one video is granted once and polling stops even when it paid
    // nothing.
    m_Attempted = false;
    if (*paid >= 1)
        Grant(*paid);
}

cAnalyticsManager::eContinueRunLocation cContinueVideoAd::FailureLocation()
{
    switch (Hub().m_RunManager->m_FailState)
    {
    case eFailState::FAIL_SHOOTING: return cAnalyticsManager::eContinueRunLocation::Shooting;
    case eFailState::FAIL_PASS: return cAnalyticsManager::eContinueRunLocation::Passing;
    default: return cAnalyticsManager::eContinueRunLocation::Time;
    }
}

std::string cContinueVideoAd::Location() const
{
    switch (Hub().m_RunManager->m_FailState)
    {
    case eFailState::FAIL_SHOOTING: return "ContinueShooting";
    case eFailState::FAIL_TIME: return "ContinueTime";
    case eFailState::FAIL_PASS: return "ContinuePassing";
    }
    return "Continue";
}

void cContinueVideoAd::Grant(int)
{
    m_ContinueLocation = FailureLocation();
    Hub().m_AnalyticsManager()->LogContinueRunScreen(cAnalyticsManager::eContinueRun::Watch_Video, m_ContinueLocation);
    Hub().m_PlayerSave()->IncreaseRunStat(cSaveDataComponent_Player::eStats::VIDEO_CONTINUE, 1);

    cGameManager& game = *Hub().m_GameManager;
    switch (Hub().m_RunManager->m_FailState)
    {
    case eFailState::FAIL_SHOOTING:
        // A missed shot is carried on as a success, and its gold time bonus is set before the
        // results state is entered.
        Hub().m_ShootingManager->m_LastTimeBonus = cTimeManager::eTimeType::TIME_GOLD;
        game.StartState(cGameManager::eState::RESULTS_SCREEN_SUCCESS);
        break;
    case eFailState::FAIL_TIME: game.ContinueWithMoreTime(); break;
    case eFailState::FAIL_PASS: game.RestartLevel(); break;
    }
    Hub().m_UIMAnager->HidePage(cPage::ePage::CONTINUE_SHOOTING_WITH_VIDEO);
}

void cDisableAdsVideo::Grant(int amount)
{
    // The payout is in minutes and the block in seconds: 5 becomes 300. A huge payout saturates
    // instead of overflowing.
    AdFrameworkInterface::ms_Instance->SetInterstitialBlockTime(SaturatingMultiply(amount, 60));
    Hub().m_AnalyticsManager()->LogAdvertRemovalScreen(cAnalyticsManager::eAdvertRemoval::Video);

    cGameManager& game = *Hub().m_GameManager;
    // The state tells where the popup was opened, so it is read before either branch changes it.
    if (game.m_State == cGameManager::eState::SHOWING_ADS_MID_GAME)
        game.ContinueGameFromResultsSuccess();
    else
        game.ContinueToTitleScreen();
    Hub().m_UIMAnager->HidePage(cPage::ePage::SHOW_ADS);
}
