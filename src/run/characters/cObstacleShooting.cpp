// A court character in the shooting section: waiting, shooting, dunking, defending and celebrating.

#include "game/audio/cAudioManager.h"
#include "game/cMasterManager.h"
#include "run/RunSupport.h"
#include "run/characters/cObstacle.h"
#include "run/court/cBallManager.h"
#include "run/court/cCameraManager.h"
#include "run/court/cParticlesManager.h"
#include "run/looks/cCharacterColours.h"
#include "run/score/cMultiplierManager.h"
#include "run/score/cScoreManager.h"
#include "run/shooting/cShootingManager.h"

namespace
{
using Clips = std::string_view[];

// The order matters: a forced clip is picked by its position here, and a miss uses the first
// entry.
constexpr Clips ShootClips = {"bball_player_shoot", "bball_player_shoot_2", "bball_player_shoot_3",
                              "bball_player_shoot_4", "bball_player_shoot_5"};
constexpr Clips CallClips = {"bball_team_call_for_ball_1", "bball_team_call_for_ball_2"};
constexpr Clips HappyClips = {"bball_player_celebrate_1", "bball_player_celebrate_2", "bball_player_celebrate_3"};
constexpr Clips SadClips = {"bball_player_missed_1", "bball_player_missed_2", "bball_player_missed_3"};
constexpr Clips CheerClips = {"bball_team_celebrate_1", "bball_team_celebrate_2"};

// Seconds that a thrown ball is in the air. The two arcs below are the height added at the middle
// of the flight, so a miss climbs one unit higher than a score.
constexpr float FlightTime = 1;
constexpr float ScoringArc = 3;
constexpr float MissingArc = 4;
} // namespace

// --- Waiting ---

std::string_view cObstacle::ShootingIdleClip() const
{
    return m_Type == eType::PLAYER ? TeamIdleClip : DefenderIdleClip;
}

// Switching off only clears the countdown. The idle clip plays on until the caller starts another
// one.
void cObstacle::SetShootingIdling(bool idle)
{
    m_ShootingIdling = idle;
    m_ShootingIdlingTimer = idle ? FirstFidgetWait : 0;
    if (idle)
        PlayAnim(ShootingIdleClip(), false, IdleFade);
}

void cObstacle::StepShootingIdle()
{
    // The wait that Fidget returns rearms the timer, so the calls for the ball repeat until idling
    // is switched off.
    if (RunsOut(m_ShootingIdlingTimer))
        m_ShootingIdlingTimer = Fidget(RandomChoice(CallClips), ShootingIdleClip(), QuickFade);
}

// --- Starting a sequence ---

void cObstacle::StartSequence(std::string_view anim, bool ballFlies)
{
    // Shared by shots, dunks and defenders. Idling ends first, so that a fidget can't interrupt
    // the turn. The clip is only remembered here, because it may not start until the character has
    // finished turning.
    SetShootingIdling(false);
    SetLookAtTransform(nullptr, {});
    m_ShootingAnim = anim;
    m_ShotNeedsLerping = ballFlies;
}

void cObstacle::StartThreePointer(eShootingType type, std::string_view anim)
{
    // The path from here is ROTATE_TO_NET, BEGIN_SHOOT_ANIM, LERP_BALL, FINISHED_LERPING. The type
    // must be set before the turn ends, since BeginShootAnim, ThrowBall and FinishShot all branch
    // on it.
    StartSequence(anim, true);
    m_ShootingType = type;
    SetShootingAnimState(eShootingAnimState::ROTATE_TO_NET);
}

void cObstacle::ShootAtNet(bool GoldenShot)
{
    StartThreePointer(GoldenShot ? eShootingType::GOLD : eShootingType::GREEN, Random3PointerShootAnim());
}

void cObstacle::ShootAtNetAndMiss()
{
    // A miss takes a fixed clip, so m_Force3PointerAnim has no influence on it.
    StartThreePointer(eShootingType::FAIL, ShootClips[0]);
}

