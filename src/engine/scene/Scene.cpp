/*
 * Gives the game static entry points to the World's scenes and objects; the calls look up, record
 * or forward, and the World holds the state.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/World.h"

void Scene::Register(std::string name, std::function<void()> build)
{
    World::Get().m_Scenes[std::move(name)] = std::move(build);
}

void Scene::Load(std::string_view name)
{
    if (!World::Get().m_Scenes.contains(name))
        return Log::Error("There is no scene \"{}\"", name);
    // Only the name is noted, so a second call before the switch replaces the first.
    World::Get().m_NextScene = name;
}

bool Scene::IsLoading()
{
    return !World::Get().m_NextScene.empty();
}

const std::string& Scene::Current()
{
    return World::Get().m_CurrentScene;
}

GameObject& Scene::AddObject(std::string name, Vec3 position)
{
    GameObject& object = World::Get().CreateObject(std::move(name), nullptr);
    object.SetLocalPosition(position);
    return object;
}

void Scene::KeepAcrossLoads(GameObject& object)
{
    World::Get().KeepAcrossLoads(object);
}

const std::vector<GameObject*>& Scene::Roots()
{
    return World::Get().m_Roots;
}

GameObject* Scene::Find(std::string_view name)
{
    GameObject* found = nullptr;
    for (auto root = Roots().begin(); !found && root != Roots().end(); ++root)
        (*root)->ForEachInTree([&](GameObject& object) {
            // ForEachInTree cannot be broken off, so this test keeps the first match while the
            // walk runs on.
            if (!found && object.IsActiveInHierarchy() && object.m_Name == name)
                found = &object;
        });
    return found;
}

void Scene::PostMessage(std::string objectName, std::string method, std::string text)
{
    // The object is looked up when the main thread runs this, not at the call. The message's
    // number stays 0, which is what a method taking an int receives.
    MainThread::Post([name = std::move(objectName), message = Message{std::move(method), std::move(text)}] {
        GameObject* object = Find(name);
        if (!object || !object->Send(message))
            Log::Warning("No object \"{}\" answers the message \"{}\"", name, message.method);
    });
}

Scene::BuildScope::BuildScope()
{
    World::Get().BeginBuild();
}

// Destructors are noexcept by default, and an exception leaving EndBuild would then end the
// program.
Scene::BuildScope::~BuildScope() noexcept(false)
{
    World::Get().EndBuild();
}
