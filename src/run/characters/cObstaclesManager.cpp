/*
 * Takes characters from two pools, one for team-mates and one for defenders, and places them along
 * the path of passes. PrepareForPreRun empties the court and puts down the carrier, StartPreRun
 * adds the first rounds, and NextRound then adds one round ahead and frees those far behind. The
 * round index stored on each character ties it to a step of the path: MakePlayersReact uses it to
 * find who passes and who receives, FreeUpObstacles to find who is out of date. People of the
 * shooting section are kept in a separate list, out of reach of both.
 */
#include "run/characters/cObstaclesManager.h"

#include "engine/core/Log.h"
#include "game/cMasterManager.h"
#include "game/tutorials/cTutorialManager.h"
#include "run/cPathManager.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/characters/cObstaclePooler.h"
#include "run/court/cBallManager.h"
#include "run/shooting/ShootingSpots.h"

#include <utility>

namespace
{
using Type = cObstacle::eType;

// As -1 it also equals the step before step 0, which is how MakePlayersReact finds the carrier as
// the one who makes the first pass.
constexpr int NoRound = -1;
// At step 5 the oldest kept round is 3, so rounds 0 to 2 are freed. The carrier, with round -1,
// goes at step 2.
constexpr int RoundsKeptBehind = 2;
constexpr float RunnerHeadStart = 1; // in front of its round

const cPathManager& PassPath()
{
    return *Hub().m_PathManager;
}

// The team-mate waits one lane to the side of the pass, the defender one lane to the other.
Vec3 WaitingPosition(Type type, int step)
{
    const cPathManager& path = PassPath();
    // Comparing the two conditions swaps the side for defenders. On a step to the right the
    // team-mate stands right and the defender left; on a step to the left it is the other way
    // round.
    const bool right = (path.GetStepDirection(step) == cPathManager::ePathDirection::RIGHT) == (type == Type::PLAYER);
    return {path.GetWidthPosition(step) + (right ? 1.0f : -1.0f) * path.m_PlayerWidth, 0, path.GetLengthPosition(step)};
}

void SwitchModels(const cObstaclePooler& pool, const ObjectTemplate& model)
{
    // The whole pool is switched, including characters not in use, so that later spawns have the
    // new model too.
    Hub().m_AbovePlayerNumberManager->GatherNumbers();
    for (cObstacle* obstacle : pool.m_PooledObstacles)
        obstacle->SwitchModel(model);
}
} // namespace

void cObstaclesManager::Awake()
{
    // Without the master manager no pools are made, and both references stay null.
    if (!cMasterManager::m_Instance)
        return;
    Hub().m_ObstaclesManager = this;
    m_EnemyAttackerPool = AddPool(Type::ENEMY);
    m_TeamBlockerPool = AddPool(Type::PLAYER);
    // Room for both pools in full, so that spawning up to that many doesn't reallocate the list.
    m_Obstacles.reserve(2 * static_cast<std::size_t>(m_AmountToFillPools));
}

cObstaclePooler& cObstaclesManager::AddPool(Type type)
{
    auto& pool = Object().AddComponent<cObstaclePooler>();
    // The template and the type have to be in place before Initialise fills the pool.
    pool.m_SourceObject = m_StandardTemplate;
    pool.m_Type = type;
    pool.Initialise(m_AmountToFillPools);
    return pool;
}

void cObstaclesManager::Start()
{
    // StartPreRun may have run already. It sets the same flag, so a path that was fully spawned
    // there isn't marked unfinished again.
    if (!std::exchange(m_bInitialised, true))
        m_bFinishedSpawning = false;
}

// --- A level's people ---

void cObstaclesManager::PrepareForPreRun()
{
    // Clearing comes first, so that the carrier becomes entry 0, where StartPreRun looks for it.
    ClearOutObstacles();
    SpawnObstacle(Type::PLAYER, NoRound, true);
    UpdateColours();
}

void cObstaclesManager::ClearOutObstacles()
{
    // Goes through the pools and not through m_Obstacles, because freeing a character takes it out
    // of that list while the loop would be reading it.
    for (const cObstaclePooler* pool : {m_EnemyAttackerPool.Get(), m_TeamBlockerPool.Get()})
        for (cObstacle* obstacle : pool->m_PooledObstacles)
            obstacle->FreeObstacle();
    m_Obstacles.clear();
    m_ShootingObstacles.clear();
}

