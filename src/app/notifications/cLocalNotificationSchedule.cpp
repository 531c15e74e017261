#include "app/notifications/cLocalNotificationSchedule.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace Varnow
{
namespace
{
using namespace std::chrono;

// The part of one day in which a notification may show.
struct Window
{
    Clock::LocalMoment start;
    Clock::LocalMoment end;
    seconds within{0}; // it does not open sooner than this after the pause
};

Window WindowOn(local_days day, const std::vector<cScheduleRules>& rules)
{
    Window window{day, day + days(1)};
    for (const cScheduleRules& rule : rules)
    {
        const seconds time(static_cast<int>(rule.m_Time));
        switch (rule.m_Rule)
        {
        case cScheduleRules::eScheduleRule::DONT_SHOW_BEFORE: window.start = day + time; break;
        case cScheduleRules::eScheduleRule::DONT_SHOW_AFTER: window.end = day + time; break;
        case cScheduleRules::eScheduleRule::DONT_SHOW_WITHIN: window.within = time; break;
        }
    }

    // Neither end stays on a midnight, which belongs to two days.
    if (window.start == day)
        window.start += 1s;
    if (window.end == floor<days>(window.end))
        window.end -= 1s;
    return window;
}
} // namespace

int cLocalNotificationSchedule::TimeToSeconds() const
{
    const seconds delay = weeks(m_Weeks) + days(m_Days) + hours(m_Hours) + minutes(m_Minutes) + seconds(m_Seconds);
    return Saturate(std::int64_t{delay.count()});
}

std::optional<int> cLocalNotificationSchedule::GetTimeTillDisplayed() const
{
    if (m_Rules.empty())
        return TimeToSeconds();

    const Clock::LocalMoment now = Clock::LocalNow();
    Clock::LocalMoment target = now + seconds(TimeToSeconds());
    const Window window = WindowOn(floor<days>(target), m_Rules);

    // A notification for another day may use the whole of that day's window, whenever the player left.
    if (target - now >= days(1) && floor<hours>(target) > floor<hours>(window.start))
        target = window.start;

    const Clock::LocalMoment earliest = now + window.within;
    const Clock::LocalMoment from = target > window.start ? target : std::max(window.start, earliest);
    if (window.end < from || window.end < earliest)
        return std::nullopt;

    const seconds offset(Random::Range(0, int(floor<seconds>(window.end - from).count())));
    return Saturate(std::int64_t{duration_cast<seconds>(from + offset - now).count()});
}
} // namespace Varnow
