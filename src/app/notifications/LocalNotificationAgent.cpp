/*
 * Reaches Android's alarm, notification and intent classes through Java calls, and shares the
 * classes, extra names and id counter in one Bindings object. Schedule and CancelAll meet through
 * the id alone: both build an equal intent for the same id, so Android finds the pending broadcast
 * again without the game storing a list. From Android 8.0 on, a notification's channel has to
 * exist before it is posted, so InitialiseChannels comes first. In the other direction, the extras
 * of the launching intent are read back as text.
 */
#include "app/notifications/LocalNotificationAgent.h"

#include "app/QorApp_AndroidJava.h"
#include "app/notifications/cUserNotificationManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/storage/Terms.h"

namespace
{
constexpr int SubtitleSdk = 24; // Android 7.0
constexpr int ChannelsSdk = 26; // Android 8.0
constexpr int AlarmTypeRtc = 1; // by the wall clock, without waking the phone

// InitialiseChannels may run without a manager; the name is then taken as plain text. A term that
// isn't found falls back to its own key, so the settings page still shows a name.
std::string NameOf(const cLocalNotificationChannel& channel)
{
    const cUserNotificationManager* manager = cUserNotificationManager::m_Instance;
    return manager && manager->m_UseTermTranslation ? Terms::GetOr(channel.ChannelName, channel.ChannelName)
                                                    : channel.ChannelName;
}

// Fills in `call` when `value` is a T or a vector of them.
template <class T>
bool Match(const std::any& value, const std::string& method, auto& call)
{
    // any_cast wants the exact type and converts nothing. An int gives "putInt", a vector of
    // std::string gives "putStringArray".
    if (const auto* single = std::any_cast<T>(&value))
        call = {method, *single};
    else if (const auto* several = std::any_cast<std::vector<T>>(&value))
        call = {method + "Array", JavaArray(several->begin(), several->end())};
    // An empty method name stands for "no match yet", so `call` has to come in empty.
    return !call.method.empty();
}
} // namespace

// The members' own initialisers have run before this body, and a Java exception from one of them
// is not caught here. The launcher class is looked up under the app's package name, and a failure
// there just leaves it null, which getIntentExtrasReference checks.
LocalNotificationAgent::Bindings::Bindings()
{
    const auto package = QorApp_AndroidJava::GetCurrentActivity().Call<std::string>("getPackageName");
    try
    {
        launcherClass = JavaClass(package + ".LauncherActivity");
    }
    catch (const JavaException& error)
    {
        Log::Error("{}", error.what());
    }
}

LocalNotificationAgent::Bindings& LocalNotificationAgent::Java()
{
    return JavaMachine::Current().Kept<Bindings>();
}

int LocalNotificationAgent::GetSdkInt()
{
    // -1 means not read yet; the version can't change while the app runs, so one read is enough.
    if (Java().ms_sdkInt == -1)
        Java().ms_sdkInt = JavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT");
    return Java().ms_sdkInt;
}

void LocalNotificationAgent::InitialiseChannels(const std::vector<cLocalNotificationChannel>& channels)
{
    // The channel class does not exist below Android 8.0, so this test has to come before the
    // calls that use it.
    if (channels.empty() || GetSdkInt() < ChannelsSdk)
        return;

    const JavaObject service = getServices(QorApp_AndroidJava::GetCurrentActivity()).notification;
    for (const cLocalNotificationChannel& channel : channels)
    {
        // Importance is read from the Java constant that has the enum member's name, so renaming a
        // member breaks the lookup.
        const int importance =
            JavaClass("android.app.NotificationManager").GetStatic<int>(EnumName(channel.Importance));
        service.Call("createNotificationChannel",
                     JavaObject::New("android.app.NotificationChannel", EnumName(channel.ChannelId), NameOf(channel),
                                     importance));
    }
}

void LocalNotificationAgent::Schedule(const LocalNotification& notification)
{
    const JavaObject context = QorApp_AndroidJava::GetCurrentActivity();
    const Services services = getServices(context);
    // Ids run from 0 to 255, the range that CancelAll goes through. An alarm with a higher id
    // could not be taken back, so the 257th call throws.
    if (Java().nextNotificationId == maxNotifications)
        throw std::length_error("More local notifications set up than anticipated");
    if (!services.alarm || !services.notification)
        return;

    const JavaObject intent = makeModelIntent(context);
    // The same id goes into the data, where it keeps this broadcast apart from the others, and
    // into an extra for the receiver.
    setIntentUri(intent, Java().nextNotificationId);
    intent.Call("putExtra", Java().ID_EXTRA, Java().nextNotificationId);
    intent.Call("putExtra", Java().TITLE_EXTRA,
                GetSdkInt() >= SubtitleSdk ? notification.alertSubtitle : notification.alertAction);
    intent.Call("putExtra", Java().TEXT_EXTRA, notification.alertBody);
    intent.Call("putExtra", Java().USERINFO_EXTRA, convertUserInfo(notification.userInfo));
    intent.Call("putExtra", Java().CHANNEL_ID_EXTRA, notification.channelId);

    services.alarm.Call("set", AlarmTypeRtc, convertFireDate(notification.fireDate),
                        getBroadcast(context, intent, false));
    // Raised last, so that an id is not used up when one of the Java calls throws.
    ++Java().nextNotificationId;
}

