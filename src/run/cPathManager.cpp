/*
 * Builds a random pass path, one side for each step, and turns step numbers into places on the
 * court. GenerateNewPath chooses all sides before it calls PlaceRunners, which marks steps in the
 * finished path. Lanes are not stored: GetLane adds up the sides from lane 0.
 */
#include "run/cPathManager.h"

#include "engine/core/Random.h"
#include "game/cMasterManager.h"
#include "run/tuning/cDifficultyManager.h"

#include <numeric>

namespace
{
constexpr int OutermostLane = 3;
constexpr int LongestPath = 10'000; // nobody gets to its end, and a remote row cannot exhaust the memory

int LaneChange(cPathManager::ePathDirection side)
{
    return side == cPathManager::ePathDirection::RIGHT ? 1 : -1;
}
} // namespace

void cPathManager::Awake()
{
    Hub().m_PathManager = this;
}

void cPathManager::GenerateNewPath()
{
    const cRunDifficulty& difficulty = Hub().m_DifficultyManager->GetRunDifficultySettings();
    m_CurrentPath.clear();
    for (int step = 0, lane = 0; step < std::min(difficulty.m_NumberOfPasses, LongestPath); ++step)
    {
        const ePathDirection side = ChooseSide(lane);
        m_CurrentPath.push_back({side});
        lane += LaneChange(side);
    }
    m_CurrentStep = 0;
    PlaceRunners(difficulty.m_NumberOfRunners);
}

cPathManager::ePathDirection cPathManager::ChooseSide(int lane) const
{
    const bool drawsLeft = Random::Value() > 0.5f;
    const bool wantsLeft =
        m_ForceDirection == eForceDirection::NONE ? drawsLeft : m_ForceDirection == eForceDirection::FORCE_LEFT;
    // Keeps the lane within -3 to 3. At lane 3 even a wish for right goes left, so a path forced
    // to the right ends up alternating between lanes 2 and 3.
    const bool goesLeft = wantsLeft ? lane > -OutermostLane : lane >= OutermostLane;
    return goesLeft ? ePathDirection::LEFT : ePathDirection::RIGHT;
}

// On random steps, but never the first: the player must see the court before anybody charges.
void cPathManager::PlaceRunners(int count)
{
    const int candidates = GetNumberOfSteps() - 1;
    std::vector<int> steps(candidates);
    std::iota(steps.begin(), steps.end(), 1);
    for (int i = 0; i < candidates; ++i)
    {
        // Draws from the steps not yet drawn, so no step is picked twice; a count above the
        // candidates marks them all.
        std::swap(steps[i], steps[Random::Range(i, candidates)]);
        m_CurrentPath[steps[i]].spawnRunner = i < count;
    }
}

void cPathManager::IncreaseStep()
{
    m_CurrentStep = std::min(m_CurrentStep + 1, GetNumberOfSteps() - 1);
}

int cPathManager::GetLane(int index) const
{
    // The step at index is left out: RIGHT, RIGHT, LEFT gives lanes 0, 1, 2, 1 for index 0 to 3.
    int lane = 0;
    for (int step = 0; step < index; ++step)
        lane += LaneChange(GetStepDirection(step));
    return lane;
}
