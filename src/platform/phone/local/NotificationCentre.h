#pragma once

#include "engine/core/Ref.h"
#include "platform/phone/local/AlarmBook.h"
#include "platform/phone/local/LocalObject.h"

#include <thread>

class LocalPhone;

// The phone's alarm and notification services, and the app's receiver that joins them: an alarm that goes off is posted
// to the log and to the desktop's notifications.
class NotificationCentre : public Trackable
{
public:
    struct Channel
    {
        std::string name;
        int importance = 0;

        bool operator==(const Channel&) const = default;
    };

    bool m_Enabled = true; // the switch in the system's settings
    std::map<std::string, Channel> m_Channels;

    explicit NotificationCentre(LocalPhone& phone);

    JavaObject Service(std::string_view name); // "alarm" or "notification"; otherwise null
    std::vector<Alarm> Alarms() const { return m_Alarms.All(); }

private:
    void DefineClasses(LocalPhone& phone);
    JavaObject GetBroadcast(const JavaArray& args) const;
    void SetAlarm(const JavaArray& args);
    void CreateChannel(const JavaArray& args);

    void OnPause(bool paused);
    void Watch(std::stop_token stop);
    void PostDue();

    AlarmBook m_Alarms;
    std::jthread m_Watcher; // while the game is in the background, where it gets no frames
};
