/*
 * Runs small scenes a frame at a time and compares the order of the hooks called with an exact
 * list. A probe appends its object's name and the hook to a trace that the fixture owns, then runs
 * the action a test stored for that hook, so objects can be destroyed, disabled or loaded in
 * mid-frame. Taking the trace empties it, so an expectation covers the calls since the last take.
 */
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
using Trace = std::vector<std::string>;

// Writes down each of its hooks as "name.Hook", and then does what the test asks for that hook.
class Probe : public Component
{
public:
    explicit Probe(Trace& trace) : m_Trace(trace) { Answer("Hear", &Probe::Hear); }

    std::map<std::string, std::function<void()>> m_Then;

    void Note(const std::string& hook)
    {
        // Noted before the action runs, so the hooks that the action sets off stand after this one
        // in the trace.
        m_Trace.push_back(Object().m_Name + "." + hook);
        if (m_Then.contains(hook))
            m_Then[hook]();
    }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void Hear(const std::string& text) { Note("Hear " + text); }

    Trace& m_Trace;
};

class LifeCycle : public EngineTest
{
protected:
    // The trace is a member of this class and is gone before the base's members are. Ending the
    // engine here lets the last OnDisable and OnDestroy be noted while the trace still exists.
    ~LifeCycle() override { m_Engine.reset(); }

    Probe& Add(std::string name) { return Scene::AddObject(std::move(name)).AddComponent<Probe>(m_Trace); }
    Trace Take() { return std::exchange(m_Trace, {}); }

    Trace m_Trace;
};

Routine Inner(Probe& probe)
{
    probe.Note("inner");
    co_await WaitSeconds(0.05f);
    throw std::runtime_error("out of bounds");
}

// Runs up to its first co_await inside StartRoutine. The last note is not reached, because the
// exception from Inner passes through the co_await and ends this routine too.
Routine Outer(Probe& probe)
{
    probe.Note("begin");
    co_await NextFrame();
    co_await Inner(probe);
    probe.Note("never");
}
} // namespace

TEST_F(LifeCycle, ASceneIsBuiltWholeThenWokenThenStartedInItsOrder)
{
    Scene::Register("Court", [&] {
        Add("a");
        GameObject& hidden = Add("hidden").Object();
        // Inactive before the building ends, so not even Awake is called. The disabled component
        // below does get its Awake, but no OnEnable or Start.
        hidden.SetActive(false);
        Add("off").SetEnabled(false);
        Add("b");
        m_Trace.push_back("built");
    });
    m_Engine->LoadScene("Court");
    EXPECT_THAT(Take(), ElementsAre("built", "a.Awake", "a.OnEnable", "off.Awake", "b.Awake", "b.OnEnable", "a.Start",
                                    "b.Start"));

    // The second root is "hidden". Its Update then falls between those of a and b, by its place in
    // the scene and not by when it woke.
    Scene::Roots()[1]->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("hidden.Awake", "hidden.OnEnable", "hidden.Start", "a.Update", "hidden.Update",
                                    "b.Update", "a.LateUpdate", "hidden.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifeCycle, ALoadWaitsForTheFramesEndAndSparesKeptObjects)
{
    Scene::Register("Next", [&] { Add("new"); });
    Scene::KeepAcrossLoads(Add("kept").Object());
    // The load is asked for in mid-frame, yet both objects still get their LateUpdate. After that
    // "new" is woken and started within the same Step, but gets no Update in it.
    Add("old").m_Then["Update"] = [] { Scene::Load("Next"); };
    Take();
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("kept.Start", "old.Start", "kept.Update", "old.Update", "kept.LateUpdate", "old.LateUpdate",
                            "old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable", "new.Start"));

    m_Engine->Quit();
    EXPECT_THAT(Take(), ElementsAre("kept.Pause", "new.Pause", "kept.Quit", "new.Quit", "new.OnDisable",
                                    "new.OnDestroy", "kept.OnDisable", "kept.OnDestroy"));
}

TEST_F(LifeCycle, HandlesReadAsNullOnceTheirTargetIsDestroyed)
{
    const Ref<GameObject> parent = Scene::AddObject("parent");
    const Ref<GameObject> child = parent->AddChild("child");
    const Ref<Probe> probe = child->AddComponent<Probe>(m_Trace);

    Destroy(parent);
    EXPECT_TRUE(parent && child && probe) << "until the frame's end";
    Step();
    EXPECT_FALSE(parent || child || probe);
    EXPECT_THROW(probe->IsEnabled(), std::logic_error);
}

TEST_F(LifeCycle, ComponentsMayComeAndGoWhileTheFrameWalksThem)
{
    Probe &a = Add("a"), &b = Add("b"), &c = Add("c");
    Add("d");
    Step();
    // By now a has had its Update and c has not. So a loses just its LateUpdate, c loses both, and
    // b, destroyed inside its own hook, loses its LateUpdate. The new e comes too late for this
    // Update but gets the LateUpdate.
    b.m_Then["Update"] = [&] {
        a.SetEnabled(false);
        DestroyImmediate(&c.Object());
        DestroyImmediate(&b);
        Add("e");
    };
    Take();
    Step();
    std::erase_if(m_Trace, [](const std::string& call) { return !call.ends_with("Update"); });
    EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update", "d.Update", "d.LateUpdate", "e.LateUpdate"));
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithTheObjectsNameAndTheFrameGoesOn)
{
    Add("Ball").m_Then["Update"] = [] { Ref<GameObject>()->SetActive(true); };
    Add("Hoop");
    Step();
    EXPECT_THAT(m_Log.Errors(), ElementsAre(HasSubstr("Ball")));
    EXPECT_THAT(m_Trace, testing::Contains("Hoop.Update"));
}

TEST_F(LifeCycle, RoutinesStepOnceAFrameAndEndWithTheirOwner)
{
    Probe &lasting = Add("lasting"), &brief = Add("brief");
    // Disabling the component does not stop its routine, whereas deactivating the object, as is
    // done to brief below, ends it.
    lasting.SetEnabled(false);
    Take();
    lasting.StartRoutine(Outer(lasting));
    brief.StartRoutine(Outer(brief));
    brief.Object().SetActive(false);
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("lasting.begin", "brief.begin", "brief.OnDisable", "lasting.inner"));
    EXPECT_THAT(m_Log.Errors(), ElementsAre());

    Step(3);
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_THAT(m_Log.Errors(), ElementsAre("lasting: out of bounds"));
}

