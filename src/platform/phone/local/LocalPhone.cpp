/*
 * Builds the table of Java classes that the game looks up by name, and fills it while the phone is
 * constructed. The small objects behind the classes mostly answer with fixed values, and the rest
 * forward to the clock, the log, the host or the interface thread. The table is locked, but the
 * objects in it are not, so a class should be described before the game can find it.
 */
#include "platform/phone/local/LocalPhone.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "platform/phone/local/Host.h"
#include "platform/phone/local/Intents.h"
#include "platform/phone/local/LocalActivity.h"
#include "platform/phone/local/LocalAlertDialog.h"
#include "platform/phone/local/NotificationCentre.h"
#include "platform/phone/local/UiThread.h"

namespace
{
// Holds the extras of the notification that launched the app. On a desktop none ever does.
class LaunchExtras : public LocalObject
{
public:
    LaunchExtras()
    {
        // Both methods capture `this`, so the object must stay at the address where it was made.
        // MakeLocal sees to that by constructing it in place behind a shared pointer.
        Method("get", [this] { return m_Extras; });
        Method("set", [this](const JavaArray& args) { m_Extras = args.at(0); });
    }

private:
    JavaValue m_Extras;
};

JavaObject WithGetter(std::string_view method, JavaValue result)
{
    // Capturing by reference is sound here because MakeLocal runs the description before it
    // returns. Getter then keeps its own copy of the result.
    return MakeLocal([&](LocalObject& object) { object.Getter(method, result); });
}

void DefineRuntime(LocalPhone& phone)
{
    // Built from the inside out, for the chain
    // getMainLooper().getThread().getContextClassLoader(). The loader at its end is an object with
    // no methods.
    const JavaObject mainThread = WithGetter("getContextClassLoader", MakeLocal<LocalObject>());
    phone.DefineClass("android.os.Looper").Getter("getMainLooper", WithGetter("getThread", mainThread));
    phone.DefineClass("java.lang.Class").Method("forName", [&phone](const JavaArray& args) {
        // A name that has not been defined ends in FindClass's ClassNotFoundException.
        return phone.FindClass(args.at(0).As<std::string>());
    });
    phone.DefineClass("java.lang.System").Method("currentTimeMillis", [] {
        // The braces make the compiler refuse a clock count that could be narrowed on its way to
        // 64 bits.
        return std::int64_t{Clock::Now().time_since_epoch().count()};
    });
    phone.DefineClass("java.util.TimeZone").Getter("getDefault", WithGetter("getID", Clock::TimeZone()));
    phone.DefineClass("android.util.Log").Method("i", [](const JavaArray& args) {
        Log::Info("{}: {}", args.at(0).ToString(), args.at(1).ToString());
    });
    phone.DefineClass("android.os.Build$VERSION").SetField("SDK_INT", Settings::Number("phone_sdk_level"));
    phone.DefineClass("android.content.pm.PackageManager").SetField("GET_PROVIDERS", 8);
}

void DefineDialogs(LocalPhone& phone, UiThread& uiThread)
{
    const JavaObject builder = MakeLocal([&](LocalObject& object) {
        // Each call makes a new dialog. It has to come from the interface thread, or the dialog's
        // constructor throws.
        object.Method("create", [&uiThread] { return MakeLocal<LocalAlertDialog>(uiThread); });
    });
    // The constructor is a getter, so every `new` yields this one builder. They can share it
    // because it keeps no state between calls.
    phone.DefineClass("android.app.AlertDialog$Builder").Getter(JavaMachine::Constructor, builder);
}

void DefineApp(LocalPhone& phone, JavaObject activity)
{
    phone.DefineClass(JavaMachine::PlayerClass)
        .SetField("currentActivity", std::move(activity))
        .Method("openUrl", [](const JavaArray& args) { Host::OpenLink(args.at(0).As<std::string>()); })
        .Method("getReachability", [] { return static_cast<int>(Host::Reachability()); })
        .Getter("getOperatingSystem", fmt::format("Android (API {})", Settings::Number("phone_sdk_level")))
        .Method("setAutorotateToUpsideDown", [] {}); // a window does not turn
    phone.DefineClass(Application::Identifier() + ".LauncherActivity")
        .SetField("intentExtras", MakeLocal<LaunchExtras>());
}

// The local plugins take their frames and pauses from the engine, so their trunk has only its state to report.
void DefineTrunk(LocalPhone& phone)
{
    phone.DefineClass("com.varnow.qorapptrunk.a")
        .Method("p", [] { Log::Info("Trunk: started"); })
        .Method("q",
                [](const JavaArray& args) { Log::Info("Trunk: {}", args.at(0).As<bool>() ? "paused" : "resumed"); })
        .Method("r", [] { Log::Info("Trunk: stopped"); });
}
} // namespace

// The notification centre defines classes on this phone while it is being made, so m_ClassesLock
// and m_Classes must stay declared ahead of it.
LocalPhone::LocalPhone()
    : m_Notifications(std::make_unique<NotificationCentre>(*this)), m_UiThread(std::make_unique<UiThread>())
{
    DefineRuntime(*this);
    DefineIntentClasses(*this);
    DefineDialogs(*this, *m_UiThread);
    DefineApp(*this, MakeLocal<LocalActivity>(*m_UiThread, *m_Notifications));
    DefineTrunk(*this);
}

LocalPhone::~LocalPhone()
{
    m_UiThread->Stop(); // its last tasks still need a whole phone
}

LocalObject& LocalPhone::DefineClass(std::string_view name)
{
    const std::scoped_lock lock(m_ClassesLock);
    // try_emplace leaves an existing class as it is, so a second call with the same name adds to
    // the first one's methods. The reference outlives the lock, which holds up because no class is
    // ever removed from the map.
    return *m_Classes.try_emplace(std::string(name), std::make_shared<LocalObject>()).first->second;
}

JavaObject LocalPhone::FindClass(std::string_view name)
{
    const std::scoped_lock lock(m_ClassesLock);
    const auto found = m_Classes.find(name);
    if (found == m_Classes.end())
        throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", name));
    return JavaObject(found->second);
}
