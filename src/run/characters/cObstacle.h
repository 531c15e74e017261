#pragma once

#include "engine/scene/GameObject.h"

class BoxCollider;
class ClipPlayer;
class cCharacterColours;
class cCharacterNumbers;
class cMasterManager;
class cObstaclesManager;
class cParticle;
class cShootingPosition;

// One person on the court: the carrier, a team-mate, a defender or a running defender.
//
//     root (m_Parent)      moved and turned, always as (-90, yaw, 0); yaw 180 faces up the court
//       this object
//       model              turned so that it stands upright, facing +z when the root's yaw is 180
//         rig              the shared clip player, which adopts the model's children
//
// A model holds an object tagged "MARKER_BALL" and objects named "Collider", "foot_left" and "foot_right".
class cObstacle : public Component
{
public:
    enum class eType
    {
        ENEMY,
        PLAYER,
        COUNT
    };

    enum class eShootingType
    {
        GOLD,
        GREEN,
        FAIL
    };

    enum class eRunnerState
    {
        RUNNING,
        STEALING,
        STOLEN,
        MISSED,
        FREEUP,
        TUTORIAL_HALT,
        NONE
    };

    enum class eShootingAnimState
    {
        ROTATE_TO_NET,
        ROTATE_FOR_ANIM,
        ROTATE_FOR_ANIM_ENEMY,
        BEGIN_SHOOT_ANIM,
        BEGIN_SHOOT_ANIM_ENEMY,
        LERP_BALL,
        FINISHED_LERPING,
        NONE
    };

    enum class eAnims
    {
        DRIBBLE_FORWARDS,
        DRIBBLE_BACKWARDS,
        PASS_LEFT,
        PASS_RIGHT,
        BEGIN_DRIBBLING,
        SHOOTING_IDLE,
        TEAMMATE_SHOOTING_IDLE,
        ENEMY_RUNNER_ANIM,
        ENEMY_RUN_COLLIDE,
        PLAYER_DISPOSSESSED,
        ENEMY_SHOOTING_IDLE
    };

    static constexpr float FacingUpCourt = 180;
    static constexpr float FacingDownCourt = 0;

    eType m_Type = eType::ENEMY;
    Ref<GameObject> m_Parent;
    Ref<GameObject> m_CharacterInstance; // the model
    Ref<cShootingPosition> m_ShootingPosMarker;
    int m_iRoundIndex = -1; // the pass step that it belongs to
    int m_AboveNumberIndex = -1;

    // --- Coming and going ---

    void Initialise();
    void PlaceAt(Vec3 position, float yaw); // and shows it
    void FreeObstacle();                    // back to its pool

    // --- Looks ---

    void SetType(eType type);
    void SetTeamColours();
    void SwitchModel(const ObjectTemplate& model); // leaves the root inactive
    void UpdateReferences();
    void ActivateFireEffect(); // only while the multiplier count is 2 or more
    void DeactivateFireEffect();
    void GiveBackAboveNumber();
    void ActivateCollision(bool active);
    GameObject* GetBallMarker() const { return m_BallMarker; }
    GameObject* GetLeftFoot() const { return m_LeftFoot; }
    GameObject* GetRightFoot() const { return m_RightFoot; }

    // --- Clips and moves ---

    void PlayAnim(std::string_view AnimName, bool queued = false, float crossFade = 0);
    void PlayAnim(eAnims anim, bool queued = false, float crossFade = 0); // also ends idling
    bool IsAnimationPlaying() const;
    void Pause(bool pause);
    void SetIdling(bool idle);
    void SetTargetRotation(float target, float time); // a yaw, reached the shorter way
    void TurnTowards(const GameObject& target);
    void SetLookAtTransform(GameObject* trans, Vec3 offset);
    void SetShootingPosMarker(cShootingPosition* pos);
    void RemoveShootingPosMarker() { m_ShootingPosMarker = nullptr; }

    // --- The running section ---

    void ReactToPass(bool correct);
    void AfterPassingBall();
    void SetAsRunner();
    void SetRunnerState(eRunnerState state);
    void ResetRunner();      // back to the start of its approach
    bool IsCharging() const; // a runner who may yet take the ball

    // --- The shooting section ---