void cObstacle::StartFancyScoringAnim(float rotation, std::string_view anim, std::string_view camAnim)
{
    StartSequence(anim, false);
    m_ShootingType = eShootingType::GREEN;
    m_ShootingCamAnim = camAnim;
    // Entering this state does nothing by itself, so the target rotation can follow it. If the
    // character already faces that way, the next step goes straight on to the clip.
    SetShootingAnimState(eShootingAnimState::ROTATE_FOR_ANIM);
    SetTargetRotation(rotation, ShootingTurnTime);
}

void cObstacle::StartDefenderAnim(float rotation, std::string_view anim)
{
    // No shooting type is set, because the enemy states don't read it. They end by the length of
    // the clip and never reach ThrowBall or FinishShot.
    StartSequence(anim, false);
    SetShootingAnimState(eShootingAnimState::ROTATE_FOR_ANIM_ENEMY);
    SetTargetRotation(rotation, ShootingTurnTime);
}

std::string_view cObstacle::Random3PointerShootAnim() const
{
    const std::string_view drawn = RandomChoice(ShootClips);
    // The random clip is drawn even when it is then overridden by a forced one.
    const auto forced = m_MasterManager->m_ShootingManager->m_Force3PointerAnim;
    if (forced == cShootingManager::eForce3PointerAnim::NONE)
        return drawn;
    // A forced value of 2 gives "bball_player_shoot_3". Anything from 5 up falls back to the first
    // clip, and so does a negative value, which turns into a huge index in the cast.
    const auto index = static_cast<std::size_t>(forced);
    return ShootClips[index < std::size(ShootClips) ? index : 0];
}

// --- The sequence ---

void cObstacle::SetShootingAnimState(eShootingAnimState state)
{
    // The work of entering a state is done here, once. StepShootingAnim only looks for the moment
    // to leave it, so a state must be changed through this method and not by writing the field.
    m_ShootingAnimState = state;
    switch (state)
    {
    case eShootingAnimState::ROTATE_TO_NET: TurnTowards(*m_MasterManager->m_ShootingManager->m_HoopPosition); break;
    case eShootingAnimState::BEGIN_SHOOT_ANIM: BeginShootAnim(); break;
    case eShootingAnimState::BEGIN_SHOOT_ANIM_ENEMY:
        PlayAnim(m_ShootingAnim, false, QuickFade);
        // A defender's clip is left by time, so its length is noted as the clip starts.
        m_fShootingAnimTimer = ClipLength(m_ShootingAnim);
        break;
    case eShootingAnimState::LERP_BALL: ThrowBall(); break;
    case eShootingAnimState::FINISHED_LERPING: FinishShot(); break;
    default: break;
    }
}

// BEGIN_SHOOT_ANIM is left by an event of its clip.
void cObstacle::StepShootingAnim()
{
    // Only exact equality counts as turned, so whatever moves the rotation has to finish on the
    // target value itself.
    const bool hasTurned = m_TargetRotation == m_CurrentRotation;
    switch (m_ShootingAnimState)
    {
    case eShootingAnimState::ROTATE_TO_NET:
    case eShootingAnimState::ROTATE_FOR_ANIM:
        if (hasTurned)
            SetShootingAnimState(eShootingAnimState::BEGIN_SHOOT_ANIM);
        break;
    case eShootingAnimState::ROTATE_FOR_ANIM_ENEMY:
        if (hasTurned)
            SetShootingAnimState(eShootingAnimState::BEGIN_SHOOT_ANIM_ENEMY);
        break;
    case eShootingAnimState::BEGIN_SHOOT_ANIM_ENEMY:
        // The first test lets a clip without a length end at once instead of holding the defender
        // in this state.
        if (m_fShootingAnimTimer <= 0 || RunsOut(m_fShootingAnimTimer))
            SetShootingAnimState(eShootingAnimState::NONE);
        break;
    case eShootingAnimState::LERP_BALL:
        // The ball clears its timers on landing. It also counts as landed when it was given no
        // target, so the sequence can't hang on a missing marker.
        if (!m_MasterManager->m_BallManager->IsLerping())
            SetShootingAnimState(eShootingAnimState::FINISHED_LERPING);
        break;
    default: break;
    }
}

