/*
 * Drives the game as a state machine. StartState stores a state and runs its entry step, while
 * Update watches for what ends one, such as a tap, a closed advert or a finished message. A level
 * is set up by PreparePreRun, started by StartPreRun and ends on a success page, which leads
 * through lockers or an advert to the next level, or on a failed page. Entry steps may call
 * StartState themselves, so one request can pass through several states. Nearly everything is
 * reached through Hub(), so the managers must have registered first.
 */
#include "game/flow/cGameManager.h"

#include "ads/AdFrameworkInterface.h"
#include "ads/AdFrameworkManager.h"
#include "ads/cAnalyticsManager.h"
#include "app/QorApp.h"
#include "app/VNMessageManager.h"
#include "app/notifications/cUserNotificationManager.h"
#include "app/privacy/cPrivacyHelper.h"
#include "app/rateme/cRateMeManager.h"
#include "app/rateme/cRateMeRules_ZarvyFootball.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/StoredSettings.h"
#include "game/audio/cAudioManager.h"
#include "game/cGlobalData.h"
#include "game/cMasterManager.h"
#include "game/flow/cInGameUIManager.h"
#include "game/pages/cUIManager.h"
#include "game/results/ResultsScreens.h"
#include "run/cInputManager.h"
#include "run/cRunManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cFieldManager.h"
#include "run/tuning/cDifficultyManager.h"
#include "run/tuning/cTweakablesManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataComponent_Scores.h"
#include "savedata/cSaveDataManager.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/collection/cCharacterManager.h"
#include "store/economy/QorStore.h"
#include "store/economy/cQorStoreManager.h"

namespace
{
using ePage = cPage::ePage;
using Player = cSaveDataComponent_Player;

cUIManager& Pages()
{
    return *Hub().m_UIMAnager;
}

int RunStat(Player::eStats stat)
{
    return Hub().m_PlayerSave()->GetStatAsInt(stat, Player::eStatType::RUN_STAT);
}

// The results show a new best at once, and a phone may end a game in the background long before its run ends. Only the
// score record is written: the run's statistics count once the run is over. The boards take the run's score then too,
// or this best at the next launch should the run never end.
void SaveBest(int best)
{
    Hub().m_SocialManager()->KeepUnendedBest(best);
    if (cSaveDataManager::m_Instance && cSaveDataComponent_Scores::m_sInstance)
        cSaveDataManager::m_Instance->SaveGame(*cSaveDataComponent_Scores::m_sInstance); // a refusal is owed
}

bool IsAdvertShowing()
{
    return AdFrameworkManager::m_Instance->IsActive();
}

bool WantsScreenRecording()
{
    return Hub().m_PlayerSave()->GetSaveData().GetPlayerSetting(
               Player::ePlayerSettings::PLAYER_HAS_ENABLED_REPLAYKIT) &&
           QorApp::m_Instance->IsReplayKitAvailable();
}
} // namespace

void cGameManager::Awake()
{
    // Hub() would dereference a null instance, so without a hub nothing is registered.
    if (!cMasterManager::m_Instance)
        return;
    // The count begins at zero whenever this component wakes; EnterGameStart adds one for each
    // level started.
    StoredSettings::SetInt(cGlobalData::PREFS_KEY_RUNS_PER_SESSION, 0);
    Hub().m_GameManager = this;
}

void cGameManager::Start()
{
    if (!cQorStoreManager::m_Instance)
        return Scene::Load("LoadingScene"); // the main scene was opened on its own

    Hub().m_CharacterManager->SetupRandomEnemies(true);
    StartState(eState::TITLE_SCREEN_MENU);
    // Comes after the title state has been entered. StepMessage holds its message back while this
    // page is active.
    if (cPrivacyHelper::m_bWaitingForConsent)
        Pages().ShowPage(ePage::PRIVACY_SCREEN);
}

void cGameManager::Update()
{
    if (m_State == eState::TITLE_SCREEN_MENU && !Hub().m_BallManager->m_BallMarker)
        Hub().m_ObstaclesManager->PrepareForPreRun(); // the carrier's model was switched

    // EnterInterstitial may decide against an advert and simply return. No advert is active then,
    // so this test moves the game on at the next update; with an advert, it waits until that has
    // closed.
    if (m_State == eState::RESULTS_SCREEN_INTERSTITIAL && !IsAdvertShowing())
        ContinueGameFromResultsSuccess();
    else if (m_State == eState::RESULTS_SCREEN_SUCCESS)
        WaitForTapOnResults();

    if (m_State == eState::VNMESSAGE_SCREEN)
        StepMessage();

    if (m_ContinueGameAfterAdsPopupMidGame && !IsAdvertShowing())
    {
        // Cleared first, so that the game continues once per request.
        m_ContinueGameAfterAdsPopupMidGame = false;
        ContinueGameFromResultsSuccess();
    }
}

