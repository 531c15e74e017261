/*
 * Drops, throws and carries one ball and checks where it ends up and how often it enters a
 * trigger. The fixture makes the ball anew for each test, and its subscription counts the entries
 * in m_Entries. Each test adds its own boxes before it lets time pass.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Scene.h"
#include "support/Fixtures.h"

namespace
{
constexpr float Radius = 0.3f;

class Physics : public EngineTest
{
protected:
    Physics()
    {
        const Scene::BuildScope building;
        m_Ball = Scene::AddObject("Ball", {0, 4, 0}).AddComponent<RigidBody>();
        m_Ball->m_Radius = Radius;
        m_Ball->OnTriggerEnter.Subscribe(m_Ball, [this](Collider&) { ++m_Entries; });
    }

    static BoxCollider& AddBox(Vec3 centre, Vec3 size, bool trigger = false)
    {
        auto& box = Scene::AddObject("Box", centre).AddComponent<BoxCollider>();
        box.m_Size = size;
        box.m_IsTrigger = trigger;
        return box;
    }

    Vec3 BallPosition() const { return m_Ball->Object().Position(); }

    Ref<RigidBody> m_Ball;
    int m_Entries = 0;
};
} // namespace

TEST_F(Physics, ALooseBallBouncesLowerEachTimeAndComesToRestOnTheFloor)
{
    AddBox({0, -1, 0}, {50, 2, 50});
    // Its top lies at -1 + 1.05 = 0.05 and the floor's at 0, so a ball touches it only while its
    // centre is below 0.35, a moment around a bounce.
    AddBox({0, -1, 0}, {50, 2.1f, 50}, true);
    Wait(1);
    ASSERT_EQ(BallPosition(), Vec3(0, 4, 0)) << "it hangs until gravity is on";

    m_Ball->SetUseGravity(true);
    Wait(0.8f);
    EXPECT_EQ(m_Entries, 1) << "a bounce is noticed, though it lies between two frames";

    float highest = 0;
    for (int frame = 0; frame < 30; ++frame, Step())
        highest = std::max(highest, BallPosition().y);
    EXPECT_GT(highest, 1.2f);
    EXPECT_LT(highest, 2.5f);

    Wait(8);
    EXPECT_NEAR(BallPosition().y, Radius, 0.05f);
}

TEST_F(Physics, AThinBoardStopsAFastBallOnlyWhileItsColliderIsEnabled)
{
    BoxCollider& board = AddBox({0, 4, 2}, {6, 6, 0.1f});
    m_Ball->SetUseGravity(true);
    for (const bool enabled : {true, false, true})
    {
        board.SetEnabled(enabled);
        m_Ball->Object().SetPosition({0, 4, 0});
        m_Ball->SetVelocity({0, 0, 15});
        // At speed 15 this one step must carry a free ball past z = 2, right through a board 0.1
        // thick.
        m_Engine->Step(Time::LongestFrame);
        EXPECT_EQ(BallPosition().z < 2, enabled);
    }
}

TEST_F(Physics, ACarriedBallEntersATriggerOnceForEachVisit)
{
    AddBox({0, -1, 0}, {50, 2, 50}, true);
    // The ball touches the trigger below a height of 0.3: it enters at 0.2, stays through 0.1 and
    // 0.2, leaves at 1.0 and enters again at 0.25.
    for (const float height : {1.0f, 0.2f, 0.1f, 0.2f, 1.0f, 0.25f, 0.35f})
    {
        m_Ball->Object().SetPosition({0, height, 0});
        Step();
    }
    EXPECT_EQ(m_Entries, 2);
}
