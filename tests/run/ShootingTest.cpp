/*
 * Drives the shooting section with simulated taps and checks the bands of the bar, the keys given
 * for gold and the flight of the ball. Forced results, animations and sides choose the outcome and
 * are set before play reaches the shot. TakeShot then follows the ball from the tap until the
 * shooting state is NONE again, and the parameterised tests repeat this at several frame rates.
 */
#include "engine/Application.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "run/cRunManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cBallManager.h"
#include "run/shooting/cShootingBar.h"
#include "store/economy/cQorStoreManager.h"
#include "support/CourtTest.h"

#include <utility>

namespace
{
using Band = cShootingBar::eBarStates;
using Miss = cMissedShotPositions::eMissAmount;
using Force = cShootingManager::eForceResult;

class Shooting : public CourtTest
{
protected:
    static cShootingManager& Section() { return *Hub().m_ShootingManager; }
    static cShootingBar& Bar() { return *Section().m_ShootingBar; }
    static Vec3 Ball() { return Hub().m_BallManager->Object().Position(); }

    // Percent runs from -100 at the left end to 100 at the right, with 0 in the centre. On a bar
    // 400 wide, -50 gives 400 / 200 * -50 = -100, half way to the left end.
    static void PutArrowAt(float percent)
    {
        Bar().m_Arrow->SetAnchoredPosition({Bar().m_RedBar->LocalRect().Size().x / 200 * percent, 0});
    }

    // The side is forced before ReachShot plays up to the shot; the shooter's x then confirms that
    // it took effect.
    void ReachShotFrom(bool left)
    {
        using Lean = cPathManager::eForceDirection;
        Hub().m_PathManager->m_ForceDirection = left ? Lean::FORCE_LEFT : Lean::FORCE_RIGHT;
        ReachShot();
        EXPECT_EQ(Hub().m_ObstaclesManager->m_CurrentPlayer->m_Parent->Position().x < 0, left);
    }
};

// The same shots on a smooth screen, the usual one, and one that stutters. The parameter lists the frame rates.
class ShotsAtAnyPace : public Shooting, public testing::WithParamInterface<std::vector<int>>
{
protected:
    struct Flight
    {
        bool wentIn = false;
        Vec3 releaseVelocity; // one frame after gravity took over
    };

    // Picks a new frame rate at each observation and tests the stretch of flight since the one
    // before, so a ball that passes the net within one long frame is still seen. Once set, wentIn
    // stays set.
    Flight TakeShot()
    {
        m_Player->Wait(0.2f);
        m_Player->TapScreen();

        Flight flight;
        const RigidBody& body = *Hub().m_BallManager->m_RigidBody;
        Vec3 before = Ball();
        bool loose = false;
        m_Player->WaitUntil("the shot to end", [&](const Observation& seen) {
            Application::SetTargetFrameRate(RandomChoice(GetParam()));
            // Carries the old position out and the present one in, so consecutive stretches join
            // without a hole.
            flight.wentIn |= CrossesTheNet(std::exchange(before, Ball()), Ball());
            if (body.UsesGravity() && !std::exchange(loose, true))
                flight.releaseVelocity = body.Velocity();
            return seen.shooting == "NONE";
        });
        // Goes back to a fixed rate, as the same test may continue with another shot.
        Application::SetTargetFrameRate(30);
        return flight;
    }

    // Only a fall through the net's height counts. The crossing point is interpolated: from y = 3
    // to y = 2 past a net at 2.4 it lies (3 - 2.4) / 1 = 0.6 of the way, and must be within 0.45
    // of the net. The height checks come first and keep the divisor above zero.
    static bool CrossesTheNet(Vec3 from, Vec3 to)
    {
        const Vec3 net = Section().m_HoopPosition->Position() - Vec3(0, 0.6f, 0);
        return from.y > net.y && to.y <= net.y &&
               glm::distance(Lerp(from, to, (from.y - net.y) / (from.y - to.y)), net) < 0.45f;
    }
};

INSTANTIATE_TEST_SUITE_P(Shooting, ShotsAtAnyPace,
                         testing::Values(std::vector{60}, std::vector{30}, std::vector{60, 41, 23, 13, 7}));
} // namespace

TEST_F(Shooting, TheArrowSwingsFromTheLeftEndAndATapIsJudgedWhereItWasLastSeen)
{
    ReachShot();
    EXPECT_FLOAT_EQ(Look().arrow, 100);
    // The reading is 100 although x is negative, so the side needs its own check.
    EXPECT_LT(Bar().m_Arrow->AnchoredPosition().x, 0);

    Step(10);
    const float seen = Look().arrow;
    // The swing follows a cosine: the reading falls from 100 to 0 when speed times time comes to
    // 0.5.
    EXPECT_NEAR(seen, 100 * std::cos(Pi * Bar().m_fArrowSpeed * 10 * FrameTime), 0.1f);
    m_Player->TapScreen();
    Step(5);
    m_Player->TapScreen(); // there is only one attempt
    // Must equal the value read before the first tap, so the frame that handles the tap may not
    // move the arrow on.
    EXPECT_EQ(Look().arrow, seen);
}

