#include "engine/render/Camera.h"
#include "run/cRunManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cCameraManager.h"
#include "run/court/cFieldChunk.h"
#include "run/timer/cTimeManager.h"
#include "support/CourtTest.h"

namespace
{
using Side = cPathManager::ePathDirection;

class Running : public CourtTest
{
protected:
    static cObstaclesManager& People() { return *Hub().m_ObstaclesManager; }
    static Vec3 PlaceOf(const cObstacle* person) { return person->m_Parent->Position(); }

    static void Lean(cPathManager::eForceDirection side) { Hub().m_PathManager->m_ForceDirection = side; }

    // The chunks must follow each other without gap or overlap, from below the picture to above it.
    static testing::AssertionResult CourtFillsThePicture()
    {
        std::vector<std::pair<float, float>> spans;
        for (const cFieldChunk* chunk : Hub().m_FieldManager->Object().GetComponentsInChildren<cFieldChunk>())
            if (const float z = chunk->Object().Position().z; chunk->IsChunkActive())
                spans.emplace_back(z, z + chunk->m_ChunkSize);
        std::ranges::sort(spans);
        for (std::size_t i = 1; i < spans.size(); ++i)
            if (std::abs(spans[i].first - spans[i - 1].second) > 0.01f)
                return testing::AssertionFailure() << "a seam in " << testing::PrintToString(spans);

        const Camera& camera = *Hub().m_CameraManager->m_RunCamera;
        const auto heightOnScreen = [&](float z) { return camera.WorldToScreen({camera.Object().Position().x, 0, z}).y; };
        const bool startCoversTheBottom = Hub().m_FieldManager->m_StartChunk->IsChunkActive();
        if ((!startCoversTheBottom && heightOnScreen(spans.front().first) > 0) ||
            heightOnScreen(spans.back().second) < static_cast<float>(Screen::Height()))
            return testing::AssertionFailure() << "an end in view: " << testing::PrintToString(spans);
        return testing::AssertionSuccess();
    }

    void WatchCourt(int frames)
    {
        for (int frame = 0; frame < frames; ++frame, Step())
            ASSERT_TRUE(CourtFillsThePicture()) << "frame " << frame;
    }
};
} // namespace

TEST_F(Running, TheCorrectPassAtTheLastStepEndsTheSectionHoweverShortThePath)
{
    for (const int passes : {1, 2, 3})
    {
        StartLevel(fmt::format("{},10,0,0,0", passes));
        for (int pass = 0; pass < passes; ++pass)
        {
            ASSERT_EQ(Look().run, "RUNNING");
            m_Player->Pass();
        }
        EXPECT_EQ(Look().run, "TRANSITION_DELAY") << passes;
    }
}

TEST_F(Running, ATapWithinFourFramesOfAPassIsDroppedAndDoesNotProlongTheWait)
{
    Lean(cPathManager::eForceDirection::FORCE_LEFT);
    StartLevel("9,10,0,0,0");
    m_Player->Tap({Screen::Width() / 2, 500}); // the very middle counts as left
    ASSERT_EQ(Look().score, 1);

    m_Player->PressKey(Key::Right); // a wrong pass, were it taken
    m_Player->PressKey(Key::Right);
    m_Player->PressKey(Key::Left);
    EXPECT_EQ(Look().score, 2);
    EXPECT_EQ(Look().run, "RUNNING");
}

TEST_F(Running, ARoundStandsOneLaneToEachSideAndTheBallArcsToTheTeamMate)
{
    Lean(cPathManager::eForceDirection::FORCE_RIGHT);
    StartLevel("9,30,0,0,0");
    m_Player->Pass();
    m_Player->Pass();
    m_Player->Wait(1);

    const auto& people = People().m_Obstacles;
    ASSERT_EQ(people.size(), 3u) << "earlier rounds have left";
    EXPECT_EQ(PlaceOf(people[0]), Vec3(4, 0, 20));
    EXPECT_EQ(PlaceOf(people[1]), Vec3(6, 0, 30));
    EXPECT_EQ(PlaceOf(people[2]), Vec3(2, 0, 30));
    EXPECT_EQ(people[2]->m_Type, cObstacle::eType::ENEMY);
    EXPECT_EQ(People().GetNextPlayerPosition(true), Vec3(6, 0, 30));
    EXPECT_EQ(People().GetNextPlayerPosition(false), Vec3(1, 0, 25));

    const Ref<cObstacle> receiver = people[1];
    m_Player->Pass();
    EXPECT_TRUE(Hub().m_BallManager->IsLerping());
    m_Player->Wait(0.6f);
    EXPECT_EQ(Hub().m_BallManager->Object().Position(), receiver->GetBallMarker()->Position());
    EXPECT_GT((receiver->m_CharacterInstance->Rotation() * Vec3(0, 0, 1)).z, 0.99f) << "he has turned up the court";
}

