/*
 * Sends difficulty rows and tunables through the hub's managers, many as published remote text,
 * and checks the rows, shooting categories and paths that result. The number of levels won is set
 * first, because the difficulty manager chooses run rows and shooting categories by it. A path is
 * made from the row processed just before it. Bad rows are dropped whole, while a single tunable
 * that does not parse becomes 0.
 */
#include "run/tuning/cDifficultyManager.h"

#include "engine/scene/Scene.h"
#include "run/cPathManager.h"
#include "run/tuning/cTweakablesManager.h"
#include "support/CourtTest.h"

#include <ranges>

namespace
{
using Category = cDifficultyManager::eDifficulty;

class Difficulty : public CourtTest
{
protected:
    static cDifficultyManager& Tables() { return *Hub().m_DifficultyManager; }

    static const cRunDifficulty& RowAt(int levelsWon)
    {
        Tables().SetNumberOfRuns(levelsWon);
        return Tables().GetRunDifficultySettings();
    }

    // "L" and "R" for its steps; a small letter has a runner.
    static std::string NewPath(std::string_view row)
    {
        // In a row the first field gives the number of steps and the third the number of runners.
        Tables().ProcessRunningDifficulty(0, row);
        Hub().m_PathManager->GenerateNewPath();
        std::string path;
        // The direction's number picks the letter: 0 is right and 1 is left.
        for (const auto& step : Hub().m_PathManager->m_CurrentPath)
            path += (step.spawnRunner ? "rl" : "RL")[static_cast<int>(step.pathDirection)];
        return path;
    }
};

struct CountingConsumer : Component, ITweakable
{
    // The count belongs to the test, which still reads it after the consumer has been destroyed.
    explicit CountingConsumer(int& counter) : calls(counter) {}
    void UpdateTweakables() override { ++calls; }

    int& calls;
};
} // namespace

TEST_F(Difficulty, TheShippedLevelsLeaveRoomForTheTutorialsAndForReacting)
{
    const auto& levels = Tables().m_RunDifficulties;
    ASSERT_GE(levels.size(), 10u);
    EXPECT_GE(levels[0].m_NumberOfPasses, 4);
    EXPECT_EQ(levels[0].m_NumberOfRunners, 0);
    for (const cRunDifficulty& level : levels)
        EXPECT_GT(std::min(level.m_RunnerMinTimeLimit, level.m_RunnerMaxTimeLimit), 0.45f);
}

TEST_F(Difficulty, TheArrowCannotJumpAShippedGoldBandBetweenTwoFrames)
{
    // A sine swing between 0 and 100 has a peak speed of 100 * Pi times its cycles per second. One
    // frame at that speed must be shorter than the band, which reaches the gold percentage to
    // either side.
    for (const auto& table : {Tables().m_ShootingDifficultiesEasy, Tables().m_ShootingDifficultiesMedium,
                              Tables().m_ShootingDifficultiesHard})
        for (const cShootingDifficulty& row : table)
            EXPECT_LT(100 * Pi * row.m_ArrowSpeed * FrameTime, 2 * row.m_GoldPercentage);
}

TEST_F(Difficulty, ARemoteLevelReplacesItsRowOnlyWhenItIsWholeAndPlayable)
{
    const cRunDifficulty wanted{12, 20.5f, 3, 1, 2.5f};
    Publish("<diff_run_1>12,20.5,3,1.0,2.5</diff_run_1>");
    ASSERT_EQ(RowAt(1), wanted);

    // The good row is already in place, so a partly applied text would show: "9,x,9,9,9" must not
    // even change the passes to 9. The list covers wrong field counts, a fraction or a letter for
    // a number, zeros, a negative, infinity, nan and a number too large for an int.
    for (const char* text : {"", "9,9,9,9", "9,9,9,9,9,9", "9.5,9,9,9,9", "9,x,9,9,9", "0,0,0,0,0", "-1,9,9,9,9",
                             "9,inf,9,9,9", "9,9,9,nan,9", "99999999999,9,9,9,9"})
    {
        Publish(fmt::format("<diff_run_1>{}</diff_run_1>", text));
        EXPECT_EQ(RowAt(1), wanted) << text;
    }
}

TEST_F(Difficulty, LevelsPastTheTableGrowFromItsLastRowButNeverBelowOnePass)
{
    const int rows = static_cast<int>(Tables().m_RunDifficulties.size());
    Publish(fmt::format("<diff_run_{0}>10,4,3,1,2</diff_run_{0}>", rows - 1));

    // Growth is multiplied by the levels past the first one beyond the table: two past gives 10 +
    // 2 * 2 = 14 passes and 4 + 2 * 1.5 = 7 seconds. The last three growth fields have no effect.
    // Passes stop at 1 from below (10 - 12) and at INT32_MAX from above.
    const struct
    {
        const char* growth;
        int past, passes;
        float seconds;
    } cases[] = {{"2,1.5,9,9,9", 0, 10, 4},
                 {"2,1.5,9,9,9", 2, 14, 7},
                 {"0,0,0,0,0", 5, 10, 4},
                 {"-4,0,0,0,0", 3, 1, 4},
                 {"2000000000,0,0,0,0", 2, INT32_MAX, 4}};
    for (const auto& c : cases)
    {
        Publish(fmt::format("<diff_run_additional>{}</diff_run_additional>", c.growth));
        EXPECT_EQ(RowAt(rows + c.past), (cRunDifficulty{c.passes, c.seconds, 3, 1, 2})) << c.growth;
    }
}

