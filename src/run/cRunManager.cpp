/*
 * Runs a level as a state machine: SetState does the entry work of a state, and Update then steps
 * that state in each frame until it moves on. A successful run goes from START_RUN through
 * RUNNING, TRANSITION_DELAY and TRANSITION to SHOOTING. A wrong pass, a steal or the end of the
 * time leads to GAME_OVER_DELAY and then to NONE. The waits of the states share m_fStateTimer,
 * which some count up and others down. Taps come in through SideTapped, which hands them to the
 * shooting section or judges them as passes.
 */
#include "run/cRunManager.h"

#include "ads/AdFrameworkManager.h"
#include "engine/core/Time.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/pages/cUIManager.h"
#include "game/tutorials/cTutorialManager.h"
#include "run/RunSupport.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cCameraManager.h"
#include "run/court/cFieldManager.h"
#include "run/score/cMultiplierManager.h"
#include "run/score/cScoreManager.h"
#include "run/shooting/cShootingManager.h"
#include "run/timer/cScreenEdgeWarningManager.h"

namespace
{
using Sound = cAudioManager::eSound;
using Tutorial = cTutorialManager::eTutorialIndex;

// Seconds.
constexpr float StartWait = 0.01f;
constexpr float LastPassWait = 1;
constexpr float CoveredWait = 0.2f; // behind the transition screen
constexpr float CompletedWait = 0.5f;
constexpr float GameOverWait = 1.5f;
constexpr float BuzzerDelay = 0.15f;
constexpr float StartGlide = 0.3f;
constexpr float PassGlide = 0.25f;
constexpr float StealGlide = 0.5f;
constexpr float TurnoverZoom = 0.75f;

constexpr int ShortestPathWithMiddle = 6;

// Every placement is asked, whichever is needed.
bool CanOfferContinue(cRunManager::eFailState failure)
{
    AdFrameworkManager& adverts = *AdFrameworkManager::m_Instance;
    const bool passing = adverts.CanShowRewardedVideo("ContinuePassing");
    const bool shooting = adverts.CanShowRewardedVideo("ContinueShooting");
    const bool time = adverts.CanShowRewardedVideo("ContinueTime");
    switch (failure)
    {
    case cRunManager::eFailState::FAIL_PASS: return passing;
    case cRunManager::eFailState::FAIL_SHOOTING: return shooting;
    case cRunManager::eFailState::FAIL_TIME: return time;
    }
    return false;
}
} // namespace

void cRunManager::Awake()
{
    Hub().m_RunManager = this;
    m_CameraManager = Hub().m_CameraManager;
}

void cRunManager::Start()
{
    // cPathManager puts itself into the hub in its own Awake, so its pointer can be relied on only
    // after that.
    m_PathManager = Hub().m_PathManager;
    m_ObstaclesManager = Hub().m_ObstaclesManager;
    m_TutorialManager = Hub().m_TutorialManager;
}

// --- Entering states ---

void cRunManager::SetState(eState state)
{
    // The reset has to come before the switch, because EnterTransitionDelay loads its own start
    // value into the timer.
    m_fStateTimer = 0;
    m_State = state;
    switch (state)
    {
    case eState::PRE_RUN: EnterPreRun(); break;
    case eState::START_RUN: EnterStartRun(); break;
    case eState::RUNNING: EnterRunning(); break;
    case eState::TRANSITION_DELAY: EnterTransitionDelay(); break;
    case eState::TRANSITION: EnterTransition(); break;
    case eState::SHOOTING: Hub().m_ShootingManager->SetShootingState(cShootingManager::eShootingState::INTRO); break;
    case eState::GAME_OVER_DELAY: EnterGameOverDelay(); break;
    case eState::COMPLETED_LEVEL:
    case eState::NONE: break;
    }
}

void cRunManager::EnterPreRun()
{
    ResetForNewRun();
    m_PathManager->GenerateNewPath();
    Hub().m_TimeManager->SetUpForLevel(Hub().m_ShootingManager->m_LastTimeBonus);
    m_CameraManager->SetCameraToMenuPos();
}

void cRunManager::ResetForNewRun()
{
    m_bLastRound = false;
    // Without this the next level would get no middle chunk, since CompletePass asks for one only
    // while the flag is down.
    m_bSpawnedMiddle = false;
    if (m_CameraManager)
    {
        m_CameraManager->ActivateShootingCamera(false);
        m_CameraManager->SetSize(cCameraManager::eCameraSize::NORMAL, 0);
    }
    Hub().m_BallManager->ActivateGravity(false, false);
    Hub().m_FieldManager->StartShootingSection(false);
    Hub().m_MultiplierManager->HideMultiplier();
    Hub().m_BallManager->TurnOn(true);
}

void cRunManager::EnterStartRun()
{
    m_CameraManager->LerpToRunningPos({}, StartGlide);
    if (m_bFirstShowLevel)
    {
        m_TutorialManager->StartTutorial(Tutorial::RUNNING);
        // The flag drops only once the message was really shown. If the tutorial takes over or the
        // text page is not up, it stays set and the next START_RUN tries again.
        if (!m_TutorialManager->IsTutorialActive(Tutorial::RUNNING) && ShowGameMessage("LevelMessage"))
            m_bFirstShowLevel = false;
    }
    Hub().m_TimeManager->ShowTimer();
}