TEST_F(Running, BeatingARunnerAddsHalfOfWhatWasLeftOfHisApproach)
{
    StartLevel("3,10,2,4,4");
    m_Player->Pass();
    m_Player->Wait(1);
    const float before = Look().time;
    Hub().m_RunManager->PassBall(true);
    EXPECT_NEAR(Look().time - before, 0.5f + 1.5f, 2 * FrameTime);
}

TEST_F(Running, ARunnerStealsAtTheEndOfHisApproachEvenWhenItTakesNoTime)
{
    for (const float approach : {1.0f, 0.0f})
    {
        StartLevel(fmt::format("3,10,2,{0},{0}", approach));
        Hub().m_RunManager->PassBall(true);
        const Ref<cObstacle> runner = People().m_Obstacles.back();
        const double start = Look().clock;

        m_Player->WaitUntil("the steal", [](const Observation& seen) { return seen.run != "RUNNING"; });
        EXPECT_NEAR(Look().clock - start, approach, 2.5 * FrameTime);
        EXPECT_EQ(Stat(RunStat::TURNOVERS), 1);
        m_Player->Wait(1);
        EXPECT_EQ(Hub().m_BallManager->m_BallMarker, runner->GetBallMarker());
        EXPECT_NEAR(PlaceOf(runner).z, 10.5f, 1.6f) << "he runs through the carrier";
    }
}

TEST_F(Running, ARunnerWaitsWhileTimeIsUpAndStartsOverAfterAContinue)
{
    StartLevel("3,10,2,2,2");
    m_Player->Pass();
    const Ref<cObstacle> runner = People().m_Obstacles.back();
    m_Player->Wait(1);
    Hub().m_TimeManager->SetTime(0);
    Step();
    const Vec3 stopped = PlaceOf(runner);
    m_Player->Wait(1.2f);
    EXPECT_EQ(PlaceOf(runner), stopped);
    EXPECT_EQ(Hub().m_RunManager->GetFailedState(), cRunManager::eFailState::FAIL_TIME);

    Hub().m_RunManager->RestartFromTimeContinue();
    EXPECT_EQ(PlaceOf(runner).z, 19);
    EXPECT_EQ(Look().time, 5);
    m_Player->Pass();
    EXPECT_EQ(Look().score, 2);
}

TEST_F(Running, TheSweepFreesOldRoundsThatStandNextToEachOtherInTheList)
{
    StartLevel("9,10,0,0,0");
    for (int pass = 0; pass < 5; ++pass)
        Hub().m_RunManager->PassBall(true); // within one frame, so nobody has time to leave by himself

    std::vector<int> rounds;
    for (const cObstacle* person : People().m_Obstacles)
        rounds.push_back(person->m_iRoundIndex);
    EXPECT_EQ(rounds, (std::vector{3, 3, 4, 4, 5, 5}));
}

TEST_F(Running, TheCourtStaysWholeAtAnyPaceAndWhileATurnoverReversesIt)
{
    const struct
    {
        int passes, framesEach;
    } cases[] = {{0, 2}, {0, 45}, {1, 8}, {12, 5}, {4, 70}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} passes, {} frames each", c.passes, c.framesEach));
        StartLevel("14,60,0,0,0");
        for (int pass = 0; pass <= c.passes; ++pass)
        {
            WatchCourt(c.framesEach);
            Hub().m_RunManager->PassBall(pass < c.passes);
        }
        WatchCourt(200);
        EXPECT_TRUE(Hub().m_FieldManager->IsReversed());
    }
}

TEST_F(Running, OnlyAPathOfSixStepsOrMoreCrossesTheHalfwayLineAndOnlyOnce)
{
    for (const int steps : {5, 6, 12})
    {
        StartLevel(fmt::format("{},60,0,0,0", steps));
        int showings = 0;
        bool shown = false;
        for (int frame = 1; Look().run == "RUNNING"; ++frame, Step())
        {
            if (frame % 30 == 0)
                Hub().m_RunManager->PassBall(true);
            showings += !std::exchange(shown, Hub().m_FieldManager->m_MiddleChunk->IsChunkActive()) && shown;
        }
        EXPECT_EQ(showings, steps > 5) << steps;
    }
}
