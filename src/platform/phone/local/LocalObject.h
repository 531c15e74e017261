#pragma once

#include "platform/java/Java.h"

#include <functional>
#include <map>

// A Java object or class of the local phone: methods and fields by name. Describe it before anybody calls it.
//
//     phone.DefineClass("android.util.Log").Method("i", [](const JavaArray& args) { Log::Info(...); });
class LocalObject : public JavaPeer
{
public:
    // `body` takes the arguments or nothing, and answers anything that a JavaValue can be made from, or nothing.
    template <class Body>
    LocalObject& Method(std::string_view name, Body body)
    {
        m_Methods[std::string(name)] = [body = std::move(body)]([[maybe_unused]] const JavaArray& arguments) {
            if constexpr (std::is_invocable_v<const Body&>)
                return Answer(body);
            else
                return Answer([&] { return body(arguments); });
        };
        return *this;
    }

    LocalObject& Getter(std::string_view name, JavaValue result); // a method that always answers the same
    LocalObject& SetField(std::string_view name, JavaValue value);

    JavaValue Invoke(std::string_view method, const JavaArray& arguments) override;
    JavaValue Field(std::string_view name) override;

    // The local object behind a value that has come back over the bridge.
    template <std::derived_from<LocalObject> T>
    static T& From(const JavaValue& value)
    {
        return dynamic_cast<T&>(value.As<JavaObject>().Peer());
    }

private:
    template <class Call>
    static JavaValue Answer(const Call& call)
    {
        if constexpr (std::is_void_v<decltype(call())>)
            return call(), JavaValue();
        else
            return call();
    }

    std::map<std::string, std::function<JavaValue(const JavaArray&)>, std::less<>> m_Methods;
    std::map<std::string, JavaValue, std::less<>> m_Fields;
};

template <std::derived_from<LocalObject> T, class... Args>
JavaObject MakeLocal(Args&&... args)
{
    return JavaObject(std::make_shared<T>(std::forward<Args>(args)...));
}

JavaObject MakeLocal(const std::function<void(LocalObject&)>& describe);
