/*
 * Drives components and routines through their life cycle and owns the objects. RunFrame walks one
 * sorted list per step, with routines stepped between Update and Animate, and EndFrame then
 * destroys what was doomed, loads a requested scene and frees the dead. Refresh decides whether a
 * component wakes, is enabled or is disabled; building, activation and destruction all go through
 * it. Hooks may re-enter nearly all of this, so flags are set before a hook is called, and dead
 * components and objects stay allocated until the frame's end.
 */
#include "engine/scene/World.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <cassert>

namespace
{
World* g_World;

template <class... Args>
void Call(Component& component, void (Component::*hook)(Args...), Args... args)
{
    Guard(component.Object().m_Name, [&] { (component.*hook)(args...); });
}
} // namespace

World::World()
{
    assert(!g_World);
    g_World = this;
}

World::~World()
{
    // Hooks run here and may call Get, so g_World is cleared last.
    DestroyRoots(true);
    m_Routines.clear();
    m_DeadComponents.clear();
    m_Objects.clear();
    g_World = nullptr;
}

World& World::Get()
{
    return *g_World;
}

// --- The frame ---

void World::RunFrame()
{
    RunStep(Component::InteractStep, &Component::Interact);
    RunStep(Component::UpdateStep, &Component::Update);
    StepRoutines();
    RunStep(Component::AnimateStep, &Component::Animate);
    RunStep(Component::LateUpdateStep, &Component::LateUpdate);
}

void World::RunStep(Component::Step step, void (Component::*hook)())
{
    // Done before every step, so a component created in Update gets its Start before Animate of
    // the same frame.
    StartNewComponents();
    StepList& list = m_Steps[step];
    // The cursor lives in the list and moves on before the call, so that Insert and Erase can
    // correct it while a hook runs.
    for (list.next = 0; list.next < list.components.size();)
        if (Component& component = *list.components[list.next++]; component.m_Started)
            Call(component, hook);
    list.next = 0;
}

void World::StartNewComponents()
{
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) // starting one may add more
    {
        // One that is no longer running is dropped here; SetRunning queues it again when it is
        // next enabled. One queued twice starts once, because m_Started is set before the call.
        Component* component = m_Unstarted[i];
        if (component && component->m_Running && !std::exchange(component->m_Started, true))
            Call(*component, &Component::Start);
    }
    m_Unstarted.clear();
}

void World::EndFrame()
{
    DestroyDoomed();
    if (!m_NextScene.empty())
        LoadNextScene();

    // StopRoutines only clears the owner, so ended and stopped routines are removed here, where
    // none is being stepped.
    m_Routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
    m_DeadComponents.clear();
    if (std::exchange(m_HasDeadObjects, false))
        m_Objects.remove_if([](const auto& object) { return !object->IsAlive(); });
}

void World::LoadNextScene()
{
    // The request is cleared before the build, so a scene that asks for another while it is built
    // gets it at the next frame's end.
    m_CurrentScene = std::exchange(m_NextScene, {});
    DestroyRoots(false);
    {
        // Awake and OnEnable run when this scope closes, with the whole scene in place; Start
        // follows below.
        const Scene::BuildScope building;
        m_Scenes.at(m_CurrentScene)();
    }
    StartNewComponents();
}

void World::Pause(bool paused)
{
    for (const Ref<Component>& component : AwakeComponents())
        if (component)
            Call(*component, &Component::OnApplicationPause, paused);
}

void World::Quit()
{
    for (const Ref<Component>& component : AwakeComponents())
        if (component)
            Call(*component, &Component::OnApplicationQuit);
    DestroyRoots(true);
}

// In order of creation, not of the tree. Refs are returned because one hook may destroy a
// component whose turn is still to come.
std::vector<Ref<Component>> World::AwakeComponents()
{
    std::vector<Component*> awake = Scene::FindAll<Component>();
    std::erase_if(awake, [](const Component* component) { return !component->m_Awake; });
    std::ranges::sort(awake, {}, &Component::m_Serial);
    return {awake.begin(), awake.end()};
}

