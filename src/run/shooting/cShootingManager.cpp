/*
 * Runs the shooting section as a state machine: INTRO, WAITING_FOR_INPUT, one of three shots,
 * RESULTS, then NONE. SetShootingState does the work of entering a state, StepState waits each
 * frame for its timer or animation to end, and ScreenTapped is what leads out of
 * WAITING_FOR_INPUT. One timer, m_fAnimDelayTimer, serves intro, pass and results, which works
 * because only one state is current and each sets it on entry. Entering a shot also records
 * m_bSuccess and m_LastTimeBonus, from which the results are later decided.
 */
#include "run/shooting/cShootingManager.h"

#include "ads/cAnalyticsManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "game/flow/cInGameUIManager.h"
#include "game/tutorials/cTutorialManager.h"
#include "run/RunSupport.h"
#include "run/cRunManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cCameraManager.h"
#include "run/court/cFieldManager.h"
#include "run/score/cScoreManager.h"
#include "run/shooting/cShootingBar.h"
#include "run/timer/cScreenEdgeWarningManager.h"
#include "run/tuning/cDifficultyManager.h"
#include "run/tuning/cTweakablesManager.h"

namespace
{
using TimeType = cTimeManager::eTimeType;

// Seconds.
constexpr float IntroWait = 0.4f;
constexpr float ResultsWait = 1;
constexpr float BallThroughHoopWait = 0.5f;

constexpr Vec3 FacingOffset{0, 180, 0}; // a figure's root looks the other way than the figure does

bool IsTutorialActive()
{
    return Hub().m_TutorialManager->IsTutorialActive(cTutorialManager::eTutorialIndex::SHOOTING);
}

bool IsRepeating()
{
    return Hub().m_TweakablesManager->m_bRepeatShooting;
}

bool HasFinishedShot(const cObstacle& shooter)
{
    return shooter.GetShootingAnimState() == cObstacle::eShootingAnimState::FINISHED_LERPING;
}

// The marker's yaw is turned by half a circle to suit the root: a marker at 90 gives 270.
float YawForMove(const cShootingPosition& position)
{
    return position.Object().LocalEuler().y + FacingOffset.y;
}

// The order in which the children are found becomes the position index, so the team's and the
// defenders' parents must list their pairs in the same order.
std::vector<Ref<cShootingPosition>> PositionsBelow(GameObject& parent)
{
    const auto positions = parent.GetComponentsInChildren<cShootingPosition>();
    return {positions.begin(), positions.end()};
}
} // namespace

void cShootingManager::Awake()
{
    Hub().m_ShootingManager = this;
    m_TeamShootingPositions = PositionsBelow(*m_TeamPositions);
    m_EnemyShootingPositions = PositionsBelow(*m_EnemyPositions);
    for (int i = 0; i < std::ssize(m_TeamShootingPositions); ++i)
    {
        // The bags hold indices rather than positions, because one drawn index has to pick both
        // the team-mate's spot and the defender's. Only the team's marker decides the side.
        const bool left = m_TeamShootingPositions[i]->m_AvailableFrom == cShootingPosition::eAvailableFrom::LEFT;
        (left ? m_LeftAvailablePos : m_RightAvailablePos).Add(i);
    }
}

// --- Entering states ---

void cShootingManager::SetShootingState(eShootingState state)
{
    switch (state)
    {
    case eShootingState::INTRO: EnterIntro(); break;
    case eShootingState::WAITING_FOR_INPUT: m_ShootingBar->StartArrow(IsTutorialActive()); break;
    case eShootingState::GOLDEN_SHOT: EnterGoldenShot(); break;
    case eShootingState::GREEN_SHOT: EnterGreenShot(); break;
    case eShootingState::FAIL_SHOT: EnterFailShot(); break;
    case eShootingState::RESULTS: EnterResults(); break;
    case eShootingState::NONE: break;
    }
    // Stored after the enter method has run, so that method still sees the state being left. An
    // enter method must not change the state itself, since this line would overwrite it.
    m_ShootingState = state;
}

