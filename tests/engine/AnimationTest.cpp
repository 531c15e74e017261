/*
 * Tests clip playback, the state machine and curves on a tiny figure whose limb lies two levels
 * below the root. Clips either move the limb, so that its x tells how far playback has come, or
 * send Beat events, which a listener on the root writes down in order. Steps of chosen length
 * stand in for slow frames.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
// Records the numbers it is sent, then runs m_Then, which lets a test act from inside an event.
struct Listener : Component
{
    Listener() { Answer("Beat", &Listener::Beat); }
    void Beat(int number)
    {
        m_Beats.push_back(number);
        if (m_Then)
            m_Then();
    }

    std::vector<int> m_Beats;
    std::function<void()> m_Then;
};

// Sends a Beat at each update of its state, so the listener's list shows whether that state was
// ever updated.
struct RestHook : StateHook
{
    void OnStateUpdate(Animator& animator) override { animator.Object().Send({.method = "Beat"}); }
};

// Linear easing makes the expected x plain arithmetic.
Clip Slide(std::string name, float length, float from, float to)
{
    return Clip(std::move(name), length).Animate("limb", Channels::Position, {{0, from}, {length, to, Ease::Linear}});
}

class Animation : public EngineTest
{
protected:
    // Members are initialised in this order, and the later ones need m_Root to exist.
    GameObject& m_Root = Scene::AddObject("figure");
    GameObject& m_Limb = m_Root.AddChild("body").AddChild("limb");
    Listener& m_Listener = m_Root.AddComponent<Listener>();
    ClipPlayer& m_Clips = m_Root.AddComponent<ClipPlayer>();
};
} // namespace

TEST_F(Animation, ALongFrameSendsEveryEventThatItPassesOnceAndInOrder)
{
    // The events are added out of order on purpose. In a third of a second the loop passes 0, 0.1,
    // 0.125, 0.225 and 0.25, which gives 1, 2, 1, 2, 1; the next would be at 0.35.
    m_Clips.Add(Clip("Dribble", 0.125f).At(0.1f, "Beat", 2).At(0, "Beat", 1).Looping());
    m_Clips.Add(Clip("Shoot", 0.2f).At(0.2f, "Beat", 4).At(0.1f, "Beat", 3));

    m_Clips.Play("Dribble");
    m_Engine->Step(5); // capped at a third of a second
    EXPECT_THAT(std::exchange(m_Listener.m_Beats, {}), ElementsAre(1, 2, 1, 2, 1));

    m_Clips.Play("Shoot");
    // This step outlasts the clip. The event at its very end must still be sent, and the ten steps
    // after it must not send it again.
    m_Engine->Step(5);
    Step(10);
    EXPECT_THAT(m_Listener.m_Beats, ElementsAre(3, 4));
    EXPECT_FALSE(m_Clips.IsPlaying());
}

TEST_F(Animation, AnEventThatStartsAnotherClipSilencesTheRestOfItsOwn)
{
    m_Clips.Add(Clip("Grab", 0.2f).At(0.01f, "Beat", 1).At(0.02f, "Beat", 2).Looping())
        .Add(Clip("Run", 1).At(0, "Beat", 3));
    // Run's own event calls this too; the condition keeps it from starting Run over.
    m_Listener.m_Then = [&] {
        if (m_Clips.IsPlaying("Grab"))
            m_Clips.Play("Run");
    };
    m_Clips.Play("Grab");
    // The frame is long enough to pass both events of Grab, yet 2 must not arrive once 1 has
    // started Run.
    m_Engine->Step(0.3f);
    Step();
    EXPECT_THAT(m_Listener.m_Beats, ElementsAre(1, 3));
}

TEST_F(Animation, ClipsQueueCrossFadePauseAndHoldTheirLastPose)
{
    m_Clips.Add(Slide("Out", 0.5f, 0, 10)).Add(Slide("Far", 1, 20, 20));
    m_Clips.Play("Out");
    m_Clips.PlayQueued("Far", 0.5f);
    m_Engine->Step(0.25f);
    EXPECT_FLOAT_EQ(m_Limb.LocalPosition().x, 5);

    // Thirty steps while disabled must not advance the clip: the next 0.25 seconds bring it from 5
    // to exactly 10.
    m_Clips.SetEnabled(false);
    Step(30);
    m_Clips.SetEnabled(true);
    m_Engine->Step(0.25f);
    EXPECT_FLOAT_EQ(m_Limb.LocalPosition().x, 10);
    // Half of the 0.5 second fade from 10 to 20 gives 15.
    m_Engine->Step(0.25f);
    EXPECT_FLOAT_EQ(m_Limb.LocalPosition().x, 15) << "half-way through the fade";
    Wait(2);
    EXPECT_FLOAT_EQ(m_Limb.LocalPosition().x, 20);
}

TEST_F(Animation, ALaterTriggerCancelsAnEarlierOneAndIsTakenBeforeTheHooksRun)
{
    Animator& animator = m_Root.AddComponent<Animator>();
    animator.AddState("Off").Hook<RestHook>();
    animator.AddState("In", Slide("In", 0.5f, 0, 1)).On("In").Then("On");
    animator.AddState("On");
    animator.AddState("Out", Slide("Out", 0.1f, 1, 0)).On("Out").Then("Off");
    animator.AddLayer();
    animator.AddState("Quiet");
    animator.AddState("Message", Clip("Message", 5)).On("Message");

    // In comes last and cancels Out, but Message, which belongs to the other layer, survives. No
    // Beat may be heard, so Off must be left before its hook gets an update.
    for (const char* trigger : {"Message", "Out", "In"})
        animator.SetTrigger(trigger);
    Wait(1);
    EXPECT_TRUE(animator.IsInState("On") && animator.IsInState("Message"));
    EXPECT_THAT(m_Listener.m_Beats, ElementsAre());

    animator.SetTrigger("Out");
    Wait(0.3f);
    EXPECT_TRUE(animator.IsInState("Off"));
    EXPECT_FALSE(m_Listener.m_Beats.empty());
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting)
{
    // The steep rise followed by a nearly flat stretch is where a smooth curve tends to swing
    // above its keys.
    const Curve curve{{0, 0.0f}, {0.1f, 9.0f}, {2, 10.0f}, {3, 10.0f}};
    EXPECT_EQ(curve.Evaluate(0.1f), 9);
    // Starts before the first key and ends after the last, so the ends must hold their values too.
    // Each value is compared with the one before, so the curve may never fall.
    for (float time = -1, previous = 0; time < 4; time += 0.01f)
    {
        const float value = curve.Evaluate(time);
        EXPECT_TRUE(value >= previous - 1e-5f && value <= 10.00001f) << "at " << time;
        previous = value;
    }
}