void cGameManager::WaitForTapOnResults()
{
    // A tap counts only when the pages have settled and the round-up allows skipping. Enough keys
    // send the player to the lockers before any advert.
    if (Hub().m_InputManager->IsPressed() && !Pages().IsTransitioning() && m_ResultsRoundUpScreen->CanSkip())
        StartState(HasKeysForLockers() ? eState::LOCKER_SCREEN_DISPLAY_MID_GAME : eState::RESULTS_SCREEN_INTERSTITIAL);
}

bool cGameManager::HasKeysForLockers()
{
    constexpr int KeysForLockers = 3;
    return Hub().m_StoreManager()->GetItemBalance(QorStore::KEYS_CURRENCY_ITEM_ID) >= KeysForLockers;
}

void cGameManager::StepMessage()
{
    VNMessageManager& messages = *VNMessageManager::m_Instance;
    // The state has two phases. While the flag is set, the message still has to be triggered,
    // which waits for page transitions and the privacy page. Once it is cleared, this branch waits
    // for the message and any advert to end, then returns to the title.
    if (!m_bWaitingToTriggerVNMessage)
    {
        if (!messages.IsBusy(false) && !IsAdvertShowing())
            StartState(eState::TITLE_SCREEN_MENU);
    }
    else if (!Pages().IsTransitioning() && !Pages().IsPageActive(ePage::PRIVACY_SCREEN))
    {
        m_bWaitingToTriggerVNMessage = false;
        if (!messages.ShowInterstitial(false))
            Pages().ShowPage(ePage::VN_MESSAGE_SCREEN); // marks it as shown; else the title would send us back for ever
    }
}

// --- Entering states ---

void cGameManager::StartState(eState state)
{
    // m_State already holds the new state when the entry step runs, so a nested StartState sees
    // this one as its previous state.
    const eState previous = std::exchange(m_State, state);
    switch (state)
    {
    case eState::TITLE_SCREEN_MENU: return EnterTitle();
    case eState::TITLE_SCREEN_GAME_START: return EnterGameStart();
    case eState::RUNNING: return StartRunning();
    case eState::RESULTS_SCREEN_SUCCESS: return EnterResultsSuccess(previous);
    case eState::RESULTS_SCREEN_FAILED: return EnterResultsFailed();
    case eState::RESULTS_SCREEN_INTERSTITIAL: return EnterInterstitial();
    case eState::SHOWING_ADS: return EnterShowingAds();
    case eState::FREE_GIFT_DISPLAY: return Pages().ShowPage(ePage::FREE_GIFT_SCREEN);
    case eState::CHARACTER_SELECT_DISPLAY: return Pages().ShowPage(ePage::CHARACTER_SELECT);
    case eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN:
    case eState::LOCKER_SCREEN_DISPLAY_MID_GAME: return EnterLockers(previous);
    case eState::RATE_ME_SCREEN: return Pages().ShowPage(ePage::RATE_ME_SCREEN);
    // Only arms the message; StepMessage triggers it from Update.
    case eState::VNMESSAGE_SCREEN: m_bWaitingToTriggerVNMessage = true; return;
    case eState::ALLOW_NOTIFICATIONS_SCREEN: return Pages().ShowPage(ePage::ALLOW_NOTIFICATIONS_SCREEN);
    case eState::CONTINUE_BY_WATCHING_VIDEO_SCREEN: return EnterContinueOffer();
    case eState::PITCH_SELECT_DISPLAY: return Pages().ShowPage(ePage::PITCH_SELECT);
    case eState::SHOWING_ADS_MID_GAME: return Pages().HidePage(ePage::RESULTS_SCREEN_SUCCESS);
    case eState::LOADING:
    case eState::NONE: return;
    }
}

void cGameManager::EnterTitle()
{
    Hub().m_SocialManager()->SubmitUnendedBest(); // of a run that the last game ended in the middle of
    // After a rating request, the notification request and the message are skipped once; the
    // exchange resets the flag for the next visit.
    if (!std::exchange(m_HasShownRateMePriorToTitleScreen, false))
    {
        if (Hub().m_NotificationManager()->ShowLocalNotificationRequestPopup())
            StartState(eState::ALLOW_NOTIFICATIONS_SCREEN);
        else if (VNMessageManager::m_Instance->CanShowInterstitial(false))
            StartState(eState::VNMESSAGE_SCREEN);
    }
    // Runs even if the state has just moved to a request or message: the title is prepared all the
    // same, and updates are switched on, which StepMessage depends on.
    PreparePreRun(true);
}