void cShootingManager::EnterIntro()
{
    Hub().m_TutorialManager->StartTutorial(cTutorialManager::eTutorialIndex::SHOOTING);
    const bool right = Hub().m_PathManager->GetFinalLane() > 0;
    // Lane 0 counts as left. The side must be known before SpawnPeople, which draws spots for it,
    // and before the shooter is placed.
    m_Direction = right ? eShootingDirection::RIGHT : eShootingDirection::LEFT;
    m_LastTimeBonus = TimeType::TIME_NONE;
    Hub().m_FieldManager->StartShootingSection(true);
    // Also sets m_Player, which the lines below use.
    SpawnPeople();

    m_Player->m_Parent->SetLocalPosition(m_PlayerShootingPositions->GetPosition(m_Direction));
    m_Player->PlayAnim(cObstacle::eAnims::SHOOTING_IDLE);
    m_Player->ActivateFireEffect();
    // Comes after the move to the new spot, as the direction to the hoop depends on where the
    // shooter stands.
    m_Player->TurnTowards(*m_HoopPosition);

    m_fAnimDelayTimer = IntroWait;
    Hub().m_CameraManager->PlayShootingAnim(right ? "Camera_Anim_Intro_Right" : "Camera_Anim_Intro_Left");
}

void cShootingManager::EnterGoldenShot()
{
    AddToRunStat(RunStat::GOLDEN_GOALS);
    AddToRunStat(RunStat::BASKETS);
    // A clip name left by an earlier team move would otherwise still be played by PlayHoopAnim.
    m_HoopAnim.clear();
    m_Player->ShootAtNet(true);
    SetHoopCollision(false);
    StopTeamIdling();
    m_bSuccess = true;
    m_LastTimeBonus = TimeType::TIME_GOLD;
}

void cShootingManager::EnterGreenShot()
{
    AddToRunStat(RunStat::GREEN_GOALS);
    AddToRunStat(RunStat::BASKETS);
    m_Player->PlayAnim(cObstacle::eAnims::PASS_LEFT);
    PlaySound(cAudioManager::eSound::PLAYER_PASS);
    SetHoopCollision(false);
    // Chosen before the pass, which goes to this team-mate. A green shot needs m_NumberOfPlayers
    // to be at least 1, since GetChosenPlayer returns null for an empty team and its result is
    // used unchecked here.
    m_iChosenPlayerIndex = Random::Range(0, m_NumberOfPlayers);

    m_fAnimDelayTimer = cBallManager::PassTime; // the move starts as the ball arrives
    Hub().m_BallManager->PassTo(GetChosenPlayer()->GetBallMarker());
    Hub().m_CameraManager->SetFollowTransform(&Hub().m_BallManager->Object());
    m_bSuccess = true;
    m_LastTimeBonus = TimeType::TIME_GREEN;
}

void cShootingManager::EnterFailShot()
{
    SetHoopCollision(true);
    // Only notes the reason; the run itself changes state in FinishLevel, after the results.
    Hub().m_RunManager->SetFailedState(cRunManager::eFailState::FAIL_SHOOTING);
    m_Player->ShootAtNetAndMiss();
    StopTeamIdling();
    m_bSuccess = false;
    m_LastTimeBonus = TimeType::TIME_NONE;
}

void cShootingManager::EnterResults()
{
    // The time bonus doubles as the record of the outcome: TIME_GOLD lets the team-mates
    // celebrate, and TIME_NONE, a miss, the defenders.
    if (m_LastTimeBonus != TimeType::TIME_GREEN) // a dunk carries its own celebration
        for (cObstacle* winner : m_LastTimeBonus == TimeType::TIME_GOLD ? m_PlayerObstacles : m_EnemyObstacles)
            winner->PlayRandomTeammateCelebration();

    Hub().m_ScreenEdgeWarningManager->Hide();
    Hub().m_CameraManager->RemoveFollowTransform();
    m_ShootingBar->Hide();
    m_fAnimDelayTimer = ResultsWait;
}

// --- Each frame ---

void cShootingManager::Update()
{
    StepState();
    // Counted outside the state machine, because the delay may still be running when the shot has
    // given way to RESULTS.
    if (RunsOut(m_HoopCollisionTimer))
        SetHoopCollision(true);
}

void cShootingManager::StepState()
{
    switch (m_ShootingState)
    {
    case eShootingState::INTRO: StepIntro(); break;
    case eShootingState::GREEN_SHOT: StepGreenShot(); break;
    case eShootingState::GOLDEN_SHOT:
    case eShootingState::FAIL_SHOT:
        if (HasFinishedShot(*m_Player))
            SetShootingState(eShootingState::RESULTS);
        break;
    case eShootingState::RESULTS:
        if (RunsOut(m_fAnimDelayTimer))
            FinishLevel();
        break;
    case eShootingState::WAITING_FOR_INPUT:
    case eShootingState::NONE: break;
    }
}

void cShootingManager::StepIntro()
{
    if (!RunsOut(m_fAnimDelayTimer))
        return;
    // Must come before WAITING_FOR_INPUT: Show parks the arrow and stops it, so after StartArrow
    // it would leave the arrow standing still.
    m_ShootingBar->Show();
    Hub().m_InGameUIManager->EnableShooting();
    SetShootingState(eShootingState::WAITING_FOR_INPUT);
}

