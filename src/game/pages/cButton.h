#pragma once

#include "app/ui/IUIBackButtonListener.h"
#include "engine/scene/Component.h"

class Button;

// Gives the Button on its object one of the game's actions.
class cButton : public Component, public IUIBackButtonListener
{
public:
    enum class eButton
    {
        RESULTS_CONTINUE,
        RESULTS_RESTART,
        CLOSE_ADS,
        FIRST_PERSON_MODE,
        FREE_GIFT_ENTER,
        FREE_GIFT_LEAVE,
        CHARACTER_SELECT_ENTER,
        CHARACTER_SELECT_LEAVE,
        SETTINGS_SCREEN_ENTER,
        SETTINGS_SCREEN_LEAVE,
        TOGGLE_REPLAY_KIT,
        TOGGLE_SOUND_AND_SFX,
        CREDITS_SCREEN_ENTER,
        CREDITS_SCREEN_LEAVE,
        UNUSED_01,
        NATIVE_SERVICE_LOGIN,
        LOCKER_SCREEN_ENTER,
        LOCKER_SCREEN_LEAVE,
        SHARE,
        SHOW_LEADERBOARDS,
        RATE_ME_SCREEN_OK,
        RATE_ME_SCREEN_LATER,
        ALLOW_NOTIFICATIONS_OK,
        ALLOW_NOTIFICATIONS_LATER,
        VN_MESSAGE_OK,
        VN_MESSAGE_CLOSE,
        FB_LIKE_BUTTON,
        CONTINUE_WATCHING_VIDEO_OK,
        CONTINUE_WATCHING_VIDEO_NO,
        SHARE_CHARACTER_SHARE,
        SHARE_CHARACTER_LEAVE,
        PITCH_SELECT_ENTER,
        PITCH_SELECT_LEAVE,
        VIEW_ACHIEVEMENTS,
        QUALITY_SETTINGS_ENTER,
        QUALITY_SETTINGS_LEAVE,
        QUALITY_SETTINGS_LEAVE_NO_SAVE,
        VN_MESSAGE_BUTTON,
        ACCEPT_PRIVACY,
        DENY_PRIVACY,
        SHOW_PRIVACY_OPTIONS,
        SHOW_PRIVACY_POLICY,
        SHOW_FLURRY_DASHBOARD,
        DEBUG_ADVERTS,
        CROSS_PROMO_VIDEO_TAPPED,
        SHOW_DEBUG_INFO,
        SHOW_DEBUG_MENU,
        COUNT
    };

    // Binds itself to `button` here, so that whatever a page subscribes afterwards sees the action done.
    cButton(eButton action, Button& button);

    eButton m_Button;
    bool m_RespondToBackButton = false;
    bool m_AnswersGoOnKey = false; // Space and Enter press it, as it goes on

    void ButtonPressed();
    void SetInteractable(bool bInteractable);

    void RegisterBackButton() override;
    void DeregisterBackButton() override;
    bool BackButtonPressed() override;
    bool GoOnKeyPressed() override;

private:
    void OnEnable() override { RegisterBackButton(); }
    void OnDisable() override { DeregisterBackButton(); }
    bool AnswersAKey() const; // the back key or the go-on key
    bool AnswerKey(bool presses);

    Ref<Button> m_ButtonComponent;
};
