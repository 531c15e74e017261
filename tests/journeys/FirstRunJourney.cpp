// A fresh install, played only through the screen.

#include "engine/Application.h"
#include "engine/storage/Tables.h"
#include "engine/storage/Terms.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace
{
using Shot = Player::Shooting;

// Serves only to size tolerances: three frames are 0.1 s.
constexpr float FrameTime = 1.0f / 30;

class FirstRun : public GameTest
{
protected:
    // Every test thus begins inside the first run, with the tutorials still ahead.
    void SetUp() override { LaunchToTitle(R"({"advert_fill": false})").StartRun(); }

    // The comparison picks the left spot when the side is LEFT and the tap should be right, or
    // when neither holds. On LEFT, a wrong tap goes to 440.
    void TapSide(bool correct) { m_Player->Tap({(Look().side == "LEFT") == correct ? 100 : 440, 600}); }

    void WaitForRun(std::string_view state)
    {
        m_Player->WaitUntil(state, [&](const Observation& seen) { return seen.run == state; });
    }

    void ExpectTimerWaits()
    {
        // Compared exactly, as a waiting timer may not lose even one frame.
        const float time = Look().time;
        m_Player->Wait(12);
        EXPECT_EQ(Look().time, time);
    }

    // Plays the level, whose shot should be worth `shotPoints`, and answers the time that was left.
    float PlayLevelWorth(Shot shot, int shotPoints)
    {
        const int before = Look().score;
        int passes = 0;
        for (; Look().run == "RUNNING"; ++passes)
            m_Player->Pass();
        EXPECT_EQ(Look().score - before, passes);

        // Read after the last pass and before the shot, because the bonus counts this time.
        const float timeLeft = Look().time;
        m_Player->PlayLevel(shot);
        // Each pass gives a point; the shot adds its points, 10 and one for each whole tenth of a
        // second left. Four passes, a gold shot worth 3 and 5.23 s left make 4 + 3 + 10 + 52 = 69.
        EXPECT_EQ(Look().score - before, passes + shotPoints + 10 + int(timeLeft / 0.1f)) << "level " << Look().level;
        return timeLeft;
    }

    void PlayThroughTheTutorials()
    {
        // The tutorials fall in the first two levels, so the caller goes on at level 3 with
        // nothing left to hold the timer.
        for (int level = 0; level < 2; ++level)
        {
            m_Player->PlayLevel();
            m_Player->NextLevel();
        }
    }

    // From the moment of failure to the start of a new run, which must have kept nothing of the old one.
    void ExpectFailureLeadsToANewRun(std::string_view message, float wait)
    {
        WaitForRun("GAME_OVER_DELAY");
        const Observation failed = Look();
        m_Player->Wait(0.5f);
        // An empty `message` skips this check, for failures that the caller expects no text for.
        EXPECT_TRUE(message.empty() || Look().HasText(Terms::Get(message))) << Look().ToJson();
        WaitForRun("NONE");
        EXPECT_NEAR(Look().clock - failed.clock, wait, 0.15);

        m_Player->WaitForPage("RESULTS_SCREEN_FAILED");
        EXPECT_EQ(Look().pages.size(), 1u);
        // Holds only while no earlier run on this install scored more.
        EXPECT_EQ(Look().best, failed.score);

        m_Player->ReachTitle();
        m_Player->StartRun();
        EXPECT_EQ(Look().level, 1);
        EXPECT_EQ(Look().score, 0);
        // A multiplier carried over from the old run would make this shot worth more than 3.
        PlayLevelWorth(Shot::Gold, 3);
    }
};
} // namespace

TEST_F(FirstRun, TheThreeTutorialsWaitForThePlayerAndComeOnlyOnce)
{
    for (int pass = 0; pass < 4; ++pass)
    {
        m_Player->Wait(0.5f);
        ASSERT_TRUE(Look().HasPage("TUTORIAL_MOVE"));
        TapSide(false);
        ExpectTimerWaits();
        TapSide(true);
        ASSERT_EQ(Look().score, pass + 1);
    }

    m_Player->PassToTheEnd();
    m_Player->TapScreen(); // far outside the green, but too early to count
    m_Player->WaitForPage("TUTORIAL_SHOOTING");
    m_Player->Wait(5);
    // The arrow must stand still until the tap, which is why a tap after any wait is golden.
    EXPECT_EQ(Look().arrow, 0);
    m_Player->TapScreen();
    EXPECT_EQ(Look().shooting, "GOLDEN_SHOT");
    m_Player->WaitForPage("RESULTS_SCREEN_SUCCESS");
    EXPECT_EQ(Look().keys, 1);

    // Somewhere in the second level a defender charges, and stops short.
    m_Player->NextLevel();
    for (m_Player->Wait(1.7f); !Look().HasPage("TUTORIAL_DEFENDER"); m_Player->Wait(1.7f))
    {
        // Also ends the loop if the run stops before the tutorial comes.
        ASSERT_EQ(Look().run, "RUNNING");
        TapSide(true);
    }
    ExpectTimerWaits();
    m_Player->PlayLevel();

    // The same install again, so the tutorials seen above must stay away.
    LaunchToTitle().StartRun();
    const auto noTutorial = [](const Observation& seen) {
        return std::ranges::none_of(seen.pages, [](const std::string& page) { return page.starts_with("TUTORIAL"); });
    };
    m_Player->Wait(1);
    EXPECT_TRUE(noTutorial(Look()));
    m_Player->PassToTheEnd();
    m_Player->Wait(6);
    EXPECT_TRUE(noTutorial(Look()));
}

