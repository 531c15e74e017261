/*
 * Holds the out-of-line half of the bridge: a handle reaches its object through Peer, and a
 * JavaValue becomes text by a visit to its variant. A global pointer names the current machine,
 * through which classes are looked up, so a JavaMachine must be alive before a JavaClass is made
 * from a name.
 */
#include "platform/java/Java.h"

#include <fmt/core.h>

namespace
{
JavaMachine* g_CurrentMachine = nullptr;

struct AsText
{
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(char16_t unit) const
    {
        return unit < 0x80 ? std::string(1, char(unit)) : fmt::format("\\u{:04x}", int(unit));
    }
    std::string operator()(const JavaObject& object) const { return object.Call<std::string>("toString"); }
    std::string operator()(const JavaArray& elements) const { return fmt::format("array[{}]", elements.size()); }
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};
} // namespace

JavaValue JavaPeer::Field(std::string_view name)
{
    throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}", name));
}

JavaPeer& JavaObject::Peer() const
{
    if (!m_Peer)
        throw JavaBridgeError(JavaBridgeError::NullObject);
    return *m_Peer;
}

JavaClass::JavaClass(std::string_view name) : JavaObject(JavaMachine::Current().FindClass(name)) {}

JavaObject JavaValue::ObjectOrNull() const
{
    return IsNull() ? JavaObject() : As<JavaObject>();
}

std::string JavaValue::ToString() const
{
    return std::visit(AsText(), m_Value);
}

void JavaValue::ThrowMismatch() const
{
    throw JavaBridgeError(IsNull() ? JavaBridgeError::NullObject : "Java bridge: the value has another type");
}

JavaMachine::JavaMachine()
{
    g_CurrentMachine = this;
}

JavaMachine::~JavaMachine()
{
    // A newer machine may have taken over already, and it must stay current.
    if (g_CurrentMachine == this)
        g_CurrentMachine = nullptr;
}

JavaMachine& JavaMachine::Current()
{
    if (!g_CurrentMachine)
        throw JavaBridgeError("Java bridge: there is no phone behind it");
    return *g_CurrentMachine;
}
