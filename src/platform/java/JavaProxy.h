#pragma once

#include "platform/java/Java.h"

#include <functional>

// A Java interface that the game implements by overriding Invoke. Java calls it on a thread of its own.
class JavaProxy : public JavaPeer
{
public:
    explicit JavaProxy(std::string interfaceName) : m_InterfaceName(std::move(interfaceName)) {}

    const std::string& InterfaceName() const { return m_InterfaceName; }

private:
    std::string m_InterfaceName;
};

class JavaRunnable : public JavaProxy
{
public:
    explicit JavaRunnable(std::function<void()> run) : JavaProxy("java.lang.Runnable"), m_Run(std::move(run)) {}

    JavaValue Invoke(std::string_view, const JavaArray&) override
    {
        m_Run();
        return {};
    }

private:
    std::function<void()> m_Run;
};

template <std::derived_from<JavaProxy> Proxy, class... Args>
JavaObject MakeProxy(Args&&... args)
{
    return JavaObject(std::make_shared<Proxy>(std::forward<Args>(args)...));
}
