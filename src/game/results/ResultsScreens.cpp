/*
 * Drives the two results screens. The round-up is a timed chain of states: SetState starts a step
 * and its delay, and Update moves on when the delay has run out, until STATE_IDLE lets CanSkip
 * answer true.
 */
#include "game/results/ResultsScreens.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "run/shooting/cShootingManager.h"

void cResultsRoundUpScreen::OnEnable()
{
    SetState(eState::STATE_SHOW_SCORE);
    m_TapToContinueHolder->SetActive(false);
    m_TimeHolder->SetActive(false);
    m_TokenHolder->SetActive(false);
}

void cResultsRoundUpScreen::SetState(eState state)
{
    m_CurrentState = state;
    switch (state)
    {
    case eState::STATE_SHOW_SCORE: m_fDelayTimer = 0.2f; return;
    case eState::STATE_SHOW_TIME: m_fDelayTimer = 0.3f; return m_Anims->Play("Results_Show_Time");
    case eState::STATE_SHOW_TOKEN:
        // Without a gold time bonus the token step is passed over within the same call: about 0.6
        // s to idle instead of 0.9 s.
        if (Hub().m_ShootingManager->m_LastTimeBonus != cTimeManager::eTimeType::TIME_GOLD)
            return SetState(eState::STATE_SHOW_TAP_TO_CONTINUE);
        m_fDelayTimer = 0.3f;
        return m_Anims->Play("Results_Show_Token");
    case eState::STATE_SHOW_TAP_TO_CONTINUE: m_fDelayTimer = 0.1f; return m_TapToContinueHolder->SetActive(true);
    case eState::STATE_IDLE: return;
    }
}

void cResultsRoundUpScreen::Update()
{
    if (m_CurrentState == eState::STATE_IDLE)
        return;
    // Held at 0, so the exact comparison below is sure to match.
    m_fDelayTimer = std::max(m_fDelayTimer - Time::DeltaTime(), 0.0f);
    // The order of eState is the order of the show.
    if (m_fDelayTimer == 0)
        SetState(eState(int(m_CurrentState) + 1));
}

void cResultsFailedScreen::OnEnable()
{
    // Without confetti there is no sting either.
    if (!m_Confetti)
        return;
    m_Confetti->SetActive(true);
    cAudioManager::m_Instance->PlayMusic(cAudioManager::eMusic::RESULTS_STING);
}
