/*
 * Turns the game's alarm calls into desktop notifications. getBroadcast reads an intent into a
 * PendingBroadcast, the alarm service's set gives it a time and books it in m_Alarms, and PostDue
 * takes out what has fallen due and posts it. PostDue runs at the start of each frame and at each
 * change of pause. While the game is paused, a watcher thread also calls it about once a second.
 */
#include "platform/phone/local/NotificationCentre.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/phone/local/Host.h"
#include "platform/phone/local/Intents.h"
#include "platform/phone/local/LocalPhone.h"

#include <condition_variable>

namespace
{
// In getBroadcast's flags, this bit asks whether a broadcast exists without making one.
constexpr int FlagNoCreate = 0x20000000;
constexpr const char* IdExtra = "id";
constexpr const char* TitleExtra = "title";
constexpr const char* TextExtra = "text";
constexpr const char* UserInfoExtra = "userInfo";
constexpr const char* ChannelExtra = "channelId";

// Carries an alarm between getBroadcast and the alarm service, as the game only holds it as an
// opaque Java object. Its time is not filled in until SetAlarm.
struct PendingBroadcast : LocalObject
{
    explicit PendingBroadcast(Alarm what) : alarm(std::move(what)) {}

    Alarm alarm;
};

std::int64_t NowInMilliseconds()
{
    // The same count that System.currentTimeMillis gives the game, so times that the game works
    // out from it can be compared directly with this.
    return Clock::Now().time_since_epoch().count();
}

// What the receiver makes of a broadcast. It does without a title.
Alarm Receive(const LocalIntent& intent)
{
    const LocalBundle& extras = intent.m_Extras;
    Alarm alarm{.link = intent.m_Data,
                .id = extras.Find(IdExtra).As<int>(),
                .title = extras.Text(TitleExtra),
                .text = extras.Text(TextExtra),
                .channel = extras.Text(ChannelExtra)};
    // The userInfo extra has to be a LocalBundle, since From throws std::bad_cast for another kind
    // of local object. Its values are flattened to text.
    for (const auto& [key, value] : LocalObject::From<LocalBundle>(extras.Find(UserInfoExtra)).m_Values)
        alarm.userInfo[key] = value.ToString();
    return alarm;
}

JavaObject NewChannel(const JavaArray& args)
{
    // The arguments are id, name and importance, in that order. CreateChannel reads them back
    // through these getters.
    return MakeLocal([&](LocalObject& channel) {
        channel.Getter("getId", args.at(0)).Getter("getName", args.at(1)).Getter("getImportance", args.at(2));
    });
}
} // namespace

NotificationCentre::NotificationCentre(LocalPhone& phone) : m_Alarms(Paths::Data() / "alarms.json")
{
    m_Alarms.Hold(); // the game wakes before it reads the player's other files, and cancels its alarms as it wakes
    // Taking the missed alarms before PostDue is subscribed means that they are only logged, and
    // do not burst onto the desktop as the game starts.
    for (const Alarm& missed : m_Alarms.TakeDue(NowInMilliseconds()))
        Log::Info("Phone: a notification fell due while the game was closed: {}", missed.text);

    DefineClasses(phone);
    Application::OnFrameStart.Subscribe(this, &NotificationCentre::PostDue);
    Application::OnPause.Subscribe(this, &NotificationCentre::OnPause);
}

void NotificationCentre::DefineClasses(LocalPhone& phone)
{
    phone.DefineClass("com.varnow.notifications.Receiver")
        .SetField("ID_EXTRA", IdExtra)
        .SetField("TITLE_EXTRA", TitleExtra)
        .SetField("TEXT_EXTRA", TextExtra)
        .SetField("USERINFO_EXTRA", UserInfoExtra)
        .SetField("CHANNEL_ID_EXTRA", ChannelExtra);
    phone.DefineClass("android.app.NotificationManager")
        .SetField("IMPORTANCE_MIN", 1)
        .SetField("IMPORTANCE_LOW", 2)
        .SetField("IMPORTANCE_DEFAULT", 3)
        .SetField("IMPORTANCE_HIGH", 4);
    phone.DefineClass("android.app.NotificationChannel").Method(JavaMachine::Constructor, NewChannel);
    phone.DefineClass("android.app.PendingIntent").Method("getBroadcast", [this](const JavaArray& args) {
        return GetBroadcast(args);
    });
}

