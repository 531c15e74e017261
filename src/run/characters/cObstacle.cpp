// A court character's life, clips and moves. Its looks, its running and its shooting have a file each.

#include "run/characters/cObstacle.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cMasterManager.h"
#include "run/RunSupport.h"
#include "run/cRunManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/shooting/ShootingSpots.h"
#include "store/collection/cCharacterManager.h"

namespace
{
constexpr float RootPitch = -90;

constexpr std::string_view IdleClip = "bball_player_idle";
constexpr std::string_view FidgetClips[] = {"bball_player_idle_fidget", "bball_player_idle_fidget_2"};
constexpr std::string_view RunClips[] = {"bball_player_run",   "bball_player_run_2", "bball_player_run_3",
                                         "bball_player_run_4", "bball_player_run_5", "bball_player_run_6",
                                         "bball_player_run_7"}; // by run type

float WithinOneTurn(float degrees)
{
    // fmod keeps the sign of its input, so a full turn is added before the second one: -90 gives
    // 270, and 450 gives 90.
    return std::fmod(std::fmod(degrees, 360.0f) + 360, 360.0f);
}
} // namespace

// --- Coming and going ---

void cObstacle::Awake()
{
    m_Parent = Object().Parent();
    // The instance must exist before a character wakes, since its obstacles manager is read on the
    // next line.
    m_MasterManager = cMasterManager::m_Instance;
    m_ObstaclesManager = m_MasterManager->m_ObstaclesManager;
}

void cObstacle::OnEnable()
{
    // Drops a move that was cut short by switching off. With timer and length both 0,
    // StepTransition has nothing to do, and the root stays where it is.
    m_CurrentPosition = m_TargetPosition;
    m_CurrentRotation = m_TargetRotation;
    m_TransitionTimer = m_TransitionLength = 0;
}

void cObstacle::OnDisable()
{
    // OnEnable takes no new shirt number; that comes from Initialise or SwitchModel.
    GiveBackShirtNumber();
    DeactivateFireEffect();
}

void cObstacle::Initialise()
{
    m_bRunner = false;
    ChooseShirtNumber();
    RemoveShootingPosMarker();
}

void cObstacle::PlaceAt(Vec3 position, float yaw)
{
    m_Parent->SetActive(true);
    m_Parent->SetPosition(position);
    SetYaw(yaw);
    // Comes last, so that the new pose becomes both ends of the transition and an old move cannot
    // pull the root back.
    StandStill();
}

void cObstacle::FreeObstacle()
{
    // An inactive root is what marks a character as free in its pool. The rest clears what would
    // carry over into the next use, such as a marker that pins the root or a delay that holds up
    // the first move. m_bRunner stays as it is until Initialise clears it.
    if (m_Animations)
        m_Animations->Stop();
    Pause(false); // nobody would resume it once it has left the court
    GiveBackShirtNumber();
    DeactivateFireEffect();
    GiveBackAboveNumber();
    ActivateCollision(false);
    m_Parent->SetActive(false);

    SetYaw(0);
    m_TransitionTimer = m_TransitionLength = m_TransitionDelay = 0;
    m_CurrentRotation = m_TargetRotation = 0;
    m_CurrentPosition = m_TargetPosition = {};
    m_bFreeAfterMovement = false;
    SetLookAtTransform(nullptr, {});
    RemoveShootingPosMarker();

    SetIdling(false);
    SetShootingIdling(false);
    m_ShootingAnimState = eShootingAnimState::NONE;
    m_ShotNeedsLerping = false;
    m_fRunnerTimer = m_fRunnerMaxTimer = 0;
    m_iRoundIndex = -1;
    m_ObstaclesManager->RemoveObstacle(*this);
}

void cObstacle::Update()
{
    // Done before the idle check, so that an idling character keeps to its marker too.
    if (m_ShootingPosMarker)
        m_Parent->SetPosition(m_ShootingPosMarker->Object().Position());
    // Idling shuts out everything below, including StepTransition: a move that is set meanwhile
    // waits until idling ends.
    if (m_Idling)
    {
        if (RunsOut(m_IdlingTimer))
            m_IdlingTimer = Fidget(RandomChoice(FidgetClips), IdleClip, 0);
        return;
    }
    if (m_ShootingIdling)
        StepShootingIdle();
    // A runner is moved along its legs by StepRunner, so the look-at and the shared transition are
    // left out for it.
    if (m_bRunner)
    {
        StepRunner();
        return;
    }
    if (m_MasterManager->m_RunManager->GetState() == cRunManager::eState::SHOOTING)
        StepShootingAnim();
    // The offset is added to the root's pitch and yaw in degrees. A turn under way is applied
    // afterwards by StepTransition and wins for that frame.
    if (m_LookAtTransform)
        m_Parent->SetLocalEuler(Vec3(RootPitch, YawTowards(*m_LookAtTransform), 0) + m_LookAtOffset);
    StepTransition();
}

