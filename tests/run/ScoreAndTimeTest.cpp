/*
 * Checks points, the gold-shot multiplier, the time given for a level and the low-time warning,
 * with tunables published as remote text. Points are read from the run's statistics, which are
 * reset before each award, while the row of gold shots carries on across those resets. Time left
 * over is stored when a level ends and used up by later set-ups, so the order of calls matters in
 * the timer tests.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "run/score/cMultiplierManager.h"
#include "run/score/cScoreManager.h"
#include "run/timer/cScreenEdgeWarningManager.h"
#include "run/timer/cTimeManager.h"
#include "run/timer/cTimerBar.h"
#include "run/tuning/cDifficultyManager.h"
#include "store/collection/cCharacterManager.h"
#include "support/CourtTest.h"

namespace
{
using Points = cScoreManager::eScoreType;
using Reward = cTimeManager::eTimeType;
using LevelTimer = CourtTest;

class Score : public CourtTest
{
protected:
    static int Worth(Points type)
    {
        // The reset makes the score the worth of this one award.
        Hub().m_PlayerSave()->ResetRunStats();
        Hub().m_ScoreManager->AddPoints(type);
        return Stat(RunStat::PLAYER_SCORE);
    }
};
} // namespace

TEST_F(Score, GoldShotsInARowGrowByTheTunedStepAndShowTheirCountFromTheSecond)
{
    Publish("<pointsMultiplierIncrease>0.5</pointsMultiplierIncrease>");
    cMultiplierManager& multiplier = *Hub().m_MultiplierManager;

    EXPECT_EQ(Worth(Points::GOLD_SHOT), 3);
    EXPECT_FALSE(multiplier.m_Text->IsActiveAndEnabled());
    // The second shot is worth 3 * 1.5 = 4.5, cut to 4, while the text shows the count of shots
    // and not the factor.
    EXPECT_EQ(Worth(Points::GOLD_SHOT), 4);
    EXPECT_EQ(Stat(RunStat::BASKET_POINTS), 4);
    EXPECT_TRUE(multiplier.m_Text->IsActiveAndEnabled());
    EXPECT_EQ(multiplier.m_Text->GetText(), "2x");
    m_Player->Wait(3.5f);
    EXPECT_FALSE(multiplier.m_Text->IsActiveAndEnabled());

    multiplier.m_ForceMultiplier = 3;
    EXPECT_EQ(Worth(Points::GOLD_SHOT), 9);
    multiplier.HideMultiplier();
    // Watches 120 frames, because a text that returns late would not show right after the call.
    for (int frame = 0; frame < 120; ++frame, Step())
        ASSERT_FALSE(multiplier.m_Text->IsActiveAndEnabled()) << "it came back in the next level, frame " << frame;
}

TEST_F(Score, TheTimeBonusCountsWholeUnitsAndSurvivesAnyRemoteValue)
{
    const struct
    {
        const char *unit, *pointsEach;
        // 2.35 s holds 23 whole units of 0.1 or 4 of 0.5, and 4 * 3 gives 12. A unit of zero or
        // less earns nothing, and results too large for an int stop at INT32_MAX.
        int points;
    } cases[] = {{"0.1", "1", 23}, {"0.5", "3", 12},          {"0", "1", 0},
                 {"-1", "1", 0},   {"1e-30", "1", INT32_MAX}, {"0.1", "2000000000", INT32_MAX}};
    Hub().m_TimeManager->SetTime(2.35f);
    for (const auto& c : cases)
    {
        Publish(fmt::format("<pointsTimeAmount>{}</pointsTimeAmount><pointsTimeBonus>{}</pointsTimeBonus>", c.unit,
                            c.pointsEach));
        EXPECT_EQ(Worth(Points::TIME_BONUS), c.points) << c.pointsEach << " for each " << c.unit;
    }
}

TEST_F(LevelTimer, TheFirstLevelAddsTheCollectionAndLaterOnesWhatWasLeftAndEarned)
{
    Publish("<diff_run_0>5,10,0,1,1</diff_run_0><diff_run_1>5,6,0,1,1</diff_run_1>"
            "<timePercentageCarriedOver>0.5</timePercentageCarriedOver>");
    Hub().m_CharacterManager->m_NumUnlockedCharacters = 21;
    cTimeManager& timer = *Hub().m_TimeManager;
    // The time has to be set first, as the carry-over is worked out from it: half of 4 s is 2 s.
    timer.SetTime(4);
    timer.CalculateTimeToCarryOver();

    const struct
    {
        int levelsWon;
        Reward lastShot;
        // Level 1 has 6 s of its own; the 2 s carried and 3 s for gold make 11, while green adds 1
        // s. Level 0 ignores both and adds 2 s for the 21 characters to its 10. The rows depend on
        // their order: the last one gets 6 because the new run came before it.
        float seconds;
    } cases[] = {{1, Reward::TIME_GOLD, 11},
                 {1, Reward::TIME_GREEN, 9},
                 {1, Reward::TIME_NONE, 8},
                 {0, Reward::TIME_GOLD, 12},
                 {1, Reward::TIME_NONE, 6}}; // a new run forgets what was carried
    for (const auto& c : cases)
    {
        Hub().m_DifficultyManager->SetNumberOfRuns(c.levelsWon);
        timer.SetUpForLevel(c.lastShot);
        EXPECT_FLOAT_EQ(timer.GetTime(), c.seconds);
    }
}

TEST_F(LevelTimer, TheLastFifthTurnsTheBarRedAndWarnsUntilTheLevelIsOver)
{
    StartLevel("5,10,0,1,1");
    cTimeManager& timer = *Hub().m_TimeManager;
    const cTimerBar& bar = *timer.m_TimerBar;
    const GameObject& warning = *Hub().m_ScreenEdgeWarningManager->m_Countdown;
    const auto show = [&](float seconds) {
        // The step takes one frame off the clock, so that frame is added beforehand.
        timer.SetTime(seconds + FrameTime);
        Step();
    };

    // More time than the level's 10 s must not stretch the bar past its full width.
    show(15);
    EXPECT_EQ(bar.m_BarRectTransform->SizeDelta().x, bar.m_fMaxBarWidth);
    // A fifth of 10 s is 2 s, so 2.1 and 1.9 lie on either side of the change.
    show(2.1f);
    EXPECT_EQ(bar.m_Text->GetText(), "2.1");
    EXPECT_EQ(bar.m_Bar->m_Colour, bar.m_GreenColour);
    EXPECT_FALSE(warning.IsActiveInHierarchy());
    show(1.9f);
    EXPECT_EQ(bar.m_Bar->m_Colour, bar.m_RedColour1);
    EXPECT_TRUE(warning.IsActiveInHierarchy());
    show(2.4f);
    EXPECT_EQ(bar.m_Bar->m_Colour, bar.m_GreenColour);

    m_Player->WaitForPage("RESULTS_SCREEN_FAILED");
    EXPECT_EQ(timer.GetTime(), 0);
    // Looks at the warning's own switch, since a hidden parent would also make it inactive in the
    // hierarchy.
    EXPECT_FALSE(warning.IsActiveSelf());
}
