/*
 * Plays the running section through simulated taps, keys and touches, or by calling the run
 * manager directly where no frame may pass. A level starts from a row of passes, seconds, runners
 * and the two limits of a runner's approach time. Each correct pass moves play one round up the
 * court, until the last one ends the section. The tests then look at the score, the clock, the
 * people in the obstacle list and the ball's marker. Timings are compared within a few frames,
 * since the game moves in whole frames.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/tutorials/cTutorialManager.h"
#include "run/cInputManager.h"
#include "run/cRunManager.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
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

    // The path is made when the level starts, so this has to be called before StartLevel.
    static void Lean(cPathManager::eForceDirection side) { Hub().m_PathManager->m_ForceDirection = side; }
};
} // namespace

TEST_F(Running, TheCorrectPassAtTheLastStepEndsTheSectionHoweverShortThePath)
{
    // A single pass is the edge case, where the first step is also the last.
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

    // Both presses to the right fall into the wait after the tap and are dropped. Had they begun
    // the wait anew, the press to the left would be lost too and the score would stay at 1.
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
    // Lanes are 2 apart and rounds 10 apart. Two passes to the right put the carrier at x 4, z 20,
    // and the next two people at x 6 and x 2, z 30.
    EXPECT_EQ(PlaceOf(people[0]), Vec3(4, 0, 20));
    EXPECT_EQ(PlaceOf(people[1]), Vec3(6, 0, 30));
    EXPECT_EQ(PlaceOf(people[2]), Vec3(2, 0, 30));
    EXPECT_EQ(people[2]->m_Type, cObstacle::eType::ENEMY);
    EXPECT_EQ(People().GetNextPlayerPosition(true), Vec3(6, 0, 30));
    EXPECT_EQ(People().GetNextPlayerPosition(false), Vec3(1, 0, 25));

    // Held by reference, not by index, because the list shifts as earlier rounds leave.
    const Ref<cObstacle> receiver = people[1];
    m_Player->Pass();
    EXPECT_TRUE(Hub().m_BallManager->IsLerping());
    m_Player->Wait(0.6f);
    EXPECT_EQ(Hub().m_BallManager->Object().Position(), receiver->GetBallMarker()->Position());
    // His forward direction has to be within about 8 degrees of straight up the court.
    EXPECT_GT((receiver->m_CharacterInstance->Rotation() * Vec3(0, 0, 1)).z, 0.99f) << "he has turned up the court";
}

TEST_F(Running, BeatingARunnerAddsHalfOfWhatWasLeftOfHisApproach)
{
    StartLevel("3,10,2,4,4");
    // The first step has no runner, so one pass is needed to meet him.
    m_Player->Pass();
    m_Player->Wait(1);
    const float before = Look().time;
    // Called directly, so that no frame runs between the two readings of the clock. Of the 4 s
    // approach 3 s are left, and half of that is 1.5 s; the other 0.5 s does not depend on the
    // runner.
    Hub().m_RunManager->PassBall(true);
    EXPECT_NEAR(Look().time - before, 0.5f + 1.5f, 2 * FrameTime);
}

TEST_F(Running, ARunnerStealsAtTheEndOfHisApproachEvenWhenItTakesNoTime)
{
    for (const float approach : {1.0f, 0.0f})
    {
        // The same number fills both limits, which leaves no room for chance in the approach time.
        StartLevel(fmt::format("3,10,2,{0},{0}", approach));
        Hub().m_RunManager->PassBall(true);
        const Ref<cObstacle> runner = People().m_Obstacles.back();
        const double start = Look().clock;

        m_Player->WaitUntil("the steal", [](const Observation& seen) { return seen.run != "RUNNING"; });
        EXPECT_NEAR(Look().clock - start, approach, 2.5 * FrameTime);
        EXPECT_EQ(Stat(RunStat::TURNOVERS), 1);
        m_Player->Wait(1);
        EXPECT_EQ(Hub().m_BallManager->m_BallMarker, runner->GetBallMarker());
        // One pass has brought the carrier to z 10, and the runner ends up close to that place.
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
    // With the second before it this makes 2.2 s, longer than the 2 s approach, so a runner who
    // kept moving would have stolen the ball by now.
    m_Player->Wait(1.2f);
    EXPECT_EQ(PlaceOf(runner), stopped);
    EXPECT_EQ(Hub().m_RunManager->GetFailedState(), cRunManager::eFailState::FAIL_TIME);

    Hub().m_RunManager->RestartFromTimeContinue();
    // Back at the start of his approach, 9 ahead of the carrier at z 10.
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
    // Each round puts two people side by side in the list. A sweep that skipped an entry after
    // removing one would leave a single person of an old round behind.
    EXPECT_EQ(rounds, (std::vector{3, 3, 4, 4, 5, 5}));
}

TEST_F(Running, EachDribbleTouchesTheFloorThatSoundsIt)
{
    int bounces = 0;
    // Declared after the counter, so it is destroyed first and the counter outlives it.
    const Trackable listener;
    Hub().m_BallManager->m_RigidBody->OnTriggerEnter.Subscribe(
        &listener, [&](const Collider& other) { bounces += other.Object().m_Layer == Layer::Floor; });
    StartLevel("3,30,0,0,0");
    m_Player->Wait(1);

    // Contacts from the start of the level do not count.
    bounces = 0;
    int dribbles = 0;
    const auto isLow = [] { return Hub().m_BallManager->Object().Position().y < 0.7f; };
    for (int frame = 0; frame < 300; ++frame)
    {
        const bool wasLow = isLow();
        Step();
        // Counts the frame in which the ball drops below 0.7, so a ball that stays low for several
        // frames is still one dribble.
        dribbles += isLow() && !wasLow;
    }
    EXPECT_GT(dribbles, 10);
    // The 300 frames may begin or end between the drop and the touch, so the counts can differ by
    // one.
    EXPECT_NEAR(bounces, dribbles, 1);
}

TEST_F(Running, ATutorialThatRunsOutOfTimeIsClearedAwayAndTaughtAgain)
{
    using Tutorial = cTutorialManager::eTutorialIndex;
    const std::pair<Tutorial, const char*> cases[] = {{Tutorial::RUNNING, "TUTORIAL_MOVE"},
                                                      {Tutorial::DEFENDER, "TUTORIAL_DEFENDER"}};
    for (const auto& [tutorial, page] : cases)
    {
        SCOPED_TRACE(page);
        const auto reachTutorial = [&] {
            StartLevel("5,10,4,3,3");
            // A runner is needed for this tutorial, and the first step has none.
            if (tutorial == Tutorial::DEFENDER)
                m_Player->Pass();
            m_Player->WaitForPage(page);
        };
        // Cleared once for both attempts: the second one shows the page again because running out
        // of time did not count as completing it.
        Hub().m_PlayerSave()->GetSaveData().SetHasCompletedTutorial(static_cast<int>(tutorial), false);
        reachTutorial();
        Hub().m_TimeManager->SetTime(0);

        m_Player->WaitForPage("RESULTS_SCREEN_FAILED");
        // The results page has to be alone, with no tutorial page left beneath it.
        EXPECT_EQ(Look().pages.size(), 1u);
        EXPECT_FALSE(Hub().m_AbovePlayerNumberManager->m_TutorialArrow->IsActiveSelf());
        for (const cObstacle* person : People().m_Obstacles)
            EXPECT_TRUE(person->m_CharacterInstance->GetComponentInChildren<ClipPlayer>()->IsActiveAndEnabled());

        reachTutorial();
        m_Player->PlayLevel();
    }
}

TEST_F(Running, TheClockCannotEndTheShootingTutorial)
{
    const int tutorial = static_cast<int>(cTutorialManager::eTutorialIndex::SHOOTING);
    Hub().m_PlayerSave()->GetSaveData().SetHasCompletedTutorial(tutorial, false);
    ReachShot();
    // The page must still be there 10 s after the clock has been emptied, and the shot must still
    // count.
    Hub().m_TimeManager->SetTime(0);
    m_Player->Wait(10);
    EXPECT_TRUE(Look().HasPage("TUTORIAL_SHOOTING"));
    m_Player->PlayLevel();
    EXPECT_EQ(Stat(RunStat::GOLDEN_GOALS), 1);
}

TEST_F(Running, TheBallArcsToAMovingMarkerAndLeavesATemporaryOneAFrameAfterLanding)
{
    StartLevel("3,30,0,0,0");
    cBallManager& ball = *Hub().m_BallManager;
    GameObject& marker = Scene::AddObject("Marker", {0, 1, 6});
    ball.Object().SetPosition({0, 1, 0});
    ball.SetMarker(&marker, 1, 3, true);
    Step(14);
    // The marker moves just before the fifteenth frame, which is halfway through the flight. The
    // middle between (0, 1, 0) and (4, 1, 6) is (2, 1, 3), and the arc adds its height of 3, so
    // the ball has to aim at the marker's present place.
    marker.SetPosition({4, 1, 6});
    Step();
    EXPECT_LT(glm::distance(ball.Object().Position(), Vec3(2, 4, 3)), 0.001f);

    while (ball.IsLerping())
        Step();
    EXPECT_EQ(ball.Object().Position(), marker.Position());
    // In the landing frame the ball still has its marker; the next frame lets go of it.
    EXPECT_TRUE(ball.m_BallMarker);
    Step();
    EXPECT_FALSE(ball.m_BallMarker);

    ball.SetMarker(nullptr, 1, 3, false);
    EXPECT_FALSE(ball.IsLerping()) << "a shooter would wait for ever";
}

TEST_F(Running, BlockedInputMakesNoPassButStillAnswersAPressThatNoButtonTook)
{
    StartLevel("3,30,0,0,0");
    cInputManager& input = *Hub().m_InputManager;
    input.m_bBlocked = true;
    Input::FeedPointerButton({100, 200}, true);
    Step();
    EXPECT_EQ(Look().run, "RUNNING");
    EXPECT_EQ(Look().score, 0);

    // After the reset the two overloads differ: the plain one no longer reports the press, while
    // the one with a position still does.
    input.ResetInput();
    EXPECT_FALSE(input.IsPressed());
    Vec2 position;
    EXPECT_TRUE(input.IsPressed(position.x, position.y));
    EXPECT_EQ(position, Vec2(100, 200));
}

TEST_F(Running, TwoThumbsPassInTurnWithoutWaitingForEachOtherToLift)
{
    for (const bool phone : {false, true})
    {
        SCOPED_TRACE(phone ? "a phone" : "a computer's touch screen");
        Lean(cPathManager::eForceDirection::FORCE_LEFT);
        StartLevel("9,30,0,0,0");
        Hub().m_InputManager->m_bTouchInput = phone;
        const auto touch = [this](int finger, float x, Touch::Phase phase) {
            Input::FeedTouch({finger, {x, 300}, phase});
            // Five frames outlast the wait of four after a pass, so the next finger is not dropped
            // for coming too soon.
            Step(5);
        };

        for (int finger = 0; finger < 6; ++finger)
        {
            // The two places mirror each other around 270, so 540 - x is the same spot on the
            // other side.
            const float x = Look().side == "LEFT" ? 100 : 440;
            touch(finger, x, Touch::Phase::Began);
            touch(finger, 540 - x, Touch::Phase::Held); // sliding to the wrong side is no pass
            // The earlier finger lifts after the new one has already passed. In the first turn
            // this is finger -1, which was never down.
            touch(finger - 1, x, Touch::Phase::Ended);
            ASSERT_EQ(Look().score, finger + 1);
        }
        touch(5, 0, Touch::Phase::Ended);
        EXPECT_EQ(Look().run, "RUNNING");
    }
}
