#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class cResultsRoundUpScreen;

// Decides which screen the game is on. Its frames are switched off for the whole of a run: the run manager drives
// that, and hands back through StartState.
class cGameManager : public Component
{
public:
    enum class eState
    {
        LOADING,
        TITLE_SCREEN_MENU,
        TITLE_SCREEN_GAME_START,
        RUNNING,
        RESULTS_SCREEN_SUCCESS,
        RESULTS_SCREEN_FAILED,
        RESULTS_SCREEN_INTERSTITIAL,
        SHOWING_ADS,
        FREE_GIFT_DISPLAY,
        CHARACTER_SELECT_DISPLAY,
        LOCKER_SCREEN_DISPLAY_TITLE_SCREEN,
        LOCKER_SCREEN_DISPLAY_MID_GAME,
        RATE_ME_SCREEN,
        VNMESSAGE_SCREEN,
        ALLOW_NOTIFICATIONS_SCREEN,
        CONTINUE_BY_WATCHING_VIDEO_SCREEN,
        PITCH_SELECT_DISPLAY,
        SHOWING_ADS_MID_GAME,
        NONE
    };

    eState m_State = eState::LOADING;
    bool m_HasShownRateMePriorToTitleScreen = false; // spares the player a second prompt in a row
    Ref<cResultsRoundUpScreen> m_ResultsRoundUpScreen;

    void StartState(eState state); // an entry action may enter another state, which then stays

    void PreparePreRun(bool showTitlePage);
    void StartPreRun();
    void StartRunning();
    void ShowResultsSuccess();
    void ShowResultsFailed();

    void ContinueGameFromResultsSuccess();                                                 // on to the next level
    void ContinueGameAfterAdsPopupMidGame() { m_ContinueGameAfterAdsPopupMidGame = true; } // once no advert shows
    void ContinueWithMoreTime();
    void RestartLevel();
    void ContinueToTitleScreen() { StartState(eState::TITLE_SCREEN_MENU); }
    void GoToTitleScreenAfterAdvert();

    void SetAdsPageClosedTime() { m_BlockAdsPopupShownTime = Clock::LocalNow(); }
    void SetHasShownRateMeLastRound(bool state) { m_HasShownRateMePriorToTitleScreen = state; }

    static bool HasKeysForLockers();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void EnterTitle();
    void EnterGameStart();
    void EnterResultsSuccess(eState previous);
    void EnterResultsFailed();
    void EnterInterstitial();
    void EnterShowingAds();
    void EnterLockers(eState previous);
    void EnterContinueOffer();
    void WaitForTapOnResults();
    void StepMessage();
    bool WasAdsPopupShownRecently() const;

    bool m_bWaitingToTriggerVNMessage = false;
    bool m_ContinueGameAfterAdsPopupMidGame = false;
    Clock::LocalMoment m_BlockAdsPopupShownTime;
};
