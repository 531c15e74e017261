/*
 * Plays real shots in the running game and follows the ball frame by frame. Shoot moves on to the
 * next level, passes to its end, shoots and steps until the shooting state returns to NONE,
 * recording a Flight; the tests force a position or clip beforehand and judge that record. Whether
 * the ball is held is read from its gravity, which is off until the release.
 */
#include "content/figures/BallModel.h"
#include "content/shooting/Hoop.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/cMasterManager.h"
#include "run/court/cBallManager.h"
#include "run/court/cCameraManager.h"
#include "run/shooting/cShootingManager.h"
#include "support/GameTest.h"

namespace
{
using Manager = cShootingManager;

// Real shots on the narrowest screen; a wider one only shows more.
class ShootingSet : public GameTest
{
protected:
    struct Flight
    {
        bool droppedThroughRim = false;
        int framesOutOfView = 0; // of the ball or the rim, until the ball is let loose
        // The ball's place in the last frame before gravity took over, that is, where the hand let
        // go.
        Vec3 lastHeld;
    };

    void SetUp() override
    {
        m_ScreenSize = {450, 1050};
        LaunchToTitle().StartRun();
        m_Player->PlayLevel(); // the tutorial
    }

    Flight Shoot(Player::Shooting kind)
    {
        m_Player->NextLevel();
        m_Player->PassToTheEnd();
        m_Player->Shoot(kind);

        Flight flight;
        const cBallManager& ball = *Hub().m_BallManager;
        // The ball is read before and after each step, because a fast ball can be above the net in
        // one frame and below it in the next without ever being seen inside.
        while (Hub().m_ShootingManager->GetShootingState() != Manager::eShootingState::NONE)
        {
            const Vec3 before = ball.Object().Position();
            m_Player->Step();
            const Vec3 now = ball.Object().Position();
            flight.droppedThroughRim |= CrossesInsideNet(before, now);
            if (!ball.m_RigidBody->UsesGravity())
                flight.lastHeld = now;
            flight.framesOutOfView += !ball.m_RigidBody->UsesGravity() && !(IsInView(now) && IsInView(Hoop::Centre));
        }
        return flight;
    }

    static bool CrossesInsideNet(Vec3 from, Vec3 to)
    {
        // The crossing is tested on a level plane half a unit below the rim's centre, so a ball
        // that only rolls over the rim does not count.
        const Vec3 throat = Hoop::Centre - Vec3(0, 0.5f, 0);
        // The first two conditions demand a downward crossing and keep the divisor above 0. The
        // point of crossing is then interpolated: falling from 3 to 2 through a plane at 2.5 gives
        // (3 - 2.5) / (3 - 2) = 0.5, half-way, and there the centre must be within one ball radius
        // of the axis.
        return from.y > throat.y && to.y <= throat.y &&
               distance(Lerp(from, to, (from.y - throat.y) / (from.y - to.y)), throat) < BallRadius;
    }

    bool IsInView(Vec3 point) const
    {
        // Tests a point, so a ball whose centre is in view passes even if its edge is cut off.
        return Rect{{}, m_ScreenSize}.Contains(Hub().m_CameraManager->m_ShootingCamera->WorldToScreen(point));
    }
};

TEST_F(ShootingSet, EveryDunkPutsTheBallThroughTheNetInFullView)
{
    for (int position = 0; position < 6; ++position)
        for (const auto move : {Manager::eForceAnim::FORCE_ANIM, Manager::eForceAnim::FORCE_ALT_ANIM})
        {
            // Both choices are made before Shoot, which starts the next level; six positions with
            // two moves each make 12 dunks.
            Hub().m_ShootingManager->m_ForceSpawnPos = Manager::eForceSpawnPos(position);
            Hub().m_ShootingManager->m_ForceAnim = move;
            const Flight flight = Shoot(Player::Shooting::Green);
            SCOPED_TRACE(fmt::format("position {}, move {}", position, int(move)));
            EXPECT_LT(distance(flight.lastHeld, Hoop::Centre), Hoop::Radius) << "the hand brings it to the rim";
            EXPECT_TRUE(flight.droppedThroughRim);
            EXPECT_EQ(flight.framesOutOfView, 0);
        }
}

TEST_F(ShootingSet, EveryThreePointerDropsThroughTheNetAndAMissDoesNot)
{
    for (int clip = 0; clip < 5; ++clip)
    {
        Hub().m_ShootingManager->m_Force3PointerAnim = Manager::eForce3PointerAnim(clip);
        const Flight flight = Shoot(Player::Shooting::Gold);
        EXPECT_TRUE(flight.droppedThroughRim) << "clip " << clip;
        EXPECT_EQ(flight.framesOutOfView, 0) << "clip " << clip;
    }
    // Without this shot, a test for the net that said yes to everything would go unnoticed.
    const Flight miss = Shoot(Player::Shooting::Miss);
    EXPECT_FALSE(miss.droppedThroughRim);
    EXPECT_EQ(miss.framesOutOfView, 0);
}
} // namespace
