#pragma once

#include "engine/core/Time.h"

#include <any>
#include <map>

namespace Varnow
{
// One notification, as it is handed to the phone.
struct LocalNotification
{
    std::optional<std::string> alertAction;   // the title before Android 7.0
    std::optional<std::string> alertSubtitle; // the title from then on
    std::optional<std::string> alertBody;
    std::optional<std::string> alertLaunchImage;
    int applicationIconBadgeNumber = 0;
    Clock::LocalMoment fireDate{std::chrono::local_days(std::chrono::year(2001) / 1 / 1)};
    std::optional<std::string> soundName;
    std::map<std::string, std::any> userInfo; // Java's primitive types and std::string, alone or in a std::vector
    std::optional<std::string> channelId;
};
} // namespace Varnow

using Varnow::LocalNotification;
