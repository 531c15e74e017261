/*
 * Maps each button value to its effect through one switch, RunButtonAction, which cButton calls
 * after the click sound and the input reset. Most effects are a change of game state, a change of
 * page, or both, and Leave joins the two. Helpers that need the current state to choose the next
 * one read it before they call Leave. The game manager, the pages and the player's record are
 * fetched from the hub at each use, so nothing is kept here between presses.
 */
#include "game/pages/ButtonActions.h"

#include "ads/AdFrameworkInterface.h"
#include "ads/AdFrameworkManager.h"
#include "ads/cAnalyticsManager.h"
#include "app/QorApp.h"
#include "app/VNMessageManager.h"
#include "app/notifications/cUserNotificationManager.h"
#include "app/privacy/cPrivacyHelper.h"
#include "app/rateme/cRateMeManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Settings.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/offers/VideoOffers.h"
#include "game/pages/cScreenShotHelper.h"
#include "game/pages/cUIManager.h"
#include "platform/phone/Phone.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "social/gameservice/cNativeSocial.h"
#include "store/collection/cCharacterManager.h"
#include "store/collection/cPitchManager.h"

namespace
{
using ePage = cPage::ePage;
using eState = cGameManager::eState;
using eSetting = cSaveDataComponent_Player::ePlayerSettings;

cGameManager& Game()
{
    return *Hub().m_GameManager;
}

cUIManager& Pages()
{
    return *Hub().m_UIMAnager;
}

cSaveDataComponent_Player::cSaveDataPlayer& Record()
{
    return Hub().m_PlayerSave()->GetSaveData();
}

// Enters the new state first and hides the page second, so the entry action still finds the old
// page active. Arguments are worked out before the call, which lets a caller derive forState from
// the present state.
void Leave(ePage page, eState forState)
{
    Game().StartState(forState);
    Pages().HidePage(page);
}

void Toggle(ePage page)
{
    Pages().IsPageActive(page) ? Pages().HidePage(page) : Pages().ShowPage(page);
}

// --- Around a run ---

void PutBallAway()
{
    // Switches the ball off and puts it back at its parent's origin.
    Hub().m_BallManager->TurnOn(false);
    Hub().m_BallManager->Object().SetLocalPosition({});
}

void Restart()
{
    PutBallAway();
    Hub().m_ObstaclesManager->ClearOutObstacles();
    Hub().m_PlayerSave()->IncreaseRunStat(cSaveDataComponent_Player::eStats::RETRIES, 1);
    AdFrameworkInterface::ms_Instance->ResetInterstitialShownCounter("StageComplete", true);
    // The rating prompt takes precedence over adverts. Its answer leads to SHOWING_ADS as well, so
    // a retry reaches that state either way.
    Leave(ePage::RESULTS_SCREEN_FAILED,
          Hub().m_RateMeManager()->CanShowRateMePopup() ? eState::RATE_ME_SCREEN : eState::SHOWING_ADS);
    Hub().m_CharacterManager->SetupRandomEnemies(true);
}

void DeclineContinue()
{
    // Logged with the same failure location that the video offer uses, so declined and accepted
    // continues can be compared.
    Hub().m_AnalyticsManager()->LogContinueRunScreen(cAnalyticsManager::eContinueRun::Stop_Run,
                                                     cContinueVideoAd::FailureLocation());
    Leave(ePage::CONTINUE_SHOOTING_WITH_VIDEO, eState::RESULTS_SCREEN_FAILED);
}

void CloseAdsPopup()
{
    // While an advert is up the press is dropped, so it is neither logged twice nor able to ask
    // for another interstitial.
    if (AdFrameworkInterface::ms_Instance->IsActive())
        return;
    Hub().m_AnalyticsManager()->LogAdvertRemovalScreen(cAnalyticsManager::eAdvertRemoval::Enable);
    // A run switches the game manager's frames off. The mid-game branch below merely sets a flag
    // there, which is acted on once no advert shows, so the frames must be on again.
    Game().SetEnabled(true);
    if (Game().m_State == eState::SHOWING_ADS_MID_GAME)
    {
        AdFrameworkManager::m_Instance->ShowInterstitial("StageComplete");
        Game().ContinueGameAfterAdsPopupMidGame();
    }
    else
        Game().GoToTitleScreenAfterAdvert();
    Pages().HidePage(ePage::SHOW_ADS);
}

void Share(cButton::eButton type)
{
    // The button value goes along so that the helper can tell a plain share from the share of a
    // won character.
    Pages().m_UICamera->Object().GetComponent<cScreenShotHelper>()->TakeScreenshot(type);
}

// --- The collection ---

void LeaveFreeGift()
{
    // A player who holds enough keys is sent to the lockers before the title.
    if (cGameManager::HasKeysForLockers())
        Game().StartState(eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN);
    else
        Leave(ePage::FREE_GIFT_SCREEN, eState::TITLE_SCREEN_MENU);
}

eState StateAfterLockers()
{
    // The lockers can be opened from the title or between levels. LOCKER_SCREEN_DISPLAY_MID_GAME
    // leads back to the success results, and any other state leads to the title.
    return Game().m_State == eState::LOCKER_SCREEN_DISPLAY_MID_GAME ? eState::RESULTS_SCREEN_SUCCESS
                                                                    : eState::TITLE_SCREEN_MENU;
}

void LeaveWonCharacter()
{
    Hub().m_CharacterManager->UpdateCharacterModel(false);
    // After a failed run the results state stays as it is and only the pages below are closed.
    // Otherwise the game moves on to wherever the lockers would have led.
    if (Game().m_State != eState::RESULTS_SCREEN_FAILED)
        Leave(ePage::CHARACTER_SELECT, StateAfterLockers());
    Pages().HidePage(ePage::SHARE_CHARACTER_UNLOCK);
    Pages().HidePage(ePage::LOCKER_SCREEN);
}

void LeaveCharacterSelect()
{
    Hub().m_CharacterManager->UpdateCharacterModel(false);
    Leave(ePage::CHARACTER_SELECT, eState::TITLE_SCREEN_MENU);
}

void LeavePitchSelect()
{
    Hub().m_PitchManager->UpdatePitchModel();
    Leave(ePage::PITCH_SELECT, eState::TITLE_SCREEN_MENU);
}

// --- Settings ---

void ToggleScreenRecording()
{
    QorApp& app = *QorApp::m_Instance;
    if (!app.IsReplayKitAvailable())
        return;
    const bool wasOn = Record().GetPlayerSetting(eSetting::PLAYER_HAS_ENABLED_REPLAYKIT);
    // Switching the setting off also ends a recording in progress. Switching it on only stores the
    // choice; no recording is started here.
    if (wasOn && app.IsReplayKitRecording())
        app.ReplayKitStopRecording();
    Record().SetPlayerSetting(eSetting::PLAYER_HAS_ENABLED_REPLAYKIT, !wasOn);
}

void ToggleSound()
{
    // The record stores "off" while the audio manager is told "on", so the old value of one is the
    // new value of the other. If sound was off, wasOff is true: the record gets false and both
    // audio toggles get true.
    const bool wasOff = Record().GetPlayerSetting(eSetting::PLAYER_HAS_DISBLED_MUSIC);
    Record().SetPlayerSetting(eSetting::PLAYER_HAS_DISBLED_MUSIC, !wasOff);
    cAudioManager::m_Instance->ToggleMusicGlobal(wasOff);
    cAudioManager::m_Instance->ToggleSoundsGlobal(wasOff);
}

void ToggleGameServiceLogin()
{
    NativeSocialAgent& agent = cNativeSocial::Agent();
    agent.IsLoggedIn() ? agent.DoLogOutButtonAction() : agent.DoLogInButtonAction();
}

void LikeSocialPage()
{
    // Stored on the press itself, before the page opens, so it says that the player followed the
    // link and not that a like was given.
    Record().SetPlayerSetting(eSetting::PLAYER_HAS_LIKED_FB_PAGE, true);
    Phone::OpenURL(Settings::Text("social_page_url"));
}

void ShowPrivacyOptions()
{
    Pages().ShowPage(ePage::PRIVACY_SCREEN);
    Pages().HidePage(ePage::SETTINGS_SCREEN);
}

// --- Prompts ---

void AnswerPrivacy(bool consented)
{
    // Either answer is stored and closes the page; the game state is left alone, since this page
    // can also be opened from the settings.
    cPrivacyHelper::SetConsentGiven(consented);
    Pages().HidePage(ePage::PRIVACY_SCREEN);
}

void AnswerRateMe(bool willRate)
{
    constexpr int SecondsWithoutAdverts = 10;
    AdFrameworkInterface& adverts = *AdFrameworkInterface::ms_Instance;
    // Keeps whichever block is longer: 4 seconds left become 10, while 300 left stay 300. A plain
    // set would cut short the time that a player earned with a video. It has to happen before
    // Leave enters SHOWING_ADS.
    adverts.SetInterstitialBlockTime(std::max(adverts.GetInterstitialBlockTime(), SecondsWithoutAdverts));
    // Also set before Leave, because the states entered from there may consult it.
    Game().m_HasShownRateMePriorToTitleScreen = true;
    cRateMeManager& rateMe = *Hub().m_RateMeManager();
    willRate ? rateMe.PlayerResponse_DoRateMe() : rateMe.PlayerResponse_DontRateMe();
    Leave(ePage::RATE_ME_SCREEN, eState::SHOWING_ADS);
}

void AnswerNotifications(bool allowed)
{
    cUserNotificationManager& notifications = *Hub().m_NotificationManager();
    allowed ? notifications.PlayerResponse_AllowNotifications() : notifications.PlayerResponse_DenyNotifications();
    Leave(ePage::ALLOW_NOTIFICATIONS_SCREEN, eState::TITLE_SCREEN_MENU);
}

void FollowMessageLink()
{
    // A message without a link simply closes and returns to the title.
    if (const std::string url = Hub().m_RemoteDataManager->GetVNMessageContents().url; !url.empty())
        Phone::OpenURL(url);
    Leave(ePage::VN_MESSAGE_SCREEN, eState::TITLE_SCREEN_MENU);
}

void ShowMoreGames()
{
    Hub().m_AnalyticsManager()->LogVNMessagePress();
    // The press is logged either way; the store page is the fallback when no interstitial could be
    // shown.
    if (!VNMessageManager::m_Instance->ShowInterstitial(true))
        QorApp::OpenVarnowOnAppStore();
}
} // namespace