void cGameManager::EnterGameStart()
{
    StartPreRun();
    constexpr std::string_view Key = cGlobalData::PREFS_KEY_RUNS_PER_SESSION;
    StoredSettings::SetInt(Key, StoredSettings::GetInt(Key) + 1);
}

void cGameManager::EnterResultsSuccess(eState previous)
{
    if (previous == eState::LOCKER_SCREEN_DISPLAY_MID_GAME) // the results were shown before the lockers
        return StartState(eState::RESULTS_SCREEN_INTERSTITIAL);
    const int score = RunStat(Player::eStats::PLAYER_SCORE);
    const auto result = Hub().m_SocialManager()->m_Me->SetScore_Highscore(score, "Main", -1, -1);
    // A changed best is saved before the page is shown; an unchanged one needs no write.
    if (result != cSocialPlayerManager::eSetScoreResult::NO_CHANGE)
        SaveBest(score);
    ShowResultsSuccess();
}

void cGameManager::EnterResultsFailed()
{
    // The run is over and its score is submitted on the next line, so the best kept for an
    // unfinished run must not go out later.
    Hub().m_SocialManager()->ForgetUnendedBest();
    const auto result = Hub().m_SocialManager()->UpdateMyScore(RunStat(Player::eStats::PLAYER_SCORE), "Main", 0, 0);
    // Either a new high score or enough levels in a row counts. The level count has to be read
    // here, before ShowResultsFailed sets it to zero.
    const bool wentWell =
        result == cSocialPlayerManager::eSetScoreResult::HIGHSCORE_UPDATED ||
        Hub().m_DifficultyManager->m_CurrentNumberOfRuns >= Hub().m_TweakablesManager->m_NumberOfRunsForRateMe;
    // The cast gives null if other rating rules are in use, and the condition is then left alone.
    auto* rules = dynamic_cast<cRateMeRules_ZarvyFootball*>(Hub().m_RateMeManager()->GetRateMeRules());
    if (wentWell && rules)
        rules->m_PassedAdditionalConditions = true;

    Hub().m_AnalyticsManager()->LogResultsScreen();
    Hub().m_PlayerSave()->CommitRunStatsToSaveData();
    ShowResultsFailed();
    Hub().m_Achievements()->SubmitAchievements();
}

void cGameManager::EnterInterstitial()
{
    if (!Hub().ShouldShowAdverts())
        return Log::Info("Shouldn't show popup or interstital");

    // The popup that offers to remove adverts appears only if the skip count is zero and the popup
    // was not shown recently; otherwise the advert itself is requested.
    if (AdFrameworkInterface::ms_Instance->GetInterstitialSkipCount("StageComplete") != 0 || WasAdsPopupShownRecently())
    {
        Log::Info("Request to show interstital");
        AdFrameworkManager::m_Instance->ShowInterstitial("StageComplete");
        return;
    }
    Log::Info("Show no ads popup");
    Pages().ShowPage(ePage::SHOW_ADS);
    // Entering this state hides the results page, after the popup has been put up.
    StartState(eState::SHOWING_ADS_MID_GAME);
}

void cGameManager::EnterShowingAds()
{
    // A waiting message also leads to the title, because EnterTitle is where messages are started.
    if (!Hub().ShouldShowAdverts() || VNMessageManager::m_Instance->CanShowInterstitial(false))
        StartState(eState::TITLE_SCREEN_MENU);
    else if (WasAdsPopupShownRecently())
        GoToTitleScreenAfterAdvert();
    else
        Pages().ShowPage(ePage::SHOW_ADS);
}

bool cGameManager::WasAdsPopupShownRecently() const
{
    const std::chrono::seconds rest(Hub().m_TweakablesManager->m_DisableAdsPopupTime);
    // With a rest of 60 seconds, a popup shown 59 seconds ago still counts as recent and one shown
    // 61 seconds ago does not. The page count rules out a popup that has not appeared at all.
    return Pages().GetPageShownCount(ePage::SHOW_ADS) > 0 && m_BlockAdsPopupShownTime >= Clock::LocalNow() - rest;
}

void cGameManager::EnterLockers(eState previous)
{
    // The previous state tells which page is still up; coming from another state, nothing is
    // hidden.
    if (previous == eState::FREE_GIFT_DISPLAY)
        Pages().HidePage(ePage::FREE_GIFT_SCREEN);
    else if (previous == eState::RESULTS_SCREEN_SUCCESS)
        Pages().HidePage(ePage::RESULTS_SCREEN_SUCCESS);
    Pages().ShowPage(ePage::LOCKER_SCREEN);
}