void cShootingManager::StepGreenShot()
{
    // The timer covers the ball's flight; when it runs out the move starts, and the frames after
    // that wait for the move to finish.
    if (RunsOut(m_fAnimDelayTimer))
        StartTeamMove();

    const cObstacle& mate = *GetChosenPlayer();
    if (!HasFinishedShot(mate))
        return;
    // When repeating, a green shot goes back to INTRO without results or level points, but only
    // once the team-mate's clip has ended, because the same figures are used again.
    if (!IsRepeating())
        SetShootingState(eShootingState::RESULTS);
    else if (!mate.IsAnimationPlaying())
        SetShootingState(eShootingState::INTRO);
}

// One choice of variant serves team-mate, defender, camera and hoop, so that their clips belong
// together. The hoop's clip is only remembered here and starts when PlayHoopAnim is called.
// FORCE_SHOOT replaces the whole move with a plain shot, in which the defender gets no clip and
// the hoop's name is cleared.
void cShootingManager::StartTeamMove()
{
    cObstacle& mate = *GetChosenPlayer();
    if (m_ForceAnim == eForceAnim::FORCE_SHOOT)
    {
        mate.ShootAtNet(false);
        m_HoopAnim.clear();
        return;
    }

    // Without an override a draw of 50 or more takes the alternative; FORCE_ANIM gives false and
    // FORCE_ALT_ANIM true.
    const bool alt =
        m_ForceAnim == eForceAnim::NONE ? Random::Range(0, 100) >= 50 : m_ForceAnim == eForceAnim::FORCE_ALT_ANIM;
    cObstacle& defender = *m_EnemyObstacles.at(m_iChosenPlayerIndex);
    const cShootingPosition& attack = *mate.m_ShootingPosMarker;
    const cShootingPosition& defence = *defender.m_ShootingPosMarker;
    mate.StartFancyScoringAnim(YawForMove(attack), alt ? attack.m_AltAnim : attack.m_Anim,
                               attack.GetCamAnim(m_Direction, alt));
    defender.StartDefenderAnim(YawForMove(defence), alt ? defence.m_AltAnim : defence.m_Anim);
    m_HoopAnim = alt ? attack.m_HoopAltAnim : attack.m_HoopAnim;
}

void cShootingManager::FinishLevel()
{
    if (m_bSuccess)
    {
        // Points and statistics are added before the run changes state, so that whatever reacts to
        // COMPLETED_LEVEL finds the full score. A miss earns neither award.
        Hub().m_ScoreManager->AddPoints(cScoreManager::eScoreType::END_OF_LEVEL);
        AddToRunStat(RunStat::LEVELS_COMPLETED);
        Hub().m_ScoreManager->AddPoints(cScoreManager::eScoreType::TIME_BONUS);
    }
    Hub().m_RunManager->SetState(m_bSuccess ? cRunManager::eState::COMPLETED_LEVEL
                                            : cRunManager::eState::GAME_OVER_DELAY);
    SetShootingState(eShootingState::NONE);
}

// --- The tap ---

void cShootingManager::ScreenTapped()
{
    // While the tutorial is active a tap goes to it alone and is never judged by the arrow's
    // position.
    if (IsTutorialActive())
        TutorialTapped();
    else if (m_ShootingState == eShootingState::WAITING_FOR_INPUT)
    {
        SetShootingState(JudgeTap());
        // Follows the state change because entering the shot is what sets m_bSuccess. A second tap
        // does not get here, as the state is no longer WAITING_FOR_INPUT.
        Hub().m_AnalyticsManager()->LogGoalAttempt(m_bSuccess, m_ShootingState == eShootingState::GOLDEN_SHOT,
                                                   Hub().m_DifficultyManager->GetShootingDifficultyCatagory());
    }
}

void cShootingManager::TutorialTapped()
{
    cTutorialManager& tutorials = *Hub().m_TutorialManager;
    // Taps before the tutorial has reached SHOWN are ignored.
    if (tutorials.GetShootingState() != cTutorialManager::eShootingState::SHOWN)
        return;
    tutorials.SetShootingState(cTutorialManager::eShootingState::DONE);
    SetShootingState(eShootingState::GOLDEN_SHOT);
    // StopArrow holds the key back during the tutorial, so it is sent from here.
    m_ShootingBar->SpawnAToken();
}

