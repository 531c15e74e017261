#pragma once

#include "engine/core/Math.h"
#include "run/cPathManager.h"

class cCameraManager;
class cObstaclesManager;
class cTutorialManager;

// Drives one level: judges the passes, leads into the shooting section, and hands the outcome back to the game.
class cRunManager : public Component
{
public:
    enum class eState
    {
        PRE_RUN,
        START_RUN,
        RUNNING,
        SHOOTING,
        COMPLETED_LEVEL,
        GAME_OVER_DELAY,
        TRANSITION,
        TRANSITION_DELAY,
        NONE
    };

    enum class eFailState
    {
        FAIL_PASS, // a wrong pass or a steal
        FAIL_TIME,
        FAIL_SHOOTING
    };

    eState m_State = eState::NONE;
    eFailState m_FailState = eFailState::FAIL_TIME;
    int m_InputDelayAmount = 4; // frames for which taps are ignored after one was handled

    void SetState(eState state);
    eState GetState() const { return m_State; }
    void SetFailedState(eFailState state) { m_FailState = state; }
    eFailState GetFailedState() const { return m_FailState; }

    void SideTapped(cPathManager::ePathDirection side);
    void PassBall(bool correct);
    void RunningDefenderWon(Vec3 position); // the camera moves there
    void TransitionCanBegin();              // the transition screen now covers the view
    void RestartFromTimeContinue();         // back into the running section, with the continue time

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void EnterPreRun();
    void EnterStartRun();
    void EnterRunning();
    void EnterGameOverDelay();
    void EnterTransitionDelay();
    void EnterTransition();
    void ResetForNewRun();

    void StepState();
    void StepGameOverDelay();
    bool HasWaited(float seconds);

    bool TutorialAllowsPass(bool correct);
    void CompletePass();
    void TurnOver();

    Ref<cCameraManager> m_CameraManager;
    Ref<cPathManager> m_PathManager;
    Ref<cObstaclesManager> m_ObstaclesManager;
    Ref<cTutorialManager> m_TutorialManager;

    float m_fStateTimer = 0;
    bool m_bLastRound = false; // the pass being judged is the last of the path
    bool m_bSpawnedMiddle = false;
    bool m_bFirstShowLevel = true;
    bool m_bTransitionBegun = false;
    int m_InputDelay = 0;
};
