#pragma once

#include "engine/animation/Animator.h"

class cButton;

// A screen or popup. Its first child is its content; an animator beside it, with the triggers "TransitionIn" and
// "TransitionOut", moves that in and out. Its buttons are locked until it has arrived.
class cPage : public Component
{
public:
    enum class ePage
    {
        TITLE_SCREEN,
        RESULTS_SCREEN_SUCCESS,
        RESULTS_SCREEN_FAILED,
        SHOW_ADS,
        LOCKER_SCREEN,
        FREE_GIFT_SCREEN,
        RATE_ME_SCREEN,
        ALLOW_NOTIFICATIONS_SCREEN,
        GAME_TEXT,
        CHARACTER_SELECT,
        SETTINGS_SCREEN,
        CREDITS_SCREEN,
        VN_MESSAGE_SCREEN,
        CONTINUE_SHOOTING_WITH_VIDEO,
        TUTORIAL_MOVE,
        SHARE_CHARACTER_UNLOCK,
        TUTORIAL_LOCKERS,
        PITCH_SELECT,
        VIDEO_LOADING,
        END_RUN_TRANSITION,
        QUALITY_SCREEN,
        TUTORIAL_DEFENDER,
        TUTORIAL_SHOOTING,
        PRIVACY_SCREEN,
        FRAMERATE_OVERLAY_SCREEN,
        DEBUG_MENU_SCREEN
    };

    explicit cPage(ePage page) : m_Page(page) {}

    const ePage m_Page;

    void Show();
    void Hide();
    void TransitionInComplete();
    void TransitionOutComplete();

    bool IsInTransition() const { return m_bIsTransitioningIN || m_bIsTransitioningOUT; }
    bool IsPageActive() const; // also while it leaves
    int GetShownCount() const { return m_nShownCount; }
    Animator* GetAnimator() const { return m_Animator; }

private:
    void Awake() override;
    void SetButtonsInteractable(bool interactable);
    void BeginTransition(std::string_view trigger);
    void RunClosingAction();

    Ref<GameObject> m_PageObject;
    Ref<Animator> m_Animator;
    std::vector<Ref<cButton>> m_Buttons;
    bool m_bIsTransitioningIN = false;
    bool m_bIsTransitioningOUT = false;
    int m_nShownCount = 0;
};

// For the state in which a page rests fully shown.
class cPageStaticOn : public StateHook
{
    void OnStateUpdate(Animator& animator) override;
};

// For the state in which a page rests fully hidden.
class cPageStaticOff : public StateHook
{
    void OnStateUpdate(Animator& animator) override;
};