void cRunManager::EnterRunning()
{
    Hub().m_TimeManager->EnableTimer(true);
    // During the running tutorial the clock is enabled all the same, but the message and the
    // whistle are left out.
    if (m_TutorialManager->IsTutorialActive(Tutorial::RUNNING))
        return;
    ShowGameMessage("LevelMessage");
    PlaySound(Sound::REFEREE_WHISTLE);
}

void cRunManager::EnterTransitionDelay()
{
    // A start value for RunsOut, which counts down; the states that use HasWaited start from 0 and
    // count up.
    m_fStateTimer = LastPassWait;
    cTimeManager& timer = *Hub().m_TimeManager;
    timer.EnableTimer(false);
    timer.HideTimer();
    timer.CalculateTimeToCarryOver();
}

void cRunManager::EnterTransition()
{
    // The state now holds, with no time limit of its own, until TransitionCanBegin raises the flag
    // again.
    m_bTransitionBegun = false;
    Hub().m_UIMAnager->ShowPage(cPage::ePage::END_RUN_TRANSITION);
}

void cRunManager::EnterGameOverDelay()
{
    m_TutorialManager->AbandonTutorial();
    Hub().m_MultiplierManager->ResetMultiplier();
    Hub().m_TimeManager->EnableTimer(false);
    Hub().m_TimeManager->HideTimer();
    Hub().m_ScreenEdgeWarningManager->Hide();

    // A failure in the shooting section gets no message here. The buzzer depends on the turnover
    // message: it stays silent when the text page is not up.
    if (m_FailState == eFailState::FAIL_TIME)
        ShowGameMessage("TimesUpMessage");
    else if (m_FailState == eFailState::FAIL_PASS && ShowGameMessage("TurnoverMessage"))
        cAudioManager::m_Instance->TryPlaySound(Sound::FAIL_BUZZ, BuzzerDelay);
}

void cRunManager::TransitionCanBegin()
{
    m_bTransitionBegun = true;
    m_CameraManager->ActivateShootingCamera(true);
    // The countdown starts here and not on entering the state, so the whole wait lies behind the
    // cover, however long the page took to get there.
    m_fStateTimer = CoveredWait;
}

void cRunManager::RestartFromTimeContinue()
{
    cTimeManager& timer = *Hub().m_TimeManager;
    timer.AddTime(cTimeManager::eTimeType::TIME_CONTINUE);
    timer.ShowTimer();
    timer.EnableTimer(true);
    m_ObstaclesManager->ResetRunners();
    m_State = eState::RUNNING; // not entered afresh: no level message, no whistle
}

// --- Each frame ---

void cRunManager::Update()
{
    StepState();
    if (m_InputDelay > 0)
        --m_InputDelay;
}

void cRunManager::StepState()
{
    switch (m_State)
    {
    case eState::START_RUN:
        if (HasWaited(StartWait))
        {
            Hub().m_GameManager->StartState(cGameManager::eState::RUNNING);
            SetState(eState::RUNNING);
        }
        break;
    case eState::RUNNING:
        if (Hub().m_TimeManager->IsTimerFinished())
        {
            // Has to be set before SetState, because EnterGameOverDelay picks its message by it.
            m_FailState = eFailState::FAIL_TIME;
            SetState(eState::GAME_OVER_DELAY);
        }
        break;
    case eState::TRANSITION_DELAY:
        if (RunsOut(m_fStateTimer))
            SetState(eState::TRANSITION);
        break;
    case eState::TRANSITION:
        if (m_bTransitionBegun && RunsOut(m_fStateTimer))
        {
            Hub().m_UIMAnager->HidePage(cPage::ePage::END_RUN_TRANSITION);
            SetState(eState::SHOOTING);
        }
        break;
    case eState::COMPLETED_LEVEL:
        if (HasWaited(CompletedWait))
        {
            SetState(eState::NONE);
            Hub().m_GameManager->StartState(cGameManager::eState::RESULTS_SCREEN_SUCCESS);
        }
        break;
    case eState::GAME_OVER_DELAY: StepGameOverDelay(); break;
    case eState::PRE_RUN:
    case eState::SHOOTING:
    case eState::NONE: break;
    }
}

bool cRunManager::HasWaited(float seconds)
{
    // Stops exactly at the limit: 0.49 plus a frame of 0.02 becomes 0.5 for a wait of 0.5. Unlike
    // RunsOut, the answer stays true in later frames, so the caller has to leave the state when it
    // gets it.
    m_fStateTimer = std::min(m_fStateTimer + Time::DeltaTime(), seconds);
    return Approximately(m_fStateTimer, seconds);
}

