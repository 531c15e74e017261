// A court character in the running section: reacting to a pass, and charging the carrier.

#include "ads/AdFrameworkManager.h"
#include "engine/core/Time.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/tutorials/cTutorialManager.h"
#include "run/cRunManager.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cParticlesManager.h"
#include "run/timer/cTimeManager.h"
#include "run/tuning/cDifficultyManager.h"

namespace
{
constexpr float SlowApproach = 2; // seconds; a beaten runner who is slower than this hurries off
constexpr float HurryFactor = 3;

constexpr Vec3 UpCourt(float distance)
{
    return {0, 0, distance};
}

bool IsDefenderTutorialActive()
{
    return Hub().m_TutorialManager->IsTutorialActive(cTutorialManager::eTutorialIndex::DEFENDER);
}
} // namespace

// --- Passes ---

void cObstacle::ReactToPass(bool correct)
{
    // A pass made during a charge beats the runner, whether or not it was the correct one. The
    // cases below are for people who stand at a pass step.
    if (m_bRunner)
        SetRunnerState(eRunnerState::MISSED);
    else if (m_Type == eType::PLAYER)
    {
        GiveBackAboveNumber();
        if (correct)
            ReceivePass();
        else
        {
            // Runs on up the court without the ball and is freed on arrival.
            LeaveBy(UpCourt(8), 0.4f);
            PlayAnim(eAnims::DRIBBLE_FORWARDS);
        }
    }
    else if (correct)
    {
        LeaveBy(UpCourt(-6), 0.5f);
        PlayAnim(eAnims::ENEMY_RUNNER_ANIM, false, ActionFade);
    }
    else
        TakeBall();
}

void cObstacle::ReceivePass()
{
    // The turn is set now but held back by the delay until the ball has had its PassTime. The run
    // clip and the pass itself start at once.
    SetTargetRotation(FacingUpCourt, 0.2f);
    m_TransitionDelay = cBallManager::PassTime;
    TakeBall();
    ActivateFireEffect();
}

void cObstacle::TakeBall()
{
    PlayAnim(eAnims::DRIBBLE_FORWARDS);
    m_MasterManager->m_BallManager->PassTo(m_BallMarker);
}

void cObstacle::AfterPassingBall()
{
    LeaveBy(UpCourt(-1), 0.5f);
}

// --- The running defender ---

void cObstacle::SetAsRunner()
{
    m_bRunner = true;
    // Also ends idling, which would keep Update from reaching StepRunner.
    PlayAnim(eAnims::ENEMY_RUNNER_ANIM, false, ActionFade);
    // The root must already stand at its starting place and m_CurrentPlayer must be set, since
    // StartApproach reads both.
    SetRunnerState(eRunnerState::RUNNING);
}

void cObstacle::ResetRunner()
{
    if (!m_bRunner)
        return;
    // m_CurrentPosition is where the present leg began. The approach then starts anew from there,
    // with a newly drawn time.
    m_Parent->SetLocalPosition(m_CurrentPosition);
    SetRunnerState(eRunnerState::RUNNING);
}

bool cObstacle::IsCharging() const
{
    using enum eRunnerState;
    return m_bRunner && (m_RunnerState == RUNNING || m_RunnerState == STEALING || m_RunnerState == TUTORIAL_HALT);
}

void cObstacle::SetRunnerState(eRunnerState state)
{
    m_RunnerState = state;
    switch (state)
    {
    case eRunnerState::RUNNING: StartApproach(); break;
    case eRunnerState::STEALING: StartSteal(); break;
    case eRunnerState::STOLEN: CompleteSteal(); break;
    case eRunnerState::MISSED:
        // The bonus is what was left of the leg: beaten 1.2 seconds into a leg of 3, the runner
        // yields 1.8. The timer can step past the end, hence the floor of 0. The leg itself is
        // kept, so the runner runs on to its end.
        m_MasterManager->m_TimeManager->AddRunnerBonusTime(std::max(0.0f, m_fRunnerMaxTimer - m_fRunnerTimer));
        break;
    case eRunnerState::FREEUP: FreeObstacle(); break;
    case eRunnerState::TUTORIAL_HALT: HaltForTutorial(); break;
    case eRunnerState::NONE: break;
    }
}