void cObstacle::BeginShootAnim()
{
    PlayAnim(m_ShootingAnim, false, QuickFade);
    if (!m_ShootingCamAnim.empty())
        m_MasterManager->m_CameraManager->PlayShootingAnim(m_ShootingCamAnim);
    // Cleared after use, since a three-pointer sets no camera clip and would otherwise repeat that
    // of an earlier dunk.
    m_ShootingCamAnim.clear();
    // For a green shot the hoop moves along with the shooting clip. A gold shot has its own hoop
    // animation, started in FinishShot.
    if (m_ShootingType == eShootingType::GREEN)
        m_MasterManager->m_ShootingManager->PlayHoopAnim();
    m_fShootingAnimTimer = 0;
}

void cObstacle::ThrowBall()
{
    cBallManager& ball = *m_MasterManager->m_BallManager;
    const cShootingManager& shooting = *m_MasterManager->m_ShootingManager;
    // Both markers are temporary, so the ball doesn't stay attached to the hoop or to the miss
    // position after its flight.
    if (m_ShootingType == eShootingType::FAIL)
        ball.SetMarker(shooting.GetMissPosition(), FlightTime, MissingArc, true);
    else
    {
        ball.SetMarker(shooting.m_HoopPosition, FlightTime, ScoringArc, true);
        ball.ActivateGoldScoreEffect();
    }
}

void cObstacle::FinishShot()
{
    cShootingManager& shooting = *m_MasterManager->m_ShootingManager;
    switch (m_ShootingType)
    {
    case eShootingType::GOLD:
        // Gravity is switched on as the flight ends, so the ball carries on with the speed of its
        // last frame.
        m_MasterManager->m_BallManager->ActivateGravity(true, false);
        shooting.ActivateHoopCollisionWithDelay();
        shooting.PlayHoopAnim3Pointer();
        m_MasterManager->m_ScoreManager->AddPoints(cScoreManager::eScoreType::GOLD_SHOT);
        PlaySound(cAudioManager::eSound::CROWD_CHEER);
        QueueCelebrationAnim();
        ShowGameMessage("ThreePointMessage");
        break;
    case eShootingType::GREEN:
        // The multiplier is back at its start before the points are added. The gold case leaves it
        // alone.
        LoseStreak();
        m_MasterManager->m_ScoreManager->AddPoints(cScoreManager::eScoreType::GREEN_SHOT);
        shooting.ActivateHoopCollisionWithDelay();
        ShowGameMessage("DunkMessage");
        break;
    case eShootingType::FAIL:
        PlaySound(cAudioManager::eSound::CROWD_GROAN);
        m_MasterManager->m_BallManager->ActivateGravity(true, false);
        LoseStreak();
        QueueSadAnim();
        ShowGameMessage("MissedMessage");
        break;
    }
}

// Only gold shots keep the multiplier and the flames.
void cObstacle::LoseStreak()
{
    m_MasterManager->m_MultiplierManager->ResetMultiplier();
    // The colours are optional, unlike the managers used around them.
    if (m_CharacterColours)
        m_CharacterColours->TurnOffFire();
    m_MasterManager->m_ParticlesManager->StopAllStationaryFire();
}

// --- Afterwards ---

void cObstacle::QueueCelebrationAnim()
{
    PlayAnim(RandomChoice(HappyClips), true, QuickFade);
}

void cObstacle::QueueSadAnim()
{
    PlayAnim(RandomChoice(SadClips), true, QuickFade);
}

void cObstacle::PlayRandomTeammateCelebration()
{
    PlayAnim(RandomChoice(CheerClips), false, ActionFade);
}