cShootingManager::eShootingState cShootingManager::JudgeTap()
{
    // A forced result returns without asking the bar.
    switch (m_ForceResult)
    {
    case eForceResult::RESULT_GOLD: return eShootingState::GOLDEN_SHOT;
    case eForceResult::RESULT_GREEN: return eShootingState::GREEN_SHOT;
    case eForceResult::RESULT_FAIL: return eShootingState::FAIL_SHOT;
    case eForceResult::RESULT_NONE: break;
    }
    switch (m_ShootingBar->StopArrow())
    {
    case cShootingBar::eBarStates::BAR_GOLD: return eShootingState::GOLDEN_SHOT;
    case cShootingBar::eBarStates::BAR_GREEN: return eShootingState::GREEN_SHOT;
    default: return eShootingState::FAIL_SHOT;
    }
}

// --- People ---

void cShootingManager::SpawnPeople()
{
    // A repeated round keeps the figures of the first one; otherwise both lists are rebuilt
    // together, so that equal indices stay pairs.
    if (!IsRepeating() || m_PlayerObstacles.empty())
    {
        m_PlayerObstacles.clear();
        m_EnemyObstacles.clear();
        m_Player = Hub().m_ObstaclesManager->m_CurrentPlayer;
        for (int i = 0; i < m_NumberOfPlayers; ++i)
            SpawnPair();
    }
    // Done for reused figures too, since a shot may have ended their idling and turned them to
    // other clips.
    for (cObstacle* mate : m_PlayerObstacles)
    {
        mate->SetShootingIdling(true);
        mate->SetLookAtTransform(&m_Player->Object(), FacingOffset);
    }
    for (cObstacle* defender : m_EnemyObstacles)
    {
        defender->PlayAnim(cObstacle::eAnims::ENEMY_SHOOTING_IDLE);
        defender->SetLookAtTransform(&m_Player->Object(), FacingOffset);
    }
}

void cShootingManager::SpawnPair()
{
    // Drawn even when a spot is forced, so the bag moves on either way. The bag for this side
    // needs at least one position.
    const int drawn = (m_Direction == eShootingDirection::LEFT ? m_LeftAvailablePos : m_RightAvailablePos).GetNext();
    // The enum's values are indices: B is 2 and E is 5, so forcing E takes six positions on both
    // sides, or at() throws.
    const int index = m_ForceSpawnPos == eForceSpawnPos::NONE ? drawn : static_cast<int>(m_ForceSpawnPos);
    cObstaclesManager& people = *Hub().m_ObstaclesManager;
    m_PlayerObstacles.emplace_back(
        people.SpawnShootingObstacle(cObstacle::eType::PLAYER, m_TeamShootingPositions.at(index)));
    m_EnemyObstacles.emplace_back(
        people.SpawnShootingObstacle(cObstacle::eType::ENEMY, m_EnemyShootingPositions.at(index)));
}

void cShootingManager::StopTeamIdling()
{
    for (cObstacle* mate : m_PlayerObstacles)
        mate->SetShootingIdling(false);
}

cObstacle* cShootingManager::GetChosenPlayer() const
{
    // False before the first spawn, when the index is 0 and the list is empty; SetHoopCollision
    // relies on the null this gives.
    const bool exists = m_iChosenPlayerIndex >= 0 && m_iChosenPlayerIndex < std::ssize(m_PlayerObstacles);
    return exists ? m_PlayerObstacles[m_iChosenPlayerIndex].Get() : nullptr;
}

// --- The hoop ---

GameObject* cShootingManager::GetMissPosition() const
{
    // Goes by where the arrow stands now, so it is only meaningful between the tap and the next
    // Show, which parks the arrow at the end and would make every miss large.
    return m_MissedShotPositions->GetMissedPosition(m_ShootingBar->GetMissedAmount(), m_Direction);
}

void cShootingManager::PlayHoopAnim()
{
    // An empty name means that the move has no clip for the hoop.
    if (!m_HoopAnim.empty())
        m_HoopAnimation->Play(m_HoopAnim);
}

void cShootingManager::PlayHoopAnim3Pointer()
{
    m_HoopAnimation->Play("bball_hoop_three_Pointer");
}

// Hoop, backboard and the chosen team-mate are switched together, so a dunking figure does not
// collide while the hoop is open.
void cShootingManager::SetHoopCollision(bool active)
{
    m_BackboardCollision->SetEnabled(active);
    m_HoopCollision->SetEnabled(active);
    if (cObstacle* mate = GetChosenPlayer())
        mate->ActivateCollision(active);
}

void cShootingManager::ActivateHoopCollisionWithDelay()
{
    // Update counts this down and then turns collision back on; another call starts the wait
    // afresh.
    m_HoopCollisionTimer = BallThroughHoopWait;
}
