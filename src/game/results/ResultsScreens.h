#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;

// Reveals what a won level earned, one thing after another, before a tap may go on.
class cResultsRoundUpScreen : public Component
{
public:
    enum class eState
    {
        STATE_SHOW_SCORE,
        STATE_SHOW_TIME,
        STATE_SHOW_TOKEN,
        STATE_SHOW_TAP_TO_CONTINUE,
        STATE_IDLE
    };

    Ref<ClipPlayer> m_Anims; // "Results_Show_Time" and "Results_Show_Token" activate their holders; each has 0.3 s
    Ref<GameObject> m_TapToContinueHolder;
    Ref<GameObject> m_TokenHolder;
    Ref<GameObject> m_TimeHolder;

    void SetState(eState state);
    bool CanSkip() const { return m_CurrentState == eState::STATE_IDLE; }

private:
    void OnEnable() override;
    void OnDisable() override { SetState(eState::STATE_IDLE); }
    void Update() override;

    eState m_CurrentState = eState::STATE_SHOW_SCORE;
    float m_fDelayTimer = 0;
};

// The sting and the confetti at the end of a run.
class cResultsFailedScreen : public Component
{
public:
    Ref<GameObject> m_Confetti;

private:
    void OnEnable() override;
};