TEST_F(Difficulty, AZeroInARemoteShootingRowKeepsThatValue)
{
    // Both rows are copied before publishing, because the tables change in place.
    cShootingDifficulty wanted = Tables().m_ShootingDifficultiesMedium[1];
    wanted.m_GreenPercentage = 25;
    const cShootingDifficulty untouched = Tables().m_ShootingDifficultiesHard[0];
    // The medium row takes just its middle value; the hard row is one field short and is dropped.
    Publish("<diff_shoot_normal_1>0,25,0</diff_shoot_normal_1><diff_shoot_hard_0>10,25</diff_shoot_hard_0>"
            "<diff_shoot_easy_0>1,2,3</diff_shoot_easy_0>");
    EXPECT_EQ(Tables().m_ShootingDifficultiesMedium[1], wanted);
    EXPECT_EQ(Tables().m_ShootingDifficultiesHard[0], untouched);
    EXPECT_EQ(Tables().m_ShootingDifficultiesEasy[0], (cShootingDifficulty{1, 2, 3}));
}

TEST_F(Difficulty, ShootingHardensAtTwoThresholdsAndPassesOverAnEmptyTable)
{
    const auto categoryAt = [](int levelsWon) {
        Tables().SetNumberOfRuns(levelsWon);
        return Tables().GetShootingDifficultyCatagory();
    };
    EXPECT_EQ(categoryAt(2), Category::EASY);
    EXPECT_EQ(categoryAt(3), Category::NORMAL);
    EXPECT_EQ(categoryAt(4), Category::NORMAL);
    EXPECT_EQ(categoryAt(5), Category::HARD);

    // A hard threshold of 0 is already met with no level won.
    Publish("<hardShootingRunCount>soon</hardShootingRunCount>");
    EXPECT_EQ(categoryAt(0), Category::HARD) << "what does not parse reads as 0";
    // Nine wins still call for hard, but with no rows there the category falls back to normal.
    Tables().m_ShootingDifficultiesHard.clear();
    EXPECT_EQ(categoryAt(9), Category::NORMAL);
}

TEST_F(Difficulty, APathKeepsToSevenLanesAndHasNoRunnerOnItsFirstStep)
{
    cPathManager& path = *Hub().m_PathManager;
    path.m_ForceDirection = cPathManager::eForceDirection::FORCE_LEFT;
    // Three steps reach the outermost lane, so the forced side has to give way at every second
    // step from there.
    EXPECT_EQ(NewPath("7,9,0,1,1"), "LLLRLRL");
    path.m_ForceDirection = cPathManager::eForceDirection::FORCE_RIGHT;
    // Of the 99 runners asked for, six fit: one on each step but the first.
    EXPECT_EQ(NewPath("7,9,99,1,1"), "Rrrlrlr");
    EXPECT_EQ(NewPath("1,9,1,1,1"), "R");
    // The length is capped, so a huge remote number cannot ask for a path of that size.
    EXPECT_EQ(NewPath("2000000000,9,1,1,1").size(), 10'000u);

    path.m_ForceDirection = cPathManager::eForceDirection::NONE;
    // Small letters come after capitals in the character set, so this counts the steps with a
    // runner.
    EXPECT_EQ(std::ranges::count_if(NewPath("300,9,40,1,1"), [](char step) { return step >= 'a'; }), 40);
    const auto [leftmost, rightmost] = std::ranges::minmax(
        std::views::iota(0, 301) | std::views::transform([&](int step) { return path.GetLane(step); }));
    EXPECT_EQ(leftmost, -3);
    EXPECT_EQ(rightmost, 3);
}

TEST_F(Difficulty, TunablesKeepWhatASetLeavesOutAndReachOnlyLivingConsumers)
{
    int calls = 0;
    cTweakablesManager& tweakables = *Hub().m_TweakablesManager;
    auto& consumer = Scene::AddObject("Consumer").AddComponent<CountingConsumer>(calls);
    tweakables.RegisterForTweakablesUpdate(&consumer);

    Publish("<pointsPass>4</pointsPass><MaxRunningSpeed>9.5</MaxRunningSpeed><showVNButton>true</showVNButton>");
    // The consumer is not unregistered by hand; the second set must simply pass it by.
    Destroy(&consumer.Object());
    Step();
    // This set has a single key, so the three values from the first set must outlast it.
    Publish("<tokenRewardGoldBand>many</tokenRewardGoldBand>");

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweakables.m_PointsPass, 4);
    EXPECT_EQ(tweakables.m_MaxRunningSpeed, 9.5f);
    EXPECT_TRUE(tweakables.m_ShowVNButton);
    EXPECT_EQ(tweakables.m_TokenRewardGoldBand, 0);
}
