#pragma once

#include "run/cShuffleBag.h"
#include "run/timer/cTimeManager.h"

class BoxCollider;
class ClipPlayer;
class SphereCollider;
class cMissedShotPositions;
class cObstacle;
class cShootingBar;
class cShootingPlayerPosition;
class cShootingPosition;

// The second half of a level: one tap on the timing bar makes a three-pointer, a team-mate's dunk or a miss.
class cShootingManager : public Component
{
public:
    enum class eShootingState
    {
        INTRO,
        WAITING_FOR_INPUT,
        GOLDEN_SHOT,
        GREEN_SHOT,
        FAIL_SHOT,
        RESULTS,
        NONE
    };

    enum class eShootingDirection
    {
        LEFT,
        RIGHT
    };

    enum class eForceAnim
    {
        FORCE_SHOOT,
        FORCE_ANIM,
        FORCE_ALT_ANIM,
        NONE
    };

    enum class eForceResult
    {
        RESULT_GOLD,
        RESULT_GREEN,
        RESULT_FAIL,
        RESULT_NONE
    };

    enum class eForce3PointerAnim
    {
        ANIM_1,
        ANIM_2,
        ANIM_3,
        ANIM_4,
        ANIM_5,
        NONE
    };

    enum class eForceSpawnPos
    {
        NONE = -1,
        A_LEFT,
        A_RIGHT,
        B,
        C,
        D,
        E
    };

    Ref<cShootingPlayerPosition> m_PlayerShootingPositions;
    Ref<GameObject> m_TeamPositions;  // the parent of the team-mates' cShootingPosition objects
    Ref<GameObject> m_EnemyPositions; // and of the defenders'
    Ref<GameObject> m_HoopPosition;
    Ref<cShootingBar> m_ShootingBar;
    Ref<ClipPlayer> m_HoopAnimation; // "bball_hoop_three_Pointer", and the clips that the positions name
    Ref<cMissedShotPositions> m_MissedShotPositions;
    Ref<SphereCollider> m_HoopCollision;
    Ref<BoxCollider> m_BackboardCollision;
    int m_NumberOfPlayers = 1; // team-mates, each with a defender

    // Overrides for tuning.
    eForceAnim m_ForceAnim = eForceAnim::NONE;
    eForceResult m_ForceResult = eForceResult::RESULT_NONE;
    eForce3PointerAnim m_Force3PointerAnim = eForce3PointerAnim::NONE;
    eForceSpawnPos m_ForceSpawnPos = eForceSpawnPos::NONE;

    cTimeManager::eTimeType m_LastTimeBonus = cTimeManager::eTimeType::TIME_NONE;
    int m_LastTokenReward = 0; // keys that the last gold shot gave

    void SetShootingState(eShootingState state);
    eShootingState GetShootingState() const { return m_ShootingState; }
    void ScreenTapped();
    void SpawnPeople();
    void PreRun() {}

    cObstacle* GetChosenPlayer() const; // the team-mate who gets a green pass
    GameObject* GetMissPosition() const;

    void PlayHoopAnim(); // the one that goes with the team-mate's move
    void PlayHoopAnim3Pointer();
    void SetHoopCollision(bool active);
    void ActivateHoopCollisionWithDelay(); // once the ball has dropped through

private:
    void Awake() override;
    void Update() override;

    void EnterIntro();
    void EnterGoldenShot();
    void EnterGreenShot();
    void EnterFailShot();
    void EnterResults();

    void StepState();
    void StepIntro();
    void StepGreenShot();
    void FinishLevel();

    void TutorialTapped();
    eShootingState JudgeTap();
    void SpawnPair();
    void StartTeamMove();
    void StopTeamIdling();

    eShootingDirection m_Direction = eShootingDirection::LEFT;
    std::string m_HoopAnim;
    eShootingState m_ShootingState = eShootingState::NONE;
    float m_fAnimDelayTimer = 0;
    bool m_bSuccess = true;

    std::vector<Ref<cObstacle>> m_PlayerObstacles;
    std::vector<Ref<cObstacle>> m_EnemyObstacles; // paired with the team-mates by index
    std::vector<Ref<cShootingPosition>> m_TeamShootingPositions;
    std::vector<Ref<cShootingPosition>> m_EnemyShootingPositions;
    cShuffleBag<int> m_LeftAvailablePos;
    cShuffleBag<int> m_RightAvailablePos;
    int m_iChosenPlayerIndex = 0;
    Ref<cObstacle> m_Player;
    float m_HoopCollisionTimer = 0;
};