// Each case returns, so nothing falls through except labels that share a line of code. There is no
// default: a compiler that warns about unhandled enumerators can then point out a new button that
// was not added here.
void RunButtonAction(cButton::eButton action)
{
    using enum cButton::eButton;
    switch (action)
    {
    // Only the ball is dealt with here; this action changes neither state nor page.
    case RESULTS_CONTINUE: return PutBallAway();
    case RESULTS_RESTART: return Restart();
    case CONTINUE_WATCHING_VIDEO_NO: return DeclineContinue();
    case CLOSE_ADS: return CloseAdsPopup();
    case SHARE:
    case SHARE_CHARACTER_SHARE: return Share(action);

    // The collection screens are game states of their own, so entering one leaves the title page
    // and its state together.
    case FREE_GIFT_ENTER: return Leave(ePage::TITLE_SCREEN, eState::FREE_GIFT_DISPLAY);
    case FREE_GIFT_LEAVE: return LeaveFreeGift();
    case CHARACTER_SELECT_ENTER: return Leave(ePage::TITLE_SCREEN, eState::CHARACTER_SELECT_DISPLAY);
    case CHARACTER_SELECT_LEAVE: return LeaveCharacterSelect();
    case PITCH_SELECT_ENTER: return Leave(ePage::TITLE_SCREEN, eState::PITCH_SELECT_DISPLAY);
    case PITCH_SELECT_LEAVE: return LeavePitchSelect();
    // StateAfterLockers runs before Leave does, while the state still tells how the lockers were
    // reached.
    case LOCKER_SCREEN_LEAVE: return Leave(ePage::LOCKER_SCREEN, StateAfterLockers());
    case SHARE_CHARACTER_LEAVE: return LeaveWonCharacter();

    // These pages open and close without a change of game state, so closing one returns the player
    // to whatever was underneath.
    case SETTINGS_SCREEN_ENTER: return Pages().ShowPage(ePage::SETTINGS_SCREEN);
    case SETTINGS_SCREEN_LEAVE: return Pages().HidePage(ePage::SETTINGS_SCREEN);
    case CREDITS_SCREEN_ENTER: return Pages().ShowPage(ePage::CREDITS_SCREEN);
    case CREDITS_SCREEN_LEAVE: return Pages().HidePage(ePage::CREDITS_SCREEN);
    case QUALITY_SETTINGS_ENTER: return Pages().ShowPage(ePage::QUALITY_SCREEN);
    // Both ways out do the same here: they close the page and store nothing.
    case QUALITY_SETTINGS_LEAVE:
    case QUALITY_SETTINGS_LEAVE_NO_SAVE: return Pages().HidePage(ePage::QUALITY_SCREEN);
    case TOGGLE_REPLAY_KIT: return ToggleScreenRecording();
    case TOGGLE_SOUND_AND_SFX: return ToggleSound();
    case FB_LIKE_BUTTON: return LikeSocialPage();

    case NATIVE_SERVICE_LOGIN: return ToggleGameServiceLogin();
    case SHOW_LEADERBOARDS: return cNativeSocial::Agent().ShowLeaderboard("Main");
    case VIEW_ACHIEVEMENTS: return cNativeSocial::Agent().ShowAchievements();

    case RATE_ME_SCREEN_OK: return AnswerRateMe(true);
    case RATE_ME_SCREEN_LATER: return AnswerRateMe(false);
    case ALLOW_NOTIFICATIONS_OK: return AnswerNotifications(true);
    case ALLOW_NOTIFICATIONS_LATER: return AnswerNotifications(false);
    case ACCEPT_PRIVACY: return AnswerPrivacy(true);
    case DENY_PRIVACY: return AnswerPrivacy(false);
    case SHOW_PRIVACY_OPTIONS: return ShowPrivacyOptions();
    case SHOW_PRIVACY_POLICY: return Phone::OpenURL(Settings::Text("privacy_policy_url"));

    case VN_MESSAGE_OK: return FollowMessageLink();
    case VN_MESSAGE_CLOSE: return Leave(ePage::VN_MESSAGE_SCREEN, eState::TITLE_SCREEN_MENU);
    case VN_MESSAGE_BUTTON: return ShowMoreGames();
    case CROSS_PROMO_VIDEO_TAPPED: return Hub().m_CrossPromoVideoPlayer->OnButtonPressed();

    case DEBUG_ADVERTS: return AdFrameworkInterface::ms_Instance->ShowNetworkStatus();
    // The debug pages have no separate leave action, so the same button opens and closes them.
    case SHOW_DEBUG_INFO: return Toggle(ePage::FRAMERATE_OVERLAY_SCREEN);
    case SHOW_DEBUG_MENU: return Toggle(ePage::DEBUG_MENU_SCREEN);

    case CONTINUE_WATCHING_VIDEO_OK: // the offer's own component starts the video
    case FIRST_PERSON_MODE:
    case LOCKER_SCREEN_ENTER:
    case SHOW_FLURRY_DASHBOARD:
    case UNUSED_01:
    case COUNT: return;
    }
}
