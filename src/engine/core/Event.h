#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <list>

// A list of handlers, called in the order in which they subscribed. A subscription ends with its owner.
// While the event is raised, a handler that is removed is not called any more, and one that is added waits for next
// time.
template <class... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Trackable* owner, Handler handler)
    {
        Sweep();
        m_Subscriptions.push_back({owner, owner->GetLifetime(), std::move(handler)});
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method)
    {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }

    // Ends every subscription of `owner`.
    void Unsubscribe(const Trackable* owner)
    {
        for (Subscription& subscription : m_Subscriptions)
            if (subscription.owner == owner)
                subscription.lifetime.reset();
    }

    void Raise(Args... args)
    {
        const Raising raising(m_Depth);
        auto next = m_Subscriptions.begin();
        for (std::size_t left = m_Subscriptions.size(); left > 0; --left, ++next)
            if (!next->lifetime.expired())
                next->handler(args...);
    }

private:
    struct Subscription
    {
        const Trackable* owner;
        Trackable::Lifetime lifetime;
        Handler handler;
    };

    struct Raising
    {
        int& depth;
        explicit Raising(int& counter) : depth(++counter) {}
        ~Raising() { --depth; }
    };

    void Sweep()
    {
        if (m_Depth == 0)
            m_Subscriptions.remove_if([](const Subscription& subscription) { return subscription.lifetime.expired(); });
    }

    std::list<Subscription> m_Subscriptions; // a list, so that a running handler never moves
    int m_Depth = 0;
};
