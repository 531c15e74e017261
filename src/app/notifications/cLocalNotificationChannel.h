#pragma once

#include <string>

namespace Varnow
{
// A channel in the phone's notification settings. The phone knows both enums by their members' names.
struct cLocalNotificationChannel
{
    enum class eNotificationChannels
    {
        General,
        FreeGift
    };

    enum class eNotificationImportance
    {
        IMPORTANCE_HIGH,
        IMPORTANCE_DEFAULT,
        IMPORTANCE_LOW,
        IMPORTANCE_MIN
    };

    eNotificationChannels ChannelId = eNotificationChannels::General;
    std::string ChannelName; // a text or a term
    eNotificationImportance Importance = eNotificationImportance::IMPORTANCE_DEFAULT;
};
} // namespace Varnow

using Varnow::cLocalNotificationChannel;