void cObstaclesManager::StartPreRun()
{
    m_bInitialised = true;
    m_bFinishedSpawning = false;
    // Throws if PrepareForPreRun hasn't put a carrier on the court.
    m_CurrentPlayer = m_Obstacles.at(0);
    m_CurrentPlayer->PlayAnim(cObstacle::eAnims::BEGIN_DRIBBLING);
    // Stops early on a short path: with three rounds asked for and two steps, round 1 sets the
    // flag and round 2 isn't spawned.
    for (int round = 0; round < m_RoundsToSpawnAtBeginning && !m_bFinishedSpawning; ++round)
        SpawnRound(round);
}

bool cObstaclesManager::NextRound()
{
    // Expects the path to have advanced, and one call for each step. With 3 rounds spawned at the
    // beginning, steps 1 and 2 add nobody and step 3 spawns round 3.
    if (const int step = PassPath().GetCurrentStep(); step >= m_RoundsToSpawnAtBeginning)
        SpawnRound(step);
    FreeUpObstacles();
    return m_bFinishedSpawning;
}

void cObstaclesManager::FreeUpObstacles()
{
    // Backwards, since whoever is freed leaves the list.
    const int oldestKept = PassPath().GetCurrentStep() - RoundsKeptBehind;
    for (std::size_t i = m_Obstacles.size(); i-- > 0;)
        if (cObstacle& obstacle = *m_Obstacles[i]; obstacle.IsActiveAndEnabled() && obstacle.m_iRoundIndex < oldestKept)
            obstacle.FreeObstacle();
}

void cObstaclesManager::RemoveObstacle(const cObstacle& obstacle)
{
    // Does nothing for a character that isn't in the list, such as one from the shooting section.
    std::erase(m_Obstacles, &obstacle);
}

// --- Spawning ---

void cObstaclesManager::SpawnRound(int index)
{
    // Rounds count from 0, so on a path of 8 steps round 7 is the last.
    if (index + 1 == PassPath().GetNumberOfSteps())
        m_bFinishedSpawning = true;
    SpawnObstacle(Type::PLAYER, index, false);
    SpawnObstacle(Type::ENEMY, index, false);
    // The first round has no runner.
    if (index > 0 && PassPath().CanSpawnRunner())
        SpawnRunnerObstacle(index);
}

cObstacle& cObstaclesManager::Place(Type type, int index, Vec3 position, float yaw)
{
    // The character is in neither list yet. Each caller has to add it to the right one, or pausing
    // and passing will miss it.
    cObstacle& obstacle = *(type == Type::PLAYER ? m_TeamBlockerPool : m_EnemyAttackerPool)->GetPooledObstacle();
    obstacle.Initialise();
    obstacle.PlaceAt(position, yaw);
    obstacle.m_iRoundIndex = index;
    return obstacle;
}

void cObstaclesManager::SpawnObstacle(Type type, int index, bool firstPerson)
{
    if (firstPerson)
    {
        // The carrier takes a separate way: it gets the ball, stands idle and has no number above
        // it.
        SpawnCarrier(type, index);
        return;
    }
    cObstacle& obstacle = Place(type, index, WaitingPosition(type, index), cObstacle::FacingDownCourt);
    obstacle.PlayAnim(cObstacle::eAnims::DRIBBLE_BACKWARDS);
    if (type == Type::PLAYER)
        obstacle.m_AboveNumberIndex =
            Hub().m_AbovePlayerNumberManager->ShowText(obstacle, std::to_string(PassPath().GetRemainingSteps()));
    AddObstacle(obstacle);
}

void cObstaclesManager::SpawnCarrier(Type type, int index)
{
    cObstacle& carrier = Place(type, index, {}, cObstacle::FacingUpCourt);
    carrier.SetIdling(true);
    AddObstacle(carrier);

    cBallManager& ball = *Hub().m_BallManager;
    ball.Object().SetActive(true);
    if (GameObject* marker = carrier.GetBallMarker())
    {
        // Placing takes no flight time, so the ball is on the hand at its next update.
        ball.PlaceOn(marker);
        Log::Info("Set the ball marker");
    }
    else
        Log::Info("Dont Set the ball marker");
    carrier.ActivateFireEffect();
}

