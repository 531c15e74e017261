#pragma once

// The bridge to the phone's Java classes: handles, calls by name, and the failures that come back.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

// Thrown on the Java side. The message begins with the exception's class.
struct JavaException : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A failure of the bridge itself: a null where an object was asked for, or a value of another type.
struct JavaBridgeError : std::runtime_error
{
    static constexpr const char* NullObject = "Java bridge: cannot make an object from a null reference";

    using std::runtime_error::runtime_error;
};

class JavaValue;
using JavaArray = std::vector<JavaValue>;

// What a handle stands for: a Java object, a class (whose members are its static ones), or a proxy of the game's.
class JavaPeer
{
public:
    virtual ~JavaPeer() = default;
    virtual JavaValue Invoke(std::string_view method, const JavaArray& arguments) = 0;
    virtual JavaValue Field(std::string_view name);
};

// A handle to a Java object. Asking a call or a field for a handle where Java has null is a JavaBridgeError.
class JavaObject
{
public:
    JavaObject() = default;
    JavaObject(std::shared_ptr<JavaPeer> peer) : m_Peer(std::move(peer)) {}

    template <class... Args>
    static JavaObject New(std::string_view className, Args&&... args);

    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const;

    template <class Result>
    Result Get(std::string_view field) const;

    JavaPeer& Peer() const;
    explicit operator bool() const { return m_Peer != nullptr; }
    bool operator==(const JavaObject&) const = default;

private:
    std::shared_ptr<JavaPeer> m_Peer;
};

// A handle to a Java class.
class JavaClass : public JavaObject
{
public:
    JavaClass() = default;
    explicit JavaClass(std::string_view name); // a JavaException when there is no such class
    explicit JavaClass(JavaObject classObject) : JavaObject(std::move(classObject)) {}

    template <class Result = void, class... Args>
    Result CallStatic(std::string_view method, Args&&... args) const
    {
        return Call<Result>(method, std::forward<Args>(args)...);
    }

    template <class Result>
    Result GetStatic(std::string_view field) const
    {
        return Get<Result>(field);
    }
};

// An argument or a result.
class JavaValue
{
public:
    using Variant = std::variant<std::nullptr_t, bool, char16_t, std::int8_t, std::int32_t, std::int64_t, float, double,
                                 std::string, JavaObject, JavaArray>;

    JavaValue() = default;
    template <class T>
    requires std::is_arithmetic_v<T> JavaValue(T number) : m_Value(number) {}
    JavaValue(std::nullptr_t) {}
    JavaValue(const char* text) : m_Value(std::string(text)) {}
    JavaValue(std::string_view text) : m_Value(std::string(text)) {}
    JavaValue(std::string text) : m_Value(std::move(text)) {}
    JavaValue(const std::optional<std::string>& text) : m_Value(text ? Variant(*text) : Variant()) {}
    JavaValue(JavaObject object) : m_Value(object ? Variant(std::move(object)) : Variant()) {}
    JavaValue(JavaArray elements) : m_Value(std::move(elements)) {}

    bool IsNull() const { return m_Value.index() == 0; }
    const Variant& Get() const { return m_Value; }
    JavaObject ObjectOrNull() const;
    std::string ToString() const; // as Java's toString() gives it

    template <class T>
    T As() const
    {
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (std::same_as<T, JavaValue>)
            return *this;
        else if constexpr (std::same_as<T, JavaClass>)
            return JavaClass(As<JavaObject>());
        else if constexpr (std::same_as<T, std::optional<std::string>>)
            return IsNull() ? T() : As<std::string>();
        else if (const T* value = std::get_if<T>(&m_Value))
            return *value;
        else
            ThrowMismatch();
    }

private:
    [[noreturn]] void ThrowMismatch() const;

    Variant m_Value;
};

// The phone's side of the bridge. There is one at a time: the one that was made last.
class JavaMachine
{
public:
    static constexpr std::string_view Constructor = "<init>"; // the method of a class that makes an object
    static constexpr std::string_view PlayerClass = "com.varnow.engine.Player";

    JavaMachine();
    JavaMachine(const JavaMachine&) = delete;
    virtual ~JavaMachine();

    static JavaMachine& Current(); // a JavaBridgeError when there is none

    virtual JavaObject FindClass(std::string_view name) = 0; // from any thread

    // The one `T` of this machine, made when any thread first asks for it. Handles that are looked up once belong in
    // such a one: in a static they would outlive the phone that gave them.
    template <class T>
    T& Kept();

private:
    std::recursive_mutex m_KeptLock; // making one may need another
    std::map<std::type_index, std::shared_ptr<void>> m_Kept;
};

template <class T>
T& JavaMachine::Kept()
{
    const std::scoped_lock lock(m_KeptLock);
    std::shared_ptr<void>& kept = m_Kept[typeid(T)];
    if (!kept)
        kept = std::make_shared<T>();
    return *static_cast<T*>(kept.get());
}

template <class... Args>
JavaObject JavaObject::New(std::string_view className, Args&&... args)
{
    return JavaClass(className).Call<JavaObject>(JavaMachine::Constructor, std::forward<Args>(args)...);
}

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, Args&&... args) const
{
    JavaArray arguments;
    (arguments.emplace_back(std::forward<Args>(args)), ...);
    return Peer().Invoke(method, arguments).template As<Result>();
}

template <class Result>
Result JavaObject::Get(std::string_view field) const
{
    return Peer().Field(field).template As<Result>();
}