TEST_F(Shooting, BandsAreMeasuredFromTheCentreAndTheirEdgesLieOutside)
{
    ReachShot();
    Bar().m_fGoldBarPercentage = 12.5f;
    Bar().m_fGreenBarPercentage = 25;

    const std::pair<float, Band> stops[] = {{0, Band::BAR_GOLD},      {-12.4f, Band::BAR_GOLD},
                                            {12.5f, Band::BAR_GREEN}, {-24.9f, Band::BAR_GREEN},
                                            {-25, Band::BAR_RED},     {100, Band::BAR_RED}};
    for (const auto& [percent, band] : stops)
    {
        PutArrowAt(percent);
        EXPECT_EQ(Bar().StopArrow(), band) << percent;
    }

    // With green ending at 25, the limits 50 and 75 cut the red part, 25 to 100, into equal
    // thirds. The amount goes by where the arrow is now, without another StopArrow.
    const std::pair<float, Miss> misses[] = {
        {49, Miss::SMALL}, {-50, Miss::MEDIUM}, {74, Miss::MEDIUM}, {75, Miss::LARGE}};
    for (const auto& [percent, miss] : misses)
    {
        PutArrowAt(percent);
        EXPECT_EQ(Bar().GetMissedAmount(), miss) << percent;
    }
}

TEST_F(Shooting, AGoldShotFillsKeysToThreeButAlwaysGivesOne)
{
    // The figures fit one rule: if held plus reward is above 3, the grant is 3 - held but at least
    // 1; otherwise it is the reward itself. So 2 held and 2 offered give 1, 3 and 0 stay within
    // the limit and give 0, and 4 and 0 give 1. In the last case the sum would overflow 32 bits.
    const struct
    {
        int held, reward, granted;
    } cases[] = {{0, 1, 1}, {2, 2, 1}, {0, 5, 3}, {3, 1, 1}, {7, 3, 1}, {3, 0, 0}, {4, 0, 1}, {1, INT32_MAX, 2}};
    ReachShot();
    cQorStoreManager& store = *Hub().m_StoreManager();
    for (const auto& c : cases)
    {
        Publish(fmt::format("<tokenRewardGoldBand>{}</tokenRewardGoldBand>", c.reward));
        // Emptying the balance first makes it exactly c.held, whatever the previous case left.
        store.TakeItem(QorStore::KEYS_CURRENCY_ITEM_ID, Look().keys, "Test");
        store.GiveItemForFree(QorStore::KEYS_CURRENCY_ITEM_ID, c.held, "Test", true);
        PutArrowAt(0);
        Bar().StopArrow();
        m_Player->Wait(2.5f);
        EXPECT_EQ(Look().keys - c.held, c.granted) << c.held << " held, reward " << c.reward;
    }
}

TEST_P(ShotsAtAnyPace, EveryThreePointerDropsThroughTheNetAndScoresOnce)
{
    Section().m_ForceResult = Force::RESULT_GOLD;
    for (int clip = 0; clip < 5; ++clip)
    {
        Section().m_Force3PointerAnim = static_cast<cShootingManager::eForce3PointerAnim>(clip);
        ReachShotFrom(clip % 2);
        EXPECT_TRUE(TakeShot().wentIn) << clip;
        // Expected to be 3 after each clip, not a growing total, so a basket scored twice in one
        // shot would show.
        EXPECT_EQ(Stat(RunStat::BASKET_POINTS), 3) << clip;
    }
}

TEST_P(ShotsAtAnyPace, EveryTeamMoveDropsThroughTheNetAndScoresOnce)
{
    using Move = cShootingManager::eForceAnim;
    Section().m_ForceResult = Force::RESULT_GREEN;
    const auto positions = Section().m_TeamPositions->GetComponentsInChildren<cShootingPosition>();
    for (std::size_t i = 0; i < positions.size(); ++i)
        for (const Move move : {Move::FORCE_ANIM, Move::FORCE_ALT_ANIM})
        {
            SCOPED_TRACE(move == Move::FORCE_ANIM ? positions[i]->m_Anim : positions[i]->m_AltAnim);
            // Positions are forced by index, so the enum's values have to follow the order in
            // which the children are returned.
            Section().m_ForceSpawnPos = static_cast<cShootingManager::eForceSpawnPos>(i);
            Section().m_ForceAnim = move;
            ReachShotFrom(positions[i]->m_AvailableFrom == cShootingPosition::eAvailableFrom::LEFT);
            EXPECT_TRUE(TakeShot().wentIn);
            EXPECT_EQ(Stat(RunStat::BASKET_POINTS), 2);
        }
}

TEST_P(ShotsAtAnyPace, AForcedMissMissesAndEndsOnTheFloor)
{
    Section().m_ForceResult = Force::RESULT_FAIL;
    for (int attempt = 0; attempt < 6; ++attempt)
    {
        ReachShotFrom(attempt % 2);
        // Stopped first and then moved by hand, so the swing does not carry the arrow off. With a
        // green edge at 25 the attempts would stand at 32.5, 44.5, 56.5, 68.5, 80.5 and 92.5.
        Bar().StopArrow();
        PutArrowAt(std::lerp(Bar().m_fGreenBarPercentage, 100.0f, 0.1f + 0.16f * static_cast<float>(attempt)));
        const Flight flight = TakeShot();
        EXPECT_FALSE(flight.wentIn) << attempt;
        if (Bar().GetMissedAmount() == Miss::LARGE)
        {
            EXPECT_GT(flight.releaseVelocity.z, 4) << "an air ball keeps its pace";
        }
        EXPECT_EQ(Look().run, "GAME_OVER_DELAY");
        EXPECT_EQ(Hub().m_RunManager->GetFailedState(), cRunManager::eFailState::FAIL_SHOOTING);
        m_Player->Wait(8);
        // Accepts heights from 0 to 0.6.
        EXPECT_NEAR(Ball().y, 0.3f, 0.3f) << attempt;
    }
}