JavaObject NotificationCentre::Service(std::string_view name)
{
    if (name == "alarm")
        return MakeLocal([this](LocalObject& service) {
            // The service's methods capture this centre, so the game must not call them once it is
            // gone.
            service.Method("set", [this](const JavaArray& args) { SetAlarm(args); });
            service.Method("cancel", [this](const JavaArray& args) {
                m_Alarms.Cancel(LocalObject::From<PendingBroadcast>(args.at(0)).alarm.link);
            });
        });
    if (name == "notification")
        return MakeLocal([this](LocalObject& service) {
            // The answer is fixed when the service is fetched, while PostDue reads the switch
            // afresh for each alarm.
            service.Getter("areNotificationsEnabled", m_Enabled);
            service.Method("createNotificationChannel", [this](const JavaArray& args) { CreateChannel(args); });
            service.Method("cancelAll", [] {}); // what has been posted belongs to the desktop
        });
    return {};
}

// getBroadcast(context, requestCode, intent, flags)
JavaObject NotificationCentre::GetBroadcast(const JavaArray& args) const
{
    const auto& intent = LocalObject::From<LocalIntent>(args.at(2));
    // Without the flag this always makes a broadcast from the intent. With it, the call is a
    // query: null if no alarm is booked under the intent's link, otherwise a broadcast that holds
    // just the link, which is all that cancel reads.
    if (!(args.at(3).As<int>() & FlagNoCreate))
        return MakeLocal<PendingBroadcast>(Receive(intent));
    return m_Alarms.Has(intent.m_Data) ? MakeLocal<PendingBroadcast>(Alarm{.link = intent.m_Data}) : JavaObject();
}

// set(type, time, broadcast)
void NotificationCentre::SetAlarm(const JavaArray& args)
{
    // A copy, so the game's broadcast stays unchanged and can be set again with another time.
    Alarm alarm = LocalObject::From<PendingBroadcast>(args.at(2)).alarm;
    alarm.time = args.at(1).As<std::int64_t>();
    m_Alarms.Set(std::move(alarm));
}

void NotificationCentre::CreateChannel(const JavaArray& args)
{
    const auto channel = args.at(0).As<JavaObject>();
    // Creating a channel again under the same id replaces its name and importance.
    m_Channels[channel.Call<std::string>("getId")] = {channel.Call<std::string>("getName"),
                                                      channel.Call<int>("getImportance")};
}

void NotificationCentre::OnPause(bool paused)
{
    const bool watch = paused && !Application::IsReplay();
    // Assigning to a jthread asks the old thread to stop and joins it. On resuming, the watcher
    // has therefore ended before PostDue runs below. A replay gets no watcher.
    m_Watcher = watch ? std::jthread(std::bind_front(&NotificationCentre::Watch, this)) : std::jthread();
    PostDue();
}

void NotificationCentre::Watch(std::stop_token stop)
{
    // The mutex guards nothing and is local for that reason; the condition variable merely needs a
    // lock to wait with.
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleep;
    // After a second without a stop request the wait answers false and the due alarms are posted.
    // A stop request wakes it at once with true, which ends the loop, so the join in OnPause does
    // not have to sit out the second.
    while (!sleep.wait_for(lock, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); }))
        PostDue();
}

void NotificationCentre::PostDue()
{
    // Ends the hold that the constructor began. Later calls repeat it on every frame.
    m_Alarms.Release();
    for (const Alarm& alarm : m_Alarms.TakeDue(NowInMilliseconds()))
    {
        // The alarm has already been taken from the book, so one that falls due while
        // notifications are off is dropped, not kept for later.
        if (!m_Enabled)
            continue;
        const std::string title = alarm.title.empty() ? LocalPhone::AppLabel : alarm.title;
        Log::Info("Phone: notification {} on {}: {}: {}", alarm.id, alarm.channel, title, alarm.text);
        Host::Notify(title, alarm.text);
    }
}