// An earlier run of the game may have used any id, so all of them are tried.
void LocalNotificationAgent::CancelAll()
{
    const JavaObject context = QorApp_AndroidJava::GetCurrentActivity();
    const Services services = getServices(context);
    if (services.alarm)
    {
        // One intent serves for the whole loop, since a change of its data is enough to make it
        // match another id.
        const JavaObject intent = makeModelIntent(context);
        for (int id = 0; id < maxNotifications; ++id)
        {
            setIntentUri(intent, id);
            // Null here means that no broadcast is pending under this id.
            if (const JavaObject broadcast = getBroadcast(context, intent, true))
                services.alarm.Call("cancel", broadcast);
        }
    }
    if (services.notification)
        services.notification.Call("cancelAll");
    // Nothing is pending now, so the ids can start again from 0.
    Java().nextNotificationId = 0;
}

// Goes from the launcher's holder to the extras in it, then to the user info bundle that Schedule
// put there, and gives up at the first null. Values come back as text whatever type they were
// stored with: an int 5 returns as "5".
std::optional<LocalNotificationAgent::UserInfo> LocalNotificationAgent::GetTriggeredNotificationUserInfo()
{
    JavaObject bundle = getIntentExtrasReference();
    if (bundle)
        bundle = QorApp_AndroidJava::CallNullableMethod(bundle, "get");
    if (bundle)
        bundle = QorApp_AndroidJava::CallNullableMethod(bundle, "getBundle", {Java().USERINFO_EXTRA});
    if (!bundle)
        return std::nullopt;

    UserInfo userInfo;
    for (const JavaValue& key : bundle.Call<JavaObject>("keySet").Call<JavaArray>("toArray"))
        userInfo[key.ToString()] = bundle.Call<JavaValue>("get", key).ToString();
    return userInfo.contains("deepLink") ? std::optional(userInfo) : std::nullopt;
}

void LocalNotificationAgent::ClearAllNotifications()
{
    // Empties the holder but keeps it, so the next GetTriggeredNotificationUserInfo stops after
    // its "get".
    if (const JavaObject extras = getIntentExtrasReference())
        extras.Call("set", nullptr);
}

// Either service may come back null. Schedule needs both, while CancelAll does what it can with
// one.
LocalNotificationAgent::Services LocalNotificationAgent::getServices(const JavaObject& context)
{
    return {QorApp_AndroidJava::CallNullableMethod(context, "getSystemService", {"alarm"}),
            QorApp_AndroidJava::CallNullableMethod(context, "getSystemService", {"notification"})};
}

// Names the receiver class outright. Android compares that class too when it looks for a pending
// broadcast, so scheduling and cancelling must both start from here.
JavaObject LocalNotificationAgent::makeModelIntent(const JavaObject& context)
{
    return JavaObject::New("android.content.Intent", context, Java().receiverClass);
}

// Android tells pending broadcasts apart by their data, not by their extras.
void LocalNotificationAgent::setIntentUri(const JavaObject& intent, int notificationId)
{
    // Id 7 becomes the address "notify:7".
    intent.Call("setData",
                Java().uriClass.CallStatic<JavaObject>("fromParts", "notify", std::to_string(notificationId), nullptr));
}

JavaObject LocalNotificationAgent::getBroadcast(const JavaObject& context, const JavaObject& intent, bool cancelling)
{
    // The one-shot flag counts towards a pending broadcast's identity, so it must be the same in
    // both cases. When cancelling, a broadcast is looked up without being created; when
    // scheduling, an older one with the same id is replaced.
    const int flags = FLAG_ONE_SHOT | (cancelling ? FLAG_NO_CREATE : FLAG_CANCEL_CURRENT);
    return Java().pendingIntentClass.CallStatic<JavaValue>("getBroadcast", context, 0, intent, flags).ObjectOrNull();
}

// An empty map gives an empty bundle, not null.
JavaObject LocalNotificationAgent::convertUserInfo(const std::map<std::string, std::any>& userInfo)
{
    const JavaObject bundle = JavaObject::New("android.os.Bundle");
    for (const auto& [key, value] : userInfo)
    {
        const BundleCall call = putMethodForType(value);
        bundle.Call(call.method, key, call.value);
    }
    return bundle;
}

LocalNotificationAgent::BundleCall LocalNotificationAgent::putMethodForType(const std::any& value)
{
    BundleCall call;
    if (Match<bool>(value, "putBoolean", call) || Match<char16_t>(value, "putChar", call) ||
        Match<std::int8_t>(value, "putByte", call) || Match<std::int32_t>(value, "putInt", call) ||
        Match<std::int64_t>(value, "putLong", call) || Match<float>(value, "putFloat", call) ||
        Match<double>(value, "putDouble", call) || Match<std::string>(value, "putString", call))
        return call;
    // Types outside the list, such as const char*, end up here rather than being dropped silently.
    throw std::invalid_argument(fmt::format("No conversion provided for userInfo of type {}", value.type().name()));
}

// Adds the time still to go to the system clock, which avoids converting local time to UTC. A date
// in the past gives a time before now, and Android sets off such an alarm at once.
std::int64_t LocalNotificationAgent::convertFireDate(Clock::LocalMoment fireDate)
{
    return Java().systemClass.CallStatic<std::int64_t>("currentTimeMillis") + (fireDate - Clock::LocalNow()).count();
}

JavaObject LocalNotificationAgent::getIntentExtrasReference()
{
    return Java().launcherClass ? Java().launcherClass.GetStatic<JavaValue>("intentExtras").ObjectOrNull()
                                : JavaObject();
}
