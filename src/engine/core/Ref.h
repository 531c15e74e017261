#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

// Base of everything that can be referred to weakly or own a subscription: objects, components, plain services.
class Trackable
{
public:
    using Lifetime = std::weak_ptr<const void>;

    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    Lifetime GetLifetime() const { return m_Token; }
    bool IsAlive() const { return m_Token != nullptr; }

protected:
    void EndLifetime() { m_Token.reset(); } // for those that die before their memory is freed

private:
    std::shared_ptr<const void> m_Token = std::make_shared<char>();
};

[[noreturn]] void ThrowMissingReference();

// A handle that reads as null once its target is destroyed. Going through a null one throws, which the frame survives.
// `T` may be incomplete, or an interface that the target implements beside being Trackable.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : m_Target(target)
    {
        if (const auto* trackable = dynamic_cast<const Trackable*>(target))
            m_Lifetime = trackable->GetLifetime();
    }

    template <class U>
    requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Lifetime.expired() ? nullptr : m_Target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (m_Lifetime.expired())
            ThrowMissingReference();
        return m_Target;
    }

private:
    T* m_Target = nullptr;
    Trackable::Lifetime m_Lifetime;
};
