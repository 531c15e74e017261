#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

// Layers are numbers from 0 to 31; cameras and colliders choose by them. The game names its own.
namespace Layer
{
inline constexpr int Default = 0;
inline constexpr int UI = 5;

constexpr std::uint32_t Mask(int layer)
{
    return 1u << layer;
}
} // namespace Layer

// A named place in the scene with components and children. The world owns it: hold a Ref, and end it with Destroy.
class GameObject final : public Trackable
{
public:
    std::string m_Name;
    std::string m_Tag;
    int m_Layer = Layer::Default; // a new child takes its parent's

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }

    // --- Hierarchy ---

    GameObject& AddChild(std::string name, Vec3 localPosition = {});
    GameObject* Parent() const { return m_Parent; }
    const std::vector<GameObject*>& Children() const { return m_Children; }
    void SetParent(GameObject* parent, bool keepWorldPlacement = false); // becomes the last child
    void SetSiblingIndex(int index);
    GameObject* Find(std::string_view path); // "hand" or "arm_left/hand", each step at any depth; "" is this object

    // Calls `visit` on this object and all below it, parents first. It must not change the hierarchy.
    template <class Visit>
    void ForEachInTree(Visit&& visit)
    {
        visit(*this);
        for (GameObject* child : m_Children)
            child->ForEachInTree(visit);
    }

    // --- Placement ---

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalEuler() const; // as it was set, when it was set as angles
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const; // as it was set, when no parent is turned
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees);
    void LookAt(Vec3 worldPoint);
    const Mat4& WorldMatrix() const;

    // --- Components ---

    // While a scene or template is being built the component wakes with the rest of it; otherwise at once.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    // The searches below include this object, and inactive ones.
    template <class T>
    T* GetComponentInParent() const
    {
        T* match = GetComponent<T>();
        return match || !m_Parent ? match : m_Parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const
    {
        T* match = GetComponent<T>();
        for (auto child = m_Children.begin(); !match && child != m_Children.end(); ++child)
            match = (*child)->GetComponentInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren()
    {
        std::vector<T*> matches;
        ForEachInTree([&](GameObject& object) {
            for (const auto& component : object.m_Components)
                if (T* match = dynamic_cast<T*>(component.get()))
                    matches.push_back(match);
        });
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    bool Send(const Message& message); // to each of its components that answers it; false when none does

private:
    friend class World;

    explicit GameObject(std::string name);
    Component& Adopt(std::unique_ptr<Component> component);
    std::vector<GameObject*>& Siblings();
    void Attach(GameObject* parent);
    bool HasTurnedParent() const;
    void MarkMoved();

    GameObject* m_Parent = nullptr;
    std::vector<GameObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    std::optional<Vec3> m_LocalEuler = Vec3();
    mutable Mat4 m_WorldMatrix;
    mutable bool m_Moved = true; // m_WorldMatrix is stale, and so is that of everything below

    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Persistent = false;
    bool m_Dying = false;
};

// Fills an empty object with components and children. An empty function stands for "none".
using ObjectTemplate = std::function<void(GameObject&)>;

GameObject& Instantiate(const ObjectTemplate& source, GameObject* parent = nullptr); // builds it whole, then wakes it

// Destruction waits for the frame's end. The immediate forms null all handles now; only the memory waits.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