void cGameManager::EnterContinueOffer()
{
    if (RunStat(Player::eStats::VIDEO_CONTINUE) != 0) // one continue a run
        StartState(eState::RESULTS_SCREEN_FAILED);
    else
        Pages().ShowPage(ePage::CONTINUE_SHOOTING_WITH_VIDEO);
}

// --- The steps of a level ---

void cGameManager::PreparePreRun(bool showTitlePage)
{
    if (showTitlePage)
    {
        Pages().ShowPage(ePage::TITLE_SCREEN);
        // A recording ends on the return to the title, not between levels.
        if (WantsScreenRecording() && QorApp::m_Instance->IsReplayKitRecording())
            QorApp::m_Instance->ReplayKitStopRecording();
    }
    Hub().m_RunManager->SetState(cRunManager::eState::PRE_RUN);
    Hub().m_FieldManager->PrepareFieldForKickOut();
    Hub().m_BallManager->StopAllEffects();
    Hub().m_ObstaclesManager->PrepareForPreRun();
    Hub().m_InGameUIManager->EnableRunning();
    // Lets Update run until StartPreRun switches it off again.
    SetEnabled(true);
}

void cGameManager::StartPreRun()
{
    // When the next level follows directly, a recording is still running and simply continues.
    if (WantsScreenRecording() && !QorApp::m_Instance->IsReplayKitRecording())
        QorApp::m_Instance->ReplayKitStartRecording(true);
    Hub().m_ObstaclesManager->StartPreRun();
    Pages().HidePage(ePage::TITLE_SCREEN);
    Pages().ShowPage(ePage::GAME_TEXT);
    Hub().m_RunManager->SetState(cRunManager::eState::START_RUN);
    // Clearing the queue matters after a failed run: the main music queued by ShowResultsFailed
    // would otherwise start during play once the fade is over.
    cAudioManager::m_Instance->StopMusic(true, 0.8f, true);
    cAudioManager::m_Instance->ChangeAmbient(cAudioManager::eAmbient::CROWD_IDLE_LOOP);
    // Update rests from here on; cTapToContinue switches it back on when it is enabled.
    SetEnabled(false);
}

void cGameManager::StartRunning()
{
    // Undoes the block that ShowResultsFailed puts on the input.
    Hub().m_InputManager->m_bBlocked = false;
    Hub().m_FieldManager->PrepareFieldForRun();
}

void cGameManager::ShowResultsSuccess()
{
    // Counts levels passed in a row: three successes and then a failure give 3 in
    // EnterResultsFailed, after which the count returns to 0.
    ++Hub().m_DifficultyManager->m_CurrentNumberOfRuns;
    Pages().HidePage(ePage::GAME_TEXT);
    Pages().ShowPage(ePage::RESULTS_SCREEN_SUCCESS);
}

void cGameManager::ShowResultsFailed()
{
    cAudioManager& audio = *cAudioManager::m_Instance;
    audio.PlayMusic(cAudioManager::eMusic::RESULTS_STING);
    // The main music waits in the queue behind the sting, and StepMusicQueue starts it in its
    // turn.
    audio.QueueMusic(cAudioManager::eMusic::MAIN_MUSIC);
    SetEnabled(false);
    Hub().m_DifficultyManager->m_CurrentNumberOfRuns = 0;
    Hub().m_InputManager->m_bBlocked = true;
    Pages().HidePage(ePage::GAME_TEXT);
    Pages().ShowPage(ePage::RESULTS_SCREEN_FAILED);
    audio.StopAmbient();
}

// --- Ways on ---

void cGameManager::ContinueGameFromResultsSuccess()
{
    // Must come before the state change. StartPreRun sets START_RUN and turns updates off, and
    // preparing afterwards would put the run back to PRE_RUN with updates on.
    PreparePreRun(false);
    Pages().HidePage(ePage::RESULTS_SCREEN_SUCCESS);
    StartState(eState::TITLE_SCREEN_GAME_START);
}

// The court and the input were left as they were when the time ran out, so there is nothing to enter.
void cGameManager::ContinueWithMoreTime()
{
    m_State = eState::RUNNING;
    Hub().m_RunManager->RestartFromTimeContinue();
}

void cGameManager::RestartLevel()
{
    // The same order as after a success, but without a results page to hide.
    PreparePreRun(false);
    StartState(eState::TITLE_SCREEN_GAME_START);
}

void cGameManager::GoToTitleScreenAfterAdvert()
{
    // The title and message states are advanced in Update, so it has to be running again before
    // the game goes there.
    SetEnabled(true);
    AdFrameworkManager::m_Instance->ShowInterstitial("Retry");
    ContinueToTitleScreen();
}
