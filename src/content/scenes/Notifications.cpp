/*
 * Describes the notifications the phone may show while the game is away. The schedule says on
 * which day and from which groups to choose, and the list of notices fills those groups. The two
 * are tied only by the group's name, and the texts are given as terms, not as wording. The free
 * gift has its own component and its own list of terms.
 */
#include "app/notifications/cUserNotificationManager.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/GameObject.h"
#include "store/gifts/cLocalNotificationFreeGift.h"
#include "store/gifts/cLocalNotificationRules_ZF.h"

using namespace Varnow;
using enum cLocalNotificationChannel::eNotificationChannels;
using enum cNotificationRule::eNotificationRule;
using enum cScheduleRules::eScheduleRule;
using enum cScheduleRules::eScheduleTimes;

namespace
{
// Each name stands for two terms: "Notifications/<name>" and its "Title".
cLocalNotification Notice(std::string group, std::initializer_list<std::string> names,
                          std::vector<cNotificationRule> conditions = {})
{
    cLocalNotification notice{.m_NotificationGroupName = std::move(group), .m_Rules = std::move(conditions)};
    for (const std::string& name : names)
    {
        // "Leading" gives the text "Notifications/Leading" and the title
        // "Notifications/LeadingTitle", so both terms must exist for each name.
        const std::string term = "Notifications/" + name;
        notice.m_TextOptions.push_back(
            {term + "Title", term + "Title", term}); // phones differ in which title they show
    }
    return notice;
}

cLocalNotificationSchedule InTheDaytime(std::string name, int daysAway, std::vector<std::string> groups)
{
    // The two rules together form the window from 11:00 to 20:00, whatever the number of days.
    return {.m_ScheduleName = std::move(name),
            .m_ChooseFromGroups = std::move(groups),
            .m_Days = daysAway,
            .m_Rules = {{DONT_SHOW_BEFORE, _1100}, {DONT_SHOW_AFTER, _2000}}};
}
} // namespace

void AddNotifications()
{
    GameObject& object = AddLongLived("NotificationManager");
    auto& manager = object.AddComponent<cUserNotificationManager>();
    manager.m_LocalNotificationChannels = {{General, "Notifications/GeneralChannel"},
                                           {FreeGift, "Notifications/FreeGiftChannel"}};
    // A group named here needs at least one notice of that exact name below. The entry `Nothing`
    // stands among the groups as a choice of its own, so the fourth day may pass in silence.
    manager.m_LocalNotificationSchedule = {
        InTheDaytime("Two days", 2, {"Rivals", "Practice"}),
        InTheDaytime("Four days", 4, {"Rivals", std::string(cLocalNotificationSchedule::Nothing)}),
        InTheDaytime("A week", 7, {"ComeBack"})};
    // "Rivals" is listed twice on purpose: both notices need a weekly tournament, and their second
    // conditions exclude each other, so the text fits the player's place.
    manager.m_LocalNotifications = {
        Notice("Practice", {"Practice", "Lockers"}),
        Notice("Rivals", {"Leading"}, {{REQUIRE_WEEKLY_TOURNAMENT}, {REQUIRE_TOP_OF_LEADEROARD}}),
        Notice("Rivals", {"Trailing"}, {{REQUIRE_WEEKLY_TOURNAMENT}, {REQUIRE_NOT_TOP_OF_LEADERBOARD}}),
        Notice("ComeBack", {"ComeBack"})};

    object.AddComponent<cLocalNotificationRules_ZF>().m_GiftsBetweenRequests = {1, 3, 6, 12};
    // These are complete terms, as they do not pass through Notice, which would add the prefix.
    object.AddComponent<cLocalNotificationFreeGift>().m_NotificationOptions = {
        "Notifications/GiftReady", "Notifications/GiftKeys", "Notifications/GiftWaiting"};
}
