#pragma once

#include "app/notifications/cLocalNotificationChannel.h"
#include "engine/core/Time.h"

#include <vector>

namespace Varnow
{
// A limit on the time of day at which a notification may show.
struct cScheduleRules
{
    enum class eScheduleRule
    {
        DONT_SHOW_BEFORE,
        DONT_SHOW_AFTER,
        DONT_SHOW_WITHIN // of the pause; its time is a length
    };

    // Seconds after midnight.
    // clang-format off
    enum class eScheduleTimes
    {
        _0000 = 0,     _0030 = 1800,  _0100 = 3600,  _0130 = 5400,  _0200 = 7200,  _0230 = 9000,
        _0300 = 10800, _0330 = 12600, _0400 = 14400, _0430 = 16200, _0500 = 18000, _0530 = 19800,
        _0600 = 21600, _0630 = 23400, _0700 = 25200, _0730 = 27000, _0800 = 28800, _0830 = 30600,
        _0900 = 32400, _0930 = 34200, _1000 = 36000, _1030 = 37800, _1100 = 39600, _1130 = 41400,
        _1200 = 43200, _1230 = 45000, _1300 = 46800, _1330 = 48600, _1400 = 50400, _1430 = 52200,
        _1500 = 54000, _1530 = 55800, _1600 = 57600, _1630 = 59400, _1700 = 61200, _1730 = 63000,
        _1800 = 64800, _1830 = 66600, _1900 = 68400, _1930 = 70200, _2000 = 72000, _2030 = 73800,
        _2100 = 75600, _2130 = 77400, _2200 = 79200, _2230 = 81000, _2300 = 82800, _2330 = 84600
    };
    // clang-format on

    eScheduleRule m_Rule = eScheduleRule::DONT_SHOW_BEFORE;
    eScheduleTimes m_Time = eScheduleTimes::_0000;
};

// When, after the player has left the game, one notification out of some groups is to show.
struct cLocalNotificationSchedule
{
    static constexpr std::string_view Nothing = "[Nothing]"; // a group whose one member is to show nothing

    std::string m_ScheduleName; // for the scene's author
    std::vector<std::string> m_ChooseFromGroups;
    cLocalNotificationChannel::eNotificationChannels m_Channel{};
    bool m_SetBadgeNumber = false;
    int m_Weeks = 0;
    int m_Days = 0;
    int m_Hours = 0;
    int m_Minutes = 0;
    int m_Seconds = 0;
    bool m_bUseFixedTime = false;
    int m_iFixedTimeHoursNextDay = 0;
    int m_iFixedTimeMinutesNextDay = 0;
    std::vector<cScheduleRules> m_Rules;

    int TimeToSeconds() const;
    std::optional<int> GetTimeTillDisplayed() const; // seconds from now, drawn afresh; none when its window is closed
    std::optional<int> IsValid() const { return GetTimeTillDisplayed(); }
};
} // namespace Varnow
