#pragma once

#include "run/characters/cObstacle.h"

class cObstaclePooler;

// Puts people on the court and takes them off again, a round for each pass. Its object stands at the origin.
class cObstaclesManager : public Component
{
public:
    ObjectTemplate m_StandardTemplate;  // a root with a child that carries the cObstacle
    ObjectTemplate m_AnimationTemplate; // the rig: a clip player and a cCharacterAnimationEvents
    int m_RoundsToSpawnAtBeginning = 1;
    int m_AmountToFillPools = 5;

    Ref<cObstacle> m_CurrentPlayer;          // the ball carrier
    std::vector<Ref<cObstacle>> m_Obstacles; // the running section's people, in the order in which they came

    void PrepareForPreRun(); // an empty court but for the idling carrier
    void StartPreRun();      // the carrier sets off towards the first round
    void ClearOutObstacles();

    void SpawnRound(int index);
    void SpawnObstacle(cObstacle::eType type, int index, bool firstPerson);
    cObstacle& SpawnRunnerObstacle(int index);
    cObstacle& SpawnShootingObstacle(cObstacle::eType type, cShootingPosition* shootingPos);
    bool NextRound(); // true when the path's last round stands on the court
    void FreeUpObstacles();

    // These two come before the path advances.
    void MakePlayersReact(bool correct);
    Vec3 GetNextPlayerPosition(bool success) const; // for the camera

    void PauseAllCharacters(bool pause);
    void ResetRunners();

    void PutOnRig(GameObject& model) const; // moves its parts under a new rig, so that it can play the clips
    void UpdatePlayerModel(const ObjectTemplate& model);
    void UpdateEnemyModel(const ObjectTemplate& model);
    void UpdateColours(); // of the player's team

    void AddObstacle(cObstacle& obstacle) { m_Obstacles.emplace_back(obstacle); }
    void AddShootingObstacle(cObstacle& obstacle) { m_ShootingObstacles.emplace_back(obstacle); }
    void RemoveObstacle(const cObstacle& obstacle);

private:
    void Awake() override;
    void Start() override;

    cObstaclePooler& AddPool(cObstacle::eType type);
    cObstacle& Place(cObstacle::eType type, int index, Vec3 position, float yaw);
    void SpawnCarrier(cObstacle::eType type, int index);

    Ref<cObstaclePooler> m_EnemyAttackerPool;
    Ref<cObstaclePooler> m_TeamBlockerPool;
    std::vector<Ref<cObstacle>> m_ShootingObstacles;
    bool m_bFinishedSpawning = false;
    bool m_bInitialised = false;
};