// --- Clips ---

void cObstacle::PlayAnim(std::string_view AnimName, bool queued, float crossFade)
{
    // The clip player reads as null once its model is replaced, so it is looked up again before an
    // error is logged. This overload leaves m_Idling alone, because SetIdling and Fidget play
    // their clips through it.
    if (!m_Animations && !FindAnimations())
        Log::Error("m_Animations is null");
    else if (queued)
        m_Animations->PlayQueued(AnimName, crossFade);
    else
        m_Animations->Play(AnimName, crossFade);
}

void cObstacle::PlayAnim(eAnims anim, bool queued, float crossFade)
{
    switch (anim)
    {
    case eAnims::DRIBBLE_FORWARDS:
        // With no clip for the run type, whatever is playing goes on.
        if (const std::string_view clip = RunClip(); !clip.empty())
            PlayAnim(clip, queued, crossFade);
        break;
    case eAnims::BEGIN_DRIBBLING:
        // Like several cases below, this one ignores queued and crossFade: the start clip cuts in
        // at once, and the run is queued behind it.
        PlayAnim("bball_player_idle_to_run", false, ActionFade);
        PlayAnim(eAnims::DRIBBLE_FORWARDS, true, ActionFade);
        break;
    case eAnims::DRIBBLE_BACKWARDS: PlayAnim("bball_player_run_backwards", queued, crossFade); break;
    case eAnims::PASS_LEFT: PlayAnim("bball_player_pass_left", queued, crossFade); break;
    case eAnims::PASS_RIGHT: PlayAnim("bball_player_pass_right", queued, crossFade); break;
    case eAnims::ENEMY_RUNNER_ANIM: PlayAnim("bball_defender_run_forward", queued, crossFade); break;
    case eAnims::ENEMY_RUN_COLLIDE: PlayAnim("bball_defender_run_forward_grabball", false, ActionFade); break;
    case eAnims::PLAYER_DISPOSSESSED: PlayAnim("bball_player_run_dispossessed", false, ActionFade); break;
    case eAnims::SHOOTING_IDLE: PlayAnim("bball_player_shoot_idle", false, IdleFade); break;
    case eAnims::TEAMMATE_SHOOTING_IDLE: PlayAnim(TeamIdleClip, false, IdleFade); break;
    case eAnims::ENEMY_SHOOTING_IDLE: PlayAnim(DefenderIdleClip, false, IdleFade); break;
    }
    // Clears the flag and the timer but leaves the clip just started alone. Without it, Update
    // would soon break in with a fidget.
    SetIdling(false);
}

// Empty for a run type that has no clip.
std::string_view cObstacle::RunClip() const
{
    const cCharacterManager& roster = *m_MasterManager->m_CharacterManager;
    const auto* character = m_Type == eType::PLAYER ? roster.EquippedCharacter() : roster.m_EnemyCharacter;
    if (roster.m_bAllowOnlyOneRun || m_Type == eType::COUNT || !character)
        return RunClips[0];
    // A negative run type turns into a huge unsigned number, so the one comparison below catches
    // both ends of the range.
    const auto type = static_cast<std::size_t>(character->m_RunType);
    return type < std::size(RunClips) ? RunClips[type] : std::string_view();
}

ClipPlayer* cObstacle::FindAnimations()
{
    m_Animations = m_CharacterInstance ? m_CharacterInstance->GetComponentInChildren<ClipPlayer>() : nullptr;
    if (m_Animations)
    {
        // The rig sits at the model's origin without a turn of its own, so the root and the model
        // alone decide the pose.
        m_Animations->Object().SetLocalPosition({});
        m_Animations->Object().SetLocalEuler({});
    }
    return m_Animations;
}

bool cObstacle::IsAnimationPlaying() const
{
    return m_Animations && m_Animations->IsPlaying();
}

void cObstacle::Pause(bool pause)
{
    if (m_Animations)
        m_Animations->SetEnabled(!pause);
}

void cObstacle::SetIdling(bool idle)
{
    m_Idling = idle;
    m_IdlingTimer = idle ? FirstFidgetWait : 0;
    if (idle)
        PlayAnim(IdleClip);
}