TEST_F(LifeCycle, AMessageFindsItsObjectAndMethodByNameInTheNextFrame)
{
    Add("Phone").SetEnabled(false);
    Take();
    Scene::PostMessage("Phone", "Hear", "1");
    Scene::PostMessage("Phone", "Unknown", "2");
    EXPECT_THAT(m_Trace, ElementsAre());
    Step();
    EXPECT_THAT(m_Trace, ElementsAre("Phone.Hear 1"));
    EXPECT_EQ(m_Log.Count("Unknown"), 1);
}

TEST(Event, MayGainAndLoseHandlersWhileItIsRaised)
{
    Event<int> event;
    Trace trace;
    Trackable first, removed, added;
    auto destroyed = std::make_unique<Trackable>();
    const auto note = [&](std::string name) {
        return [&trace, name](int n) { trace.push_back(name + std::to_string(n)); };
    };
    event.Subscribe(&first, [&](int) {
        // The handler goes on using its captures after dropping itself, so the event has to keep a
        // running handler alive until it returns. The two handlers not yet reached are skipped in
        // this same raise, while the one added waits for the next: "added2", but no "added1".
        event.Unsubscribe(&first);
        event.Unsubscribe(&removed);
        destroyed.reset();
        event.Subscribe(&added, note("added"));
        trace.push_back("first");
    });
    event.Subscribe(&removed, note("removed"));
    event.Subscribe(destroyed.get(), note("destroyed"));

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(trace, ElementsAre("first", "added2"));
}

TEST_F(LifeCycle, SpaceIsLeftHandedAndAnglesReadBackAsTheyWereSet)
{
    const auto distance = [](Vec3 a, Vec3 b) { return glm::length(a - b); };
    GameObject& root = Scene::AddObject("root", {1, 0, 0});
    GameObject& nose = root.AddChild("nose", {0, 0, 1});
    root.SetLocalEuler({0, 90, 0});
    EXPECT_LT(distance(nose.Position(), {2, 0, 0}), 1e-5f) << "yaw turns to the right";
    root.SetLocalEuler({90, 0, 0});
    EXPECT_LT(distance(nose.Position(), {1, -1, 0}), 1e-5f) << "pitch turns downwards";

    root.SetLocalEuler({-90, 190, 0}); // gimbal lock
    // At a pitch of -90, yaw and roll turn about the same axis, so the rotation alone cannot tell
    // 190 and 0 from other pairs with the same effect.
    EXPECT_EQ(root.Euler(), Vec3(-90, 190, 0));
    for (const Vec3& angles : {Vec3(270, 190, 0), Vec3(30, 200, 100), Vec3(300, 10, 350)})
        EXPECT_LT(distance(ToEuler(FromEuler(angles)), angles), 0.05f);

    const Vec3 before = nose.Position();
    nose.SetParent(nullptr, true);
    EXPECT_LT(distance(nose.Position(), before), 1e-5f);
}