cObstacle& cObstaclesManager::SpawnRunnerObstacle(int index)
{
    // For a round at length 20 the runner starts at 19. It shares the index of that round, so it
    // reacts to the pass together with the waiting defender.
    const Vec3 start{PassPath().GetWidthPosition(index), 0, PassPath().GetLengthPosition(index) - RunnerHeadStart};
    cObstacle& runner = Place(Type::ENEMY, index, start, cObstacle::FacingDownCourt);
    AddObstacle(runner);
    Hub().m_TutorialManager->StartTutorial(cTutorialManager::eTutorialIndex::DEFENDER); // it changes the approach
    runner.SetAsRunner();
    return runner;
}

cObstacle& cObstaclesManager::SpawnShootingObstacle(Type type, cShootingPosition* shootingPos)
{
    // Without a shooting position the character stands at the default position.
    const Vec3 position = shootingPos ? shootingPos->Object().Position() : Vec3();
    cObstacle& obstacle = Place(type, NoRound, position, cObstacle::FacingDownCourt);
    obstacle.SetShootingPosMarker(shootingPos);
    AddShootingObstacle(obstacle);
    return obstacle;
}

// --- A pass ---

void cObstaclesManager::MakePlayersReact(bool correct)
{
    const int step = PassPath().GetCurrentStep();
    const bool left = PassPath().GetStepDirection() == cPathManager::ePathDirection::LEFT;
    // At step 4 everyone of round 4 reacts and the team-mate of round 3 makes the pass. Nothing
    // called in this loop may add to or remove from m_Obstacles, as that would break the
    // iteration.
    for (cObstacle* obstacle : m_Obstacles)
    {
        if (!obstacle->IsActiveAndEnabled())
            continue;
        const bool teamMate = obstacle->m_Type == Type::PLAYER;
        if (obstacle->m_iRoundIndex == step)
        {
            obstacle->ReactToPass(correct);
            // Only a correct pass hands the ball on; after a wrong one the current player stays
            // the same.
            if (correct && teamMate)
                m_CurrentPlayer = obstacle;
        }
        else if (obstacle->m_iRoundIndex == step - 1 && teamMate)
        {
            obstacle->PlayAnim(left ? cObstacle::eAnims::PASS_LEFT : cObstacle::eAnims::PASS_RIGHT);
            obstacle->AfterPassingBall();
        }
    }
}

Vec3 cObstaclesManager::GetNextPlayerPosition(bool success) const
{
    const cPathManager& path = PassPath();
    // This is the very spot where the receiver of the current step was placed.
    if (success)
        return WaitingPosition(Type::PLAYER, path.GetCurrentStep());

    // Half-way to the interception, and lopsided to the left.
    const float lanes = path.GetStepDirection() == cPathManager::ePathDirection::RIGHT ? -1.5f : 0.5f;
    // With a lane width of 2, a step to the right gives 3 to the left of the path's position, and
    // a step to the left gives 1 to the right.
    return {path.GetWidthPosition() + lanes * path.m_PlayerWidth, 0,
            path.GetLengthPosition() + path.m_PlayerLength / 2};
}

// --- Everybody at once ---

void cObstaclesManager::PauseAllCharacters(bool pause)
{
    for (const auto* people : {&m_Obstacles, &m_ShootingObstacles})
        for (cObstacle* obstacle : *people)
            obstacle->Pause(pause);
}

void cObstaclesManager::ResetRunners()
{
    for (cObstacle* obstacle : m_Obstacles)
        if (obstacle->IsActiveAndEnabled())
            obstacle->ResetRunner();
}

void cObstaclesManager::PutOnRig(GameObject& model) const
{
    // Listed before the rig is created under the model. Otherwise the rig would be among the parts
    // and be made its own parent.
    const std::vector<GameObject*> parts = model.Children();
    GameObject& rig = Instantiate(m_AnimationTemplate, &model);
    for (GameObject* part : parts)
        part->SetParent(&rig);
}

void cObstaclesManager::UpdatePlayerModel(const ObjectTemplate& model)
{
    SwitchModels(*m_TeamBlockerPool, model);
}

void cObstaclesManager::UpdateEnemyModel(const ObjectTemplate& model)
{
    SwitchModels(*m_EnemyAttackerPool, model);
}

void cObstaclesManager::UpdateColours()
{
    // The pool is null when Awake stopped early.
    if (m_TeamBlockerPool)
        for (cObstacle* obstacle : m_TeamBlockerPool->m_PooledObstacles)
            obstacle->SetTeamColours();
}