void cRunManager::StepGameOverDelay()
{
    // After a turnover the wait starts only once play is running the other way.
    cFieldManager& field = *Hub().m_FieldManager;
    // The request is repeated in each frame until the field reports the reversal, and the timer
    // stands still meanwhile. The other failures skip this and start to wait at once.
    if (m_FailState == eFailState::FAIL_PASS && !field.IsReversed())
    {
        field.SetReverseDirection(true);
        return;
    }

    m_fStateTimer += Time::DeltaTime();
    if (m_fStateTimer <= GameOverWait)
        return;
    // The continue screen comes up only if a rewarded video can be shown for this kind of failure;
    // otherwise the failed results follow directly.
    Hub().m_GameManager->StartState(CanOfferContinue(m_FailState)
                                        ? cGameManager::eState::CONTINUE_BY_WATCHING_VIDEO_SCREEN
                                        : cGameManager::eState::RESULTS_SCREEN_FAILED);
    SetState(eState::NONE);
}

// --- Passing ---

void cRunManager::SideTapped(cPathManager::ePathDirection side)
{
    if (m_InputDelay > 0 || (m_State != eState::RUNNING && m_State != eState::SHOOTING))
        return;
    // Set before the tap is judged, so a tap that the tutorial refuses starts the delay too. With
    // an amount of 4, a tap in frame 10 shuts out the rest of that frame and frames 11 to 13;
    // frame 14 counts again.
    m_InputDelay = m_InputDelayAmount;

    if (m_State == eState::SHOOTING)
        Hub().m_ShootingManager->ScreenTapped();
    else if (const bool correct = side == m_PathManager->GetStepDirection(); TutorialAllowsPass(correct))
        PassBall(correct);
}

// The tap that the defender tutorial was waiting for also ends it.
bool cRunManager::TutorialAllowsPass(bool correct)
{
    cTutorialManager& tutorials = *m_TutorialManager;
    // While this tutorial runs, a tap on the wrong side is ignored and does not cost the ball.
    if (tutorials.IsTutorialActive(Tutorial::RUNNING))
        return correct && tutorials.GetRunningTutorialState() == cTutorialManager::eRunningState::SHOWN;
    if (tutorials.IsTutorialActive(Tutorial::DEFENDER))
    {
        // The side is not checked for this tutorial: once it is SHOWN, a wrong tap goes through
        // and loses the ball.
        if (tutorials.GetDefenderTutorialState() != cTutorialManager::eDefenderState::SHOWN)
            return false;
        tutorials.SetDefenderState(cTutorialManager::eDefenderState::DONE);
    }
    return true;
}

void cRunManager::PassBall(bool correct)
{
    // Has to be read before IncreaseStep, which stops at the last step and would leave one
    // remaining step after each of the last two passes. On a path of 5 steps this is true at step
    // 4, as 5 - 4 = 1.
    m_bLastRound = m_PathManager->GetRemainingSteps() == 1;
    // The camera target and the players' reaction are asked for while the path still stands at the
    // step being judged.
    m_CameraManager->LerpToRunningPos(m_ObstaclesManager->GetNextPlayerPosition(correct), PassGlide);
    m_ObstaclesManager->MakePlayersReact(correct);
    // The step moves on after a wrong pass as well.
    m_PathManager->IncreaseStep();
    if (correct)
        CompletePass();
    else
        TurnOver();
}

void cRunManager::CompletePass()
{
    PlaySound(Sound::PLAYER_PASS);
    m_TutorialManager->SetRunningState(cTutorialManager::eRunningState::NEXTROUND);

    // PassBall has already moved the step on, so a path of 10 steps gets here with its fifth
    // correct pass. The flag goes up on short paths too, which then simply have no middle chunk.
    if (!m_bSpawnedMiddle && m_PathManager->IsHalfway())
    {
        m_bSpawnedMiddle = true;
        if (m_PathManager->GetNumberOfSteps() >= ShortestPathWithMiddle)
            Hub().m_FieldManager->SetNextChunkType(cFieldManager::eChunkType::CHUNK_MIDDLE);
    }

    AddToRunStat(RunStat::PLAYER_PASSES);
    Hub().m_ScoreManager->AddPoints(cScoreManager::eScoreType::PASS);
    Hub().m_TimeManager->AddTime(cTimeManager::eTimeType::TIME_PASS);

    // The time for this pass was added above, before EnterTransitionDelay stops the clock and
    // calculates what carries over. After the last pass no further round is set up.
    if (m_bLastRound)
        SetState(eState::TRANSITION_DELAY);
    else
        m_ObstaclesManager->NextRound();
}

void cRunManager::RunningDefenderWon(Vec3 position)
{
    // A steal is not a pass: the path stays at its step and the players are not told to react.
    // From here on it ends like a wrong pass.
    m_CameraManager->LerpToPosition(position, StealGlide);
    TurnOver();
}

void cRunManager::TurnOver()
{
    m_CameraManager->SetSize(cCameraManager::eCameraSize::FAILED_RUN, TurnoverZoom);
    m_FailState = eFailState::FAIL_PASS;
    AddToRunStat(RunStat::TURNOVERS);
    SetState(eState::GAME_OVER_DELAY);
    PlaySound(Sound::PASS_FAIL);
    PlaySound(Sound::CROWD_GROAN);
}
