// The difficulty tables, tried on a player with human limits.

#include "run/shooting/cShootingBar.h"
#include "support/CourtTest.h"

#include <fmt/ranges.h>

#include <random>

namespace
{
constexpr int Runs = 20;
constexpr float ReactionTime = 0.45f;
constexpr double WrongPassChance = 0.01;
constexpr float ShotTimingError = 0.04f; // the standard deviation, in seconds

class Tuning : public CourtTest
{
protected:
    int LevelsWonInARun()
    {
        m_Player->ReachTitle();
        m_Player->StartRun();
        int won = 0;
        for (; Passes() && Scores(); ++won)
            m_Player->NextLevel();
        return won;
    }

    std::mt19937 m_Chance;

private:
    bool Passes()
    {
        while (Look().run == "RUNNING")
        {
            m_Player->Wait(ReactionTime - FrameTime); // the tap takes the last frame
            const bool correct = !std::bernoulli_distribution(WrongPassChance)(m_Chance);
            m_Player->PressKey((Look().side == "LEFT") == correct ? Key::Left : Key::Right);
        }
        return Look().run == "TRANSITION_DELAY";
    }

    // Watches the arrow cross once, and aims for the centre on its way back.
    bool Scores()
    {
        m_Player->PassToTheEnd();
        const float centre = 1.5f / Hub().m_ShootingManager->m_ShootingBar->m_fArrowSpeed;
        Step(int(std::lround(std::normal_distribution(centre, ShotTimingError)(m_Chance) / FrameTime)));
        m_Player->TapScreen();
        return Look().shooting != "FAIL_SHOT";
    }
};
} // namespace

TEST_F(Tuning, AnOrdinaryPlayerNearlyAlwaysWinsTheFirstLevelAndTypicallyFourToTen)
{
    std::vector<int> won;
    for (int run = 1; run <= Runs; ++run)
    {
        m_Chance.seed(run);
        won.push_back(LevelsWonInARun());
    }
    std::ranges::sort(won);
    fmt::print("Levels won: {}\n", won);

    EXPECT_LE(std::ranges::count(won, 0), Runs / 10);
    EXPECT_GE(won[Runs / 2 - 1], 4);
    EXPECT_LE(won[Runs / 2], 10);
}
