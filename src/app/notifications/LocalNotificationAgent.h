#pragma once

#include "app/notifications/LocalNotification.h"
#include "app/notifications/cLocalNotificationChannel.h"
#include "platform/java/Java.h"

namespace Varnow
{
// Puts notifications into the phone's alarm manager, and takes them out again. Each alarm is a broadcast to the app's
// receiver, which does the posting.
class LocalNotificationAgent
{
public:
    using UserInfo = std::map<std::string, std::string>;

    static constexpr int maxNotifications = 256; // between two calls of CancelAll

    static int GetSdkInt();
    static void InitialiseChannels(const std::vector<cLocalNotificationChannel>& channels);
    static void Schedule(const LocalNotification& notification);
    static void CancelAll();

    // Of the notification that launched the app, if that carries a "deepLink".
    static std::optional<UserInfo> GetTriggeredNotificationUserInfo();
    static void ClearAllNotifications(); // forgets it

private:
    static constexpr int FLAG_CANCEL_CURRENT = 0x10000000;
    static constexpr int FLAG_NO_CREATE = 0x20000000;
    static constexpr int FLAG_ONE_SHOT = 0x40000000;

    // What it looks up on first use, and keeps for as long as the phone lasts.
    struct Bindings
    {
        Bindings();

        JavaClass systemClass{"java.lang.System"};
        JavaClass pendingIntentClass{"android.app.PendingIntent"};
        JavaClass uriClass{"android.net.Uri"};
        JavaClass receiverClass{"com.varnow.notifications.Receiver"};
        JavaClass launcherClass; // null when the app has none
        std::string ID_EXTRA = receiverClass.GetStatic<std::string>("ID_EXTRA");
        std::string TITLE_EXTRA = receiverClass.GetStatic<std::string>("TITLE_EXTRA");
        std::string TEXT_EXTRA = receiverClass.GetStatic<std::string>("TEXT_EXTRA");
        std::string USERINFO_EXTRA = receiverClass.GetStatic<std::string>("USERINFO_EXTRA");
        std::string CHANNEL_ID_EXTRA = receiverClass.GetStatic<std::string>("CHANNEL_ID_EXTRA");
        int ms_sdkInt = -1;
        int nextNotificationId = 0;
    };

    struct Services
    {
        JavaObject alarm;
        JavaObject notification;
    };

    struct BundleCall
    {
        std::string method;
        JavaValue value;
    };

    static Bindings& Java();
    static Services getServices(const JavaObject& context);
    static JavaObject makeModelIntent(const JavaObject& context);
    static void setIntentUri(const JavaObject& intent, int notificationId);
    static JavaObject getBroadcast(const JavaObject& context, const JavaObject& intent, bool cancelling);
    static JavaObject convertUserInfo(const std::map<std::string, std::any>& userInfo);
    static std::int64_t convertFireDate(Clock::LocalMoment fireDate);
    static BundleCall putMethodForType(const std::any& value);
    static JavaObject getIntentExtrasReference();
};
} // namespace Varnow

using Varnow::LocalNotificationAgent;
