#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include <array>
#include <list>
#include <map>

// Owns every object and keeps the life cycle's rules. Only the engine talks to it; the game goes through Scene.
class World
{
public:
    World();
    World(const World&) = delete;
    ~World();
    static World& Get();

    // --- The frame ---

    void RunFrame();
    void EndFrame(); // destruction, then a scene load if one was asked for
    void Pause(bool paused);
    void Quit();

    // --- Scenes ---

    std::map<std::string, std::function<void()>, std::less<>> m_Scenes;
    std::string m_CurrentScene;
    std::string m_NextScene;
    std::vector<GameObject*> m_Roots;

    // --- Objects and components ---

    GameObject& CreateObject(std::string name, GameObject* parent);
    void KeepAcrossLoads(GameObject& object);
    void Add(Component& component);
    void BeginBuild() { ++m_BuildDepth; }
    void EndBuild();

    void Refresh(Component& component); // wakes, enables or disables it, as its object and its flag now demand
    void RefreshTree(GameObject& object);
    void DropFromStep(Component& component, Component::Step step);

    void DestroyLater(GameObject& object) { m_DoomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { m_DoomedComponents.emplace_back(component); }
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

private:
    // Components in calling order. It may gain and lose them while it is walked.
    struct StepList
    {
        std::vector<Component*> components;
        std::size_t next = 0;

        void Insert(Component& component);
        void Erase(Component& component);
    };

    struct RunningRoutine
    {
        Component* owner; // null once it has ended or was stopped
        Routine routine;
        std::int64_t startFrame;
    };

    void SetRunning(Component& component, bool running);
    void StartNewComponents();
    void RunStep(Component::Step step, void (Component::*hook)());
    void StepRoutine(RunningRoutine& running, float deltaTime);
    void StepRoutines();
    void Retire(Component& component);
    void Bury(GameObject& object);
    void DestroyDoomed();
    void DestroyRoots(bool persistentToo);
    void LoadNextScene();
    std::vector<Ref<Component>> AwakeComponents();

    std::list<std::unique_ptr<GameObject>> m_Objects;
    std::vector<std::unique_ptr<Component>> m_DeadComponents; // freed at the frame's end, like dead objects
    bool m_HasDeadObjects = false;
    std::vector<Ref<GameObject>> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;

    std::array<StepList, Component::StepCount> m_Steps;
    std::vector<Component*> m_Unbuilt;
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Component*> m_Refreshing; // a stack shared by nested calls, so that activating allocates nothing
    std::list<RunningRoutine> m_Routines;
    std::uint64_t m_NextSerial = 0;
    int m_BuildDepth = 0;
};