// --- Building and waking ---

GameObject& World::CreateObject(std::string name, GameObject* parent)
{
    GameObject& object = *m_Objects.emplace_back(new GameObject(std::move(name))); // the constructor is private
    object.Attach(parent);
    // Under an inactive parent the new object is inactive too, so its components are not woken
    // until RefreshTree finds it active.
    if (parent)
    {
        object.m_Layer = parent->m_Layer;
        object.m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
    }
    return object;
}

void World::KeepAcrossLoads(GameObject& object)
{
    object.m_Persistent = true;
}

void World::Add(Component& component)
{
    const Scene::BuildScope building; // wakes it at once, unless it is part of a larger build
    component.m_Serial = m_NextSerial++;
    m_Unbuilt.push_back(&component);
}

void World::EndBuild()
{
    if (--m_BuildDepth > 0)
        return;
    // Emptied first, because an Awake that adds components runs a build of its own, which fills
    // and takes this list again. After an exception the half-built ones are thus forgotten as
    // well.
    const std::vector<Component*> built = std::exchange(m_Unbuilt, {});
    if (std::uncaught_exceptions() > 0)
        return; // half built, so never woken
    for (Component* component : built)
    {
        component->m_Built = true;
        Refresh(*component);
    }
}

void World::Refresh(Component& component)
{
    // Asked anew each time, since Awake or OnDisable may deactivate the object or destroy the
    // component.
    const auto isActive = [&] { return component.m_Object->m_ActiveInHierarchy && !component.m_Dying; };
    if (component.m_Built && isActive() && !std::exchange(component.m_Awake, true))
        Call(component, &Component::Awake);

    const bool running = component.m_Awake && component.m_Enabled && isActive();
    if (running != component.m_Running)
        SetRunning(component, running);
    // Disabling only the component leaves its routines running; an inactive object or a dying
    // component ends them.
    if (!isActive())
        StopRoutines(component);
}

