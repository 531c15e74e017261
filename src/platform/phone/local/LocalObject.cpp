/*
 * Answers Java calls and field reads by looking the name up in maps that the describing code has
 * filled. The maps have no lock, so the describing must be over before other threads call.
 */
#include "platform/phone/local/LocalObject.h"

#include <fmt/core.h>

LocalObject& LocalObject::Getter(std::string_view name, JavaValue result)
{
    return Method(name, [result = std::move(result)] { return result; });
}

LocalObject& LocalObject::SetField(std::string_view name, JavaValue value)
{
    m_Fields[std::string(name)] = std::move(value);
    return *this;
}

JavaValue LocalObject::Invoke(std::string_view method, const JavaArray& arguments)
{
    const auto found = m_Methods.find(method);
    if (found == m_Methods.end())
        throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}", method));
    return found->second(arguments);
}

JavaValue LocalObject::Field(std::string_view name)
{
    // An unknown field falls back to the base class, whereas an unknown method throws.
    const auto found = m_Fields.find(name);
    return found == m_Fields.end() ? JavaPeer::Field(name) : found->second;
}

JavaObject MakeLocal(const std::function<void(LocalObject&)>& describe)
{
    const auto object = std::make_shared<LocalObject>();
    describe(*object);
    return JavaObject(object);
}