    void SetShootingIdling(bool idle);
    void ShootAtNet(bool GoldenShot);
    void ShootAtNetAndMiss();
    void StartFancyScoringAnim(float rotation, std::string_view anim, std::string_view camAnim);
    void StartDefenderAnim(float rotation, std::string_view anim);
    void SetShootingAnimState(eShootingAnimState state);
    eShootingAnimState GetShootingAnimState() const { return m_ShootingAnimState; }
    void Release3PointerBall() { SetShootingAnimState(eShootingAnimState::LERP_BALL); }
    std::string_view Random3PointerShootAnim() const;
    void QueueCelebrationAnim();
    void QueueSadAnim();
    void PlayRandomTeammateCelebration();

private:
    // Seconds.
    static constexpr float QuickFade = 0.1f;
    static constexpr float ActionFade = 0.2f;
    static constexpr float IdleFade = 0.25f;
    static constexpr float FirstFidgetWait = 3;
    static constexpr float ShootingTurnTime = 0.25f;

    static constexpr std::string_view TeamIdleClip = "bball_team_idle";
    static constexpr std::string_view DefenderIdleClip = "bball_defender_idle";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void BuildModel(const ObjectTemplate& model);
    void ChooseShirtNumber();
    void GiveBackShirtNumber();
    ClipPlayer* FindAnimations();
    std::string_view RunClip() const;
    float ClipLength(std::string_view clip) const;
    float Fidget(std::string_view clip, std::string_view idleClip, float returnFade);

    float Yaw() const;
    float YawTowards(const GameObject& target) const;
    void SetYaw(float yaw);
    void MoveBy(Vec3 offset, float seconds);
    void LeaveBy(Vec3 offset, float seconds); // and is freed on arrival
    void StepTransition();
    void StandStill();

    void ReceivePass();
    void TakeBall();
    void StepRunner();
    void RunningTimeStateCheck(eRunnerState nextState, bool fast = false);
    void StartLeg(Vec3 destination, float seconds);
    void StartApproach();
    void StartSteal();
    void CompleteSteal();
    void HaltForTutorial();

    std::string_view ShootingIdleClip() const;
    void StepShootingIdle();
    void StartSequence(std::string_view anim, bool ballFlies);
    void StartThreePointer(eShootingType type, std::string_view anim);
    void StepShootingAnim();
    void BeginShootAnim();
    void ThrowBall();
    void FinishShot();
    void LoseStreak();

    Ref<cObstaclesManager> m_ObstaclesManager;
    Ref<cMasterManager> m_MasterManager;

    // Parts of the model; all read as null once it is replaced.
    Ref<ClipPlayer> m_Animations;
    Ref<GameObject> m_BallMarker;
    Ref<GameObject> m_LeftFoot;
    Ref<GameObject> m_RightFoot;
    Ref<cCharacterColours> m_CharacterColours;
    Ref<cCharacterNumbers> m_CharacterNumber;
    Ref<BoxCollider> m_Collision;
    Ref<cParticle> m_CurrentFireParticle;

    Ref<GameObject> m_LookAtTransform;
    Vec3 m_LookAtOffset;

    // A move and a turn share one timer. "Current" is where they began.
    float m_TargetRotation = 0;
    float m_CurrentRotation = 0;
    Vec3 m_TargetPosition;
    Vec3 m_CurrentPosition; // for a runner, the start of its leg
    float m_TransitionTimer = 0;
    float m_TransitionLength = 0;
    float m_TransitionDelay = 0;
    bool m_bFreeAfterMovement = false;

    bool m_Idling = false;
    float m_IdlingTimer = 0; // seconds to the next fidget
    bool m_ShootingIdling = false;
    float m_ShootingIdlingTimer = 0; // seconds to the next call for the ball

    eShootingAnimState m_ShootingAnimState = eShootingAnimState::NONE;
    float m_fShootingAnimTimer = 0;
    std::string m_ShootingAnim;
    std::string m_ShootingCamAnim;
    bool m_ShotNeedsLerping = false;
    eShootingType m_ShootingType = eShootingType::GOLD;

    bool m_bRunner = false;
    float m_fRunnerTimer = 0;
    float m_fRunnerMaxTimer = 3;
    Vec3 m_RunnerDestination;
    eRunnerState m_RunnerState = eRunnerState::NONE;
};