void cObstacle::StartLeg(Vec3 destination, float seconds)
{
    m_CurrentPosition = m_Parent->LocalPosition();
    m_RunnerDestination = destination;
    m_fRunnerTimer = 0;
    m_fRunnerMaxTimer = seconds;
}

void cObstacle::StartApproach()
{
    const Vec3 carrier = m_ObstaclesManager->m_CurrentPlayer->m_Parent->LocalPosition();
    // Aims a little up the court of the carrier, one unit further off in the tutorial. The point
    // is fixed here and does not follow the carrier later.
    StartLeg(carrier + UpCourt(IsDefenderTutorialActive() ? 3 : 2),
             m_MasterManager->m_DifficultyManager->GetRandomRunnerTime());
}

void cObstacle::StartSteal()
{
    cObstacle& carrier = *m_ObstaclesManager->m_CurrentPlayer;
    // Leads one unit behind the place where the carrier's last move began, so the runner goes past
    // it.
    StartLeg(carrier.m_CurrentPosition + UpCourt(-1), 0.5f);
    m_MasterManager->m_RunManager->RunningDefenderWon(Object().Position());

    PlayAnim(eAnims::ENEMY_RUN_COLLIDE);
    // The two swap roles: the runner goes on dribbling, and the carrier goes on with a defender's
    // run.
    PlayAnim(eAnims::DRIBBLE_FORWARDS, true, ActionFade);
    carrier.PlayAnim(eAnims::PLAYER_DISPOSSESSED);
    carrier.PlayAnim(eAnims::ENEMY_RUNNER_ANIM, true, ActionFade);
}

// The runner covers the same leg again, slowly, while the carrier overshoots.
void cObstacle::CompleteSteal()
{
    m_MasterManager->m_ParticlesManager->StopAllFire();
    m_MasterManager->m_BallManager->PlaceOn(m_BallMarker);
    m_ObstaclesManager->m_CurrentPlayer->MoveBy(UpCourt(10), 1);
    // StartLeg is not used, since it would take the present position as the new start.
    m_fRunnerTimer = 0;
    m_fRunnerMaxTimer = 1.5f;
}

void cObstacle::HaltForTutorial()
{
    // StepRunner does nothing in this state, so the runner stands still until another state is
    // set, as by ResetRunner or ReactToPass.
    m_MasterManager->m_TutorialManager->SetDefenderState(cTutorialManager::eDefenderState::SHOWING);
    if (IsDefenderTutorialActive())
        m_MasterManager->m_AbovePlayerNumberManager->ShowTutorialArrow(Object().Position());
}

void cObstacle::StepRunner()
{
    // The leg's timer stands still too, so the runner later goes on from the same point.
    if (m_MasterManager->m_GameManager->m_State != cGameManager::eState::RUNNING ||
        AdFrameworkManager::m_Instance->IsActive())
        return;

    switch (m_RunnerState)
    {
    case eRunnerState::RUNNING:
        // Once the time is up, a runner who is still approaching stops and can no longer begin a
        // steal.
        if (!m_MasterManager->m_TimeManager->IsTimerFinished())
            RunningTimeStateCheck(IsDefenderTutorialActive() ? eRunnerState::TUTORIAL_HALT : eRunnerState::STEALING);
        break;
    case eRunnerState::STEALING:
    // The end of the leg leads to NONE in both states, so STOLEN has to be set from outside this
    // method.
    case eRunnerState::STOLEN: RunningTimeStateCheck(eRunnerState::NONE); break;
    // A runner with a leg of 3 seconds who is beaten at 1.2 covers the remaining 1.8 in 0.6. A leg
    // of exactly 2 seconds is not hurried.
    case eRunnerState::MISSED: RunningTimeStateCheck(eRunnerState::FREEUP, m_fRunnerMaxTimer > SlowApproach); break;
    default: break;
    }
}

void cObstacle::RunningTimeStateCheck(eRunnerState nextState, bool fast)
{
    // A leg without length counts as finished, which avoids dividing by 0.
    const float progress = m_fRunnerMaxTimer > 0 ? m_fRunnerTimer / m_fRunnerMaxTimer : 1;
    m_Parent->SetLocalPosition(Lerp(m_CurrentPosition, m_RunnerDestination, progress));
    if (progress >= 1)
        SetRunnerState(nextState);
    // Added after the state change, so a leg that has just been started there already has this
    // frame's time on its clock.
    m_fRunnerTimer += Time::DeltaTime() * (fast ? HurryFactor : 1);
}