TEST_F(FirstRun, LevelsChainWithTheTimeLeftAndOnlyGoldShotsKeepTheMultiplier)
{
    // Gold shots in a row are worth 3, 6 and 9. A green one gives 2 and resets this, so the next
    // gold is worth 3 again.
    const struct
    {
        Shot shot;
        int points;
        float timeReward;
    } levels[] = {{Shot::Gold, 3, 3},  {Shot::Gold, 6, 3}, {Shot::Gold, 9, 3},
                  {Shot::Green, 2, 1}, {Shot::Gold, 3, 3}, {Shot::Green, 2, 1}};
    Json table;
    ReadTable("difficulty.json", [&](const Json& read) { table = read; });

    for (const auto& level : levels)
    {
        const int number = Look().level;
        const float timeLeft = PlayLevelWorth(level.shot, level.points);
        m_Player->NextLevel();
        ASSERT_EQ(Look().level, number + 1);
        // Levels count from 1 and the table from 0, so the number of the finished level indexes
        // the next one: after level 1, levels[1] belongs to level 2.
        const float ownTime = table["levels"][number]["seconds"];
        EXPECT_NEAR(Look().time, timeLeft + level.timeReward + ownTime, 3 * FrameTime) << "after level " << number;
    }
}

TEST_F(FirstRun, AWrongPassEndsTheRun)
{
    PlayThroughTheTutorials();
    m_Player->Pass(false);
    ExpectFailureLeadsToANewRun("In Game UI/Turnover", 1.5f + 0.45f); // the court turns round first
}

TEST_F(FirstRun, AStealEndsTheRun)
{
    PlayThroughTheTutorials();
    while (Look().run == "RUNNING")
    {
        m_Player->Pass();
        // Stands still after each pass for up to 75 frames, to let a runner reach the player.
        for (int frame = 0; frame < 75 && Look().run == "RUNNING"; ++frame) // longer than any runner needs
            m_Player->Step();
    }
    // Time left proves that a steal ended the run and not the clock.
    EXPECT_GT(Look().time, 0);
    ExpectFailureLeadsToANewRun("In Game UI/Turnover", 1.5f + 0.45f);
}

TEST_F(FirstRun, RunningOutOfTimeEndsTheRun)
{
    PlayThroughTheTutorials();
    const Observation start = Look();
    m_Player->WaitUntil(
        "time to run out", [](const Observation& seen) { return seen.run != "RUNNING"; }, 60);
    EXPECT_NEAR(Look().clock - start.clock, start.time, 3 * FrameTime);
    ExpectFailureLeadsToANewRun("In Game UI/TimesUp", 1.5f);
}

TEST_F(FirstRun, AMissedShotEndsTheRunAndScoresNothing)
{
    PlayThroughTheTutorials();
    m_Player->PassToTheEnd();
    // Taken after the passes, whose points stay; the miss may add nothing to them.
    const int score = Look().score;
    m_Player->Shoot(Shot::Miss);
    WaitForRun("GAME_OVER_DELAY");
    EXPECT_EQ(Look().score, score);
    ExpectFailureLeadsToANewRun("", 1.5f);
}

TEST_F(FirstRun, AWrongPassInTheDefenderTutorialLeavesNothingFrozen)
{
    m_Player->PlayLevel();
    m_Player->NextLevel();
    for (m_Player->Wait(1.7f); !Look().HasPage("TUTORIAL_DEFENDER"); m_Player->Wait(1.7f))
        m_Player->Pass();
    // Fails while the tutorial still holds the game. If anything stayed held, the new run played
    // by the helper could not go on.
    m_Player->Pass(false);
    ExpectFailureLeadsToANewRun("In Game UI/Turnover", 1.5f + 0.45f);
}

TEST_F(FirstRun, PlaysTheSameAtSixtyFramesASecondAndAtFive)
{
    for (const int frameRate : {60, 5})
    {
        SCOPED_TRACE(frameRate);
        // A phone of its own for each rate gives a fresh install, so both play the tutorials and
        // start without keys.
        LaunchToTitle(R"({"advert_fill": false})", fmt::format("phone{}", frameRate));
        Application::SetTargetFrameRate(frameRate);
        m_Player->StartRun();
        PlayLevelWorth(Shot::Gold, 3);
        EXPECT_EQ(Look().keys, 1);
        m_Player->NextLevel();
        PlayLevelWorth(Shot::Green, 2);
        m_Player->NextLevel();
        m_Player->FailRun();
        EXPECT_EQ(Look().pages.size(), 1u);
    }
}