// Breaks an idle with one clip, and answers the seconds until the next is due.
float cObstacle::Fidget(std::string_view clip, std::string_view idleClip, float returnFade)
{
    PlayAnim(clip, false, QuickFade);
    PlayAnim(idleClip, true, returnFade);
    // The wait counts from the start of the clip, so its length is added: after a clip of 2
    // seconds, the next fidget is due in 3 to 10.
    return ClipLength(clip) + Random::Range(1.0f, 8.0f);
}

float cObstacle::ClipLength(std::string_view clip) const
{
    return m_Animations ? m_Animations->Length(clip) : 0;
}

// --- Moves and turns ---

float cObstacle::Yaw() const
{
    return WithinOneTurn(m_Parent->LocalEuler().y);
}

void cObstacle::SetYaw(float yaw)
{
    m_Parent->SetLocalEuler({RootPitch, yaw, 0});
}

float cObstacle::YawTowards(const GameObject& target) const
{
    const Vec3 way = target.Position() - m_Parent->Position();
    // Height plays no part. With x before z, a target straight along +z gives 0 and one along +x
    // gives 90.
    return Degrees(std::atan2(way.x, way.z));
}

void cObstacle::SetTargetRotation(float target, float time)
{
    m_CurrentRotation = Yaw();
    if (std::abs(target) > 360)
        target = WithinOneTurn(target);
    const float turn = target - m_CurrentRotation;
    // Goes through the 0/360 seam where that is shorter. From 350 to 10 the turn is -340, so the
    // target becomes 370 and the root turns by 20; from 10 to 350 it becomes -10.
    m_TargetRotation = std::abs(turn) > 180 ? target - std::copysign(360.0f, turn) : target;
    m_TransitionLength = time;
    m_TransitionTimer = 0;
}

void cObstacle::TurnTowards(const GameObject& target)
{
    // A target straight up the court gives 0 from YawTowards, but the root faces that way at 180,
    // hence the half turn.
    SetTargetRotation(YawTowards(target) + FacingUpCourt, ShootingTurnTime);
}

void cObstacle::SetLookAtTransform(GameObject* trans, Vec3 offset)
{
    m_LookAtTransform = trans;
    m_LookAtOffset = offset;
}

void cObstacle::SetShootingPosMarker(cShootingPosition* pos)
{
    m_ShootingPosMarker = pos;
}

// A turn that is under way goes on from where it is.
void cObstacle::MoveBy(Vec3 offset, float seconds)
{
    // Restarts the shared timer and sets its length for the move as well. A turn from 0 to 90 that
    // has reached 45 covers the other 45 in the new time.
    SetTargetRotation(m_TargetRotation, seconds);
    m_CurrentPosition = m_Parent->LocalPosition();
    m_TargetPosition = m_CurrentPosition + offset;
}

void cObstacle::LeaveBy(Vec3 offset, float seconds)
{
    MoveBy(offset, seconds);
    // MoveBy does not clear this flag, so a character that is given another move before it arrives
    // is freed at the end of that one.
    m_bFreeAfterMovement = true;
}

void cObstacle::StepTransition()
{
    // A delay runs out first. A length of 0 means that nothing is under way, which also keeps the
    // division below from dividing by 0; a move given 0 seconds therefore does not happen.
    if ((m_TransitionDelay > 0 && !RunsOut(m_TransitionDelay)) || m_TransitionTimer >= m_TransitionLength)
        return;

    m_TransitionTimer += Time::DeltaTime();
    const float progress = m_TransitionTimer / m_TransitionLength;
    // Equal ends leave the yaw alone, so a plain move does not undo a look-at. In the same way, a
    // plain turn does not touch the position.
    if (m_CurrentRotation != m_TargetRotation)
        SetYaw(Lerp(m_CurrentRotation, m_TargetRotation, progress));
    if (m_CurrentPosition != m_TargetPosition)
        m_Parent->SetLocalPosition(Lerp(m_CurrentPosition, m_TargetPosition, progress));
    if (progress < 1)
        return;

    // Reading the yaw back folds it into one turn, so a turn that ended at 370 is stored as 10.
    StandStill();
    if (m_bFreeAfterMovement)
        FreeObstacle();
}

void cObstacle::StandStill()
{
    m_CurrentRotation = m_TargetRotation = Yaw();
    m_CurrentPosition = m_TargetPosition = m_Parent->LocalPosition();
    m_TransitionTimer = m_TransitionLength = 0;
}
