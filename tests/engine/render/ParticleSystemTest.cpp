/*
 * Checks by particle counts that playing and pausing a particle system reach the one on its child
 * object, and that the parent plays on until both are empty.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/scene/Scene.h"
#include "support/Fixtures.h"

namespace
{
class ParticleSystemTest : public EngineTest
{
protected:
    ParticleSystem& m_Stream =
        Scene::AddObject("Stream").AddComponent<ParticleSystem>(Emitter{.rate = 30, .lifetime{0.5f}}, nullptr);
    ParticleSystem& m_Burst =
        m_Stream.Object().AddChild("Burst").AddComponent<ParticleSystem>(Emitter{.burst = 7, .lifetime{2}}, nullptr);
};
} // namespace

TEST_F(ParticleSystemTest, PlaysUntilTheLastParticleBelowItHasGone)
{
    m_Stream.Play();
    Wait(0.8f);
    // At 30 a second, each living 0.5 s, the count levels off at 15.
    EXPECT_NEAR(m_Stream.ParticleCount(), 15, 1);
    Wait(0.9f);
    EXPECT_EQ(m_Stream.ParticleCount(), 0u);
    EXPECT_EQ(m_Burst.ParticleCount(), 7u);
    // At 1.7 s only the child's burst, which lives 2 s, keeps the stream playing.
    EXPECT_TRUE(m_Stream.IsPlaying());
    Wait(0.5f);
    EXPECT_FALSE(m_Stream.IsPlaying());
}

TEST_F(ParticleSystemTest, APauseHoldsTheParticlesAndPlayResumesWithoutANewBurst)
{
    m_Stream.Play();
    Step(3);
    m_Stream.Pause();
    // This outlasts both lifetimes, so particles that aged while paused would be gone.
    Wait(5);
    m_Stream.Play();
    Step(3);
    EXPECT_EQ(m_Burst.ParticleCount(), 7u);
    Wait(2);
    EXPECT_EQ(m_Burst.ParticleCount(), 0u);
}