void World::SetRunning(Component& component, bool running)
{
    // Set before the hook, so that an OnEnable which disables its own component is seen as a
    // change and gets its OnDisable.
    component.m_Running = running;
    for (int step = 0; step < Component::StepCount; ++step)
        if (!(component.m_UnusedSteps >> step & 1))
            running ? m_Steps[step].Insert(component) : m_Steps[step].Erase(component);
    if (running && !component.m_Started)
        m_Unstarted.emplace_back(component);
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::RefreshTree(GameObject& object)
{
    // Gathered first, because the hooks may rearrange the tree.
    const std::size_t first = m_Refreshing.size();
    object.ForEachInTree([this](GameObject& part) {
        // Needs parents to be visited before their children, as each part reads its parent's new
        // state.
        part.m_ActiveInHierarchy = part.m_ActiveSelf && (!part.m_Parent || part.m_Parent->m_ActiveInHierarchy);
        for (const auto& component : part.m_Components)
            m_Refreshing.push_back(component.get());
    });
    // By index, because a nested call may reallocate the stack. With five gathered here, a nested
    // call pushes from index 5 and shrinks back to 5, leaving these in place.
    for (std::size_t i = first, end = m_Refreshing.size(); i < end; ++i)
        Refresh(*m_Refreshing[i]);
    m_Refreshing.resize(first);
}

void World::DropFromStep(Component& component, Component::Step step)
{
    // The bit stops SetRunning from inserting it again: step 2 sets bit value 4, and 4 >> 2 & 1 is
    // 1.
    component.m_UnusedSteps |= 1 << step;
    m_Steps[step].Erase(component);
}

void World::StepList::Insert(Component& component)
{
    const auto place = std::ranges::lower_bound(components, component.m_Serial, {}, &Component::m_Serial);
    // With next at 3, an insertion at 1 makes it 4, so nobody is called twice; one at 3 leaves it,
    // and the newcomer is still reached in this walk.
    next += std::size_t(place - components.begin()) < next;
    components.insert(place, &component);
}

void World::StepList::Erase(Component& component)
{
    const auto place = std::ranges::lower_bound(components, component.m_Serial, {}, &Component::m_Serial);
    if (place == components.end() || *place != &component)
        return;
    // A component at 2 that removes itself while next is 3 brings it back to 2, where its
    // successor now stands.
    next -= std::size_t(place - components.begin()) < next;
    components.erase(place);
}

// --- Destruction ---

void World::Retire(Component& component)
{
    if (std::exchange(component.m_Dying, true))
        return;
    // With m_Dying set, this disables a running component and stops its routines before OnDestroy.
    Refresh(component);
    if (component.m_Awake)
        Call(component, &Component::OnDestroy);
    component.EndLifetime();
}

void World::Destroy(Component& component)
{
    Retire(component);
    auto& siblings = component.m_Object->m_Components;
    // Looked up only after the hooks, which may have changed the list or already destroyed this
    // component.
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    if (owner == siblings.end())
        return;
    m_DeadComponents.push_back(std::move(*owner));
    siblings.erase(owner);
}

void World::Destroy(GameObject& object)
{
    if (std::exchange(object.m_Dying, true))
        return;
    object.SetActive(false); // every OnDisable comes before any OnDestroy, and may still move children out
    for (Component* component : object.GetComponentsInChildren<Component>())
        Retire(*component);
    std::erase(object.Siblings(), &object);
    object.ForEachInTree([this](GameObject& part) { Bury(part); });
}

void World::Bury(GameObject& object)
{
    object.m_Dying = true;
    object.EndLifetime();
    m_HasDeadObjects = true;
}

void World::DestroyDoomed()
{
    // Hooks may doom more, so each list is swapped out before it is walked and the loop goes on
    // until both stay empty.
    while (!m_DoomedComponents.empty() || !m_DoomedObjects.empty())
    {
        for (const Ref<Component>& component : std::exchange(m_DoomedComponents, {}))
            DestroyImmediate(component.Get());
        for (const Ref<GameObject>& object : std::exchange(m_DoomedObjects, {}))
            DestroyImmediate(object.Get());
    }
}

// Last built first, so that what an object relies on outlives it.
void World::DestroyRoots(bool persistentToo)
{
    const auto isKept = [](GameObject& root) {
        bool kept = false;
        root.ForEachInTree([&](const GameObject& part) { kept |= part.m_Persistent; });
        return kept;
    };
    // A copy, because Destroy changes m_Roots, and of Refs, because destroying one root may
    // destroy another.
    const std::vector<Ref<GameObject>> roots(m_Roots.rbegin(), m_Roots.rend());
    for (const Ref<GameObject>& root : roots)
        if (root && (persistentToo || !isKept(*root)))
            Destroy(*root);
}

// --- Routines ---

void World::StartRoutine(Component& owner, Routine routine)
{
    if (!owner.m_Object->m_ActiveInHierarchy || owner.m_Dying)
        return Log::Warning("{}: an inactive object cannot start a routine", owner.m_Object->m_Name);
    // The first step runs at once with no time passed; startFrame keeps StepRoutines from stepping
    // it again in the same frame.
    m_Routines.push_back({&owner, std::move(routine), Time::FrameCount()});
    StepRoutine(m_Routines.back(), 0);
}

void World::StopRoutines(const Component& owner)
{
    for (RunningRoutine& running : m_Routines)
        if (running.owner == &owner)
            running.owner = nullptr;
}

void World::StepRoutines()
{
    for (RunningRoutine& running : m_Routines)
        if (running.owner && running.startFrame != Time::FrameCount())
            StepRoutine(running, Time::DeltaTime());
}

void World::StepRoutine(RunningRoutine& running, float deltaTime)
{
    // Taken before the step, which may stop the routine and so clear its owner.
    const GameObject& object = running.owner->Object();
    if (running.routine.Step(deltaTime))
        return;
    running.owner = nullptr;
    Guard(object.m_Name, [&] { running.routine.RethrowError(); });
}
