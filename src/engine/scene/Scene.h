#pragma once

#include "engine/scene/GameObject.h"

// The loaded scene. A scene is a function that adds objects; it is built whole, then woken, then started.
namespace Scene
{
void Register(std::string name, std::function<void()> build);
void Load(std::string_view name); // replaces the loaded scene at the frame's end
bool IsLoading();
const std::string& Current();

GameObject& AddObject(std::string name, Vec3 position = {});
void KeepAcrossLoads(GameObject& object); // and the whole tree that it is in

const std::vector<GameObject*>& Roots();
GameObject* Find(std::string_view name); // the first active object of that name

// Every such component on an active object, in tree order.
template <class T>
std::vector<T*> FindAll()
{
    std::vector<T*> found;
    for (GameObject* root : Roots())
        for (T* component : root->GetComponentsInChildren<T>())
            if (component->Object().IsActiveInHierarchy())
                found.push_back(component);
    return found;
}

// How the phone and its plugins answer. From any thread; delivered at the start of the next frame.
void PostMessage(std::string objectName, std::string method, std::string text);

// While one of these lives, new components wait to be woken, so that their fields can be set first.
class BuildScope
{
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope() noexcept(false);
};
} // namespace Scene
