/*
 * Decides whether a notification may be shown and writes its texts. IsValid comes first: it runs
 * the rules, which also collect the names that GetNotificationText then puts in. The time left is
 * worked out for the moment of showing, not of scheduling.
 */
#include "app/notifications/cLocalNotification.h"

#include "app/notifications/cUserNotificationManager.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Terms.h"
#include "social/database/cVNDatabaseController.h"

#include <fmt/core.h>

namespace Varnow
{
namespace
{
using namespace std::chrono;

// Gives the largest whole unit alone, rounded down: 90000 seconds is "1 day" and 7199 seconds is
// "1 hour".
std::string DurationText(seconds span)
{
    if (const auto count = floor<days>(span).count(); count > 0)
        return fmt::format("{} {}", count, count == 1 ? "day" : "days");
    if (const auto count = floor<hours>(span).count(); count > 0)
        return fmt::format("{} {}", count, count == 1 ? "hour" : "hours");
    return fmt::format("{} minutes", floor<minutes>(span).count());
}

// Of the tournament that will be running `delay` from now.
seconds TimeLeftAfter(seconds delay)
{
    const cVNDatabaseController* database = cVNDatabaseController::m_Instance;
    if (!database)
        return 0s;
    const seconds length(database->m_TournamentLength);
    // A delay past the end of this tournament runs on into a later one. With a length of 604800,
    // 3600 left and a delay of 7200, the remainder is -3600, which becomes 601200. The length is a
    // divisor and must not be zero.
    const seconds left = (seconds(database->GetTimeLeftThisWeek()) - delay) % length;
    return left > 0s ? left : left + length;
}
} // namespace

std::optional<cNotificationRule::Names> cLocalNotification::IsValid() const
{
    cNotificationRule::Names names;
    const auto passes = [&](const cNotificationRule& rule) { return rule.PassRule(m_RulesLeaderboardName, names); };
    // Stops at the first rule that fails; a later rule may overwrite a name set by an earlier one.
    if (m_TextOptions.empty() || !std::ranges::all_of(m_Rules, passes))
        return std::nullopt;
    return names;
}

cLocalNotification::cLocalNotificationContents cLocalNotification::GetNotificationText(
    const cNotificationRule::Names& names, int scheduledTimeInSeconds) const
{
    const auto fill = [&](std::string text) {
        // Translation comes first because the placeholders stand in the translated text, not in
        // the key.
        if (cUserNotificationManager::m_Instance->m_UseTermTranslation)
            text = Terms::GetOr(text, "");
        if (!names.playerName.empty())
            text = Replace(text, "[Player]", names.playerName);
        if (!names.friendName.empty())
            text = Replace(text, "[Friend]", names.friendName);
        return FormatTimeLeftTillEndOfTournament(text, scheduledTimeInSeconds);
    };

    // Title, subtitle and body come from the same option. at() throws on an empty list, which
    // IsValid has ruled out.
    const auto& option = m_TextOptions.at(IsMemberOfAGroup() ? Random::Range(0, int(m_TextOptions.size())) : 0);
    return {fill(option.m_NotificationTitle), fill(option.m_NotificationSubtitle), fill(option.m_NotificationBody)};
}

std::string cLocalNotification::FormatTimeLeftTillEndOfTournament(std::string_view text, int scheduledTimeInSeconds)
{
    return Replace(text, "[TimeLeft]", DurationText(TimeLeftAfter(seconds(scheduledTimeInSeconds))));
}
} // namespace Varnow
