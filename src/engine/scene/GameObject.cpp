/*
 * Keeps the tree of scene objects, their placement and their components. Placement is stored
 * relative to the parent; a change marks the object and all below it as moved, and WorldMatrix
 * rebuilds its cached matrix when next asked. The setters for world placement convert to local
 * values and go the same way. Waking and destruction are left to the World, which is told when an
 * object's activity may have changed.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

namespace
{
Vec3 WorldScale(const GameObject* object)
{
    return object ? object->LocalScale() * WorldScale(object->Parent()) : Vec3(1);
}

// Nearer objects win over deeper ones of the same name.
GameObject* FindBelow(const GameObject& object, std::string_view name)
{
    for (GameObject* child : object.Children())
        if (child->m_Name == name)
            return child;
    for (GameObject* child : object.Children())
        if (GameObject* found = FindBelow(*child, name))
            return found;
    return nullptr;
}
} // namespace

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {}

void GameObject::SetActive(bool active)
{
    // Under an inactive parent the object stays inactive either way, so only the flag changes.
    if (std::exchange(m_ActiveSelf, active) != active && (!m_Parent || m_Parent->m_ActiveInHierarchy))
        World::Get().RefreshTree(*this);
}

// --- Hierarchy ---

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition)
{
    GameObject& child = World::Get().CreateObject(std::move(name), this);
    child.m_LocalPosition = localPosition;
    return child;
}

std::vector<GameObject*>& GameObject::Siblings()
{
    return m_Parent ? m_Parent->m_Children : World::Get().m_Roots;
}

void GameObject::Attach(GameObject* parent)
{
    m_Parent = parent;
    Siblings().push_back(this);
    MarkMoved();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement)
{
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale(this);
    // Siblings() follows m_Parent, so the object has to leave its old list before Attach changes
    // the parent.
    std::erase(Siblings(), this);
    Attach(parent);
    if (keepWorldPlacement)
    {
        SetPosition(position);
        SetRotation(rotation);
        // World scale is a plain product per axis: a world scale of 2 under a parent of 4 becomes
        // 0.5. A parent with 0 on some axis cannot be divided out, so the local scale stays.
        if (const Vec3 above = WorldScale(parent); above.x * above.y * above.z != 0)
            SetLocalScale(scale / above);
    }
    if (m_ActiveInHierarchy != (m_ActiveSelf && (!parent || parent->m_ActiveInHierarchy)))
        World::Get().RefreshTree(*this);
}

void GameObject::SetSiblingIndex(int index)
{
    std::vector<GameObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the list without this object: with three children, 5 is clamped to 2, the
    // last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

GameObject* GameObject::Find(std::string_view path)
{
    if (path.empty())
        return this;
    const std::size_t slash = path.find('/');
    // Only the first match is followed: with two objects named arm, "arm/hand" gives null when the
    // one found has no hand. "arm/" gives arm itself, since the rest is empty.
    GameObject* found = FindBelow(*this, path.substr(0, slash));
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

// --- Placement ---

void GameObject::MarkMoved()
{
    // Everything below a moved object is already marked, so the walk can stop here.
    if (std::exchange(m_Moved, true))
        return;
    for (GameObject* child : m_Children)
        child->MarkMoved();
}

const Mat4& GameObject::WorldMatrix() const
{
    // The parent's matrix is refreshed along with this one, so a fresh object never hangs under a
    // stale parent, which MarkMoved relies on.
    if (std::exchange(m_Moved, false))
    {
        m_WorldMatrix = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
        if (m_Parent)
            m_WorldMatrix = m_Parent->WorldMatrix() * m_WorldMatrix;
    }
    return m_WorldMatrix;
}

Vec3 GameObject::LocalEuler() const
{
    return m_LocalEuler ? *m_LocalEuler : ToEuler(m_LocalRotation);
}

void GameObject::SetLocalPosition(Vec3 position)
{
    m_LocalPosition = position;
    MarkMoved();
}

void GameObject::SetLocalRotation(Quat rotation)
{
    m_LocalRotation = glm::normalize(rotation);
    m_LocalEuler.reset();
    MarkMoved();
}

void GameObject::SetLocalEuler(Vec3 degrees)
{
    if (m_LocalEuler == degrees)
        return;
    m_LocalRotation = FromEuler(degrees);
    m_LocalEuler = degrees;
    MarkMoved();
}

void GameObject::SetLocalScale(Vec3 scale)
{
    m_LocalScale = scale;
    MarkMoved();
}

Quat GameObject::Rotation() const
{
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

bool GameObject::HasTurnedParent() const
{
    return m_Parent && m_Parent->Rotation() != Quat();
}

Vec3 GameObject::Euler() const
{
    return HasTurnedParent() ? ToEuler(Rotation()) : LocalEuler();
}

void GameObject::SetPosition(Vec3 position)
{
    if (!m_Parent)
        SetLocalPosition(position);
    else if (glm::determinant(m_Parent->WorldMatrix()) != 0) // under a parent of size 0 there is no such place
        SetLocalPosition(TransformPoint(glm::inverse(m_Parent->WorldMatrix()), position));
}

void GameObject::SetRotation(Quat rotation)
{
    // For unit quaternions the conjugate is the inverse: under a parent turned 90 degrees about y,
    // a world turn of 120 about y is stored as 30.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

void GameObject::SetEuler(Vec3 degrees)
{
    // With no turned parent the angles are stored as given, so Euler returns 270 as 270 and not as
    // an equal turn in other numbers.
    HasTurnedParent() ? SetRotation(FromEuler(degrees)) : SetLocalEuler(degrees);
}

void GameObject::LookAt(Vec3 worldPoint)
{
    SetRotation(LookRotation(worldPoint - Position()));
}

// --- Components ---

Component& GameObject::Adopt(std::unique_ptr<Component> component)
{
    Component& adopted = *m_Components.emplace_back(std::move(component));
    // Set before Add, which may wake the component at once, and its Awake may call Object().
    adopted.m_Object = this;
    World::Get().Add(adopted);
    return adopted;
}

bool GameObject::Send(const Message& message)
{
    bool answered = false;
    for (std::size_t i = 0; i < m_Components.size(); ++i) // an answer may add or destroy components
    {
        const auto& answers = m_Components[i]->m_Answers;
        const auto answer = std::ranges::find(answers, message.method, &Component::NamedMethod::name);
        if (answer == answers.end())
            continue;
        answered = true;
        Guard(m_Name, [&] { answer->call(message); });
    }
    return answered;
}

GameObject& Instantiate(const ObjectTemplate& source, GameObject* parent)
{
    const Scene::BuildScope building;
    GameObject& object = World::Get().CreateObject("Instance", parent);
    // The build scope is still open here, so the new components wake no earlier than the return,
    // when the object is complete. An empty source throws std::bad_function_call.
    source(object);
    return object;
}

void Destroy(GameObject* object)
{
    if (object)
        World::Get().DestroyLater(*object);
}

void Destroy(Component* component)
{
    if (component)
        World::Get().DestroyLater(*component);
}

void DestroyImmediate(GameObject* object)
{
    if (object)
        World::Get().Destroy(*object);
}

void DestroyImmediate(Component* component)
{
    if (component)
        World::Get().Destroy(*component);
}
