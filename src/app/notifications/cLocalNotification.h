#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Varnow
{
// A condition on the player's social state.
struct cNotificationRule
{
    enum class eNotificationRule
    {
        REQUIRE_NO_FACEBOOK_LOGIN,
        REQUIRE_FACEBOOK_LOGIN,
        REQUIRE_ANY_SOCIAL_LOGIN,
        REQUIRE_NO_SOCIAL_LOGIN,
        REQUIRE_WEEKLY_TOURNAMENT,
        REQUIRE_NO_FRIENDS_ON_FACEBOOK,
        REQUIRE_AT_LEAST_1_FACEBOOK_FRIEND,
        REQUIRE_NO_FRIENDS_AT_ALL_IN_ANY_SERVICE,
        REQUIRE_AT_LEAST_1_FRIEND_ON_ANY_SERVICE,
        REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD,
        REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD,
        REQUIRE_TOP_OF_LEADEROARD,
        REQUIRE_NOT_TOP_OF_LEADERBOARD
    };

    // For "[Player]" and "[Friend]"; empty where no condition has named anybody.
    struct Names
    {
        std::string playerName;
        std::string friendName;
    };

    eNotificationRule m_Rules = eNotificationRule::REQUIRE_NO_FACEBOOK_LOGIN;

    bool PassRule(const std::string& leaderboardName, Names& names) const;
    static int GetNumberOfConnectedServices(); // the player's own record counts as one
};

// Something that a schedule may say, when its conditions hold.
struct cLocalNotification
{
    // Texts or terms, which may hold "[Player]", "[Friend]" and "[TimeLeft]".
    struct cLocalNotificationContents
    {
        std::string m_NotificationTitle;
        std::string m_NotificationSubtitle;
        std::string m_NotificationBody;
    };

    std::string m_NotificationGroupName;
    std::vector<cLocalNotificationContents> m_TextOptions;
    std::string m_SoundName;
    std::string m_LaunchImage;
    std::vector<cNotificationRule> m_Rules;
    std::string m_RulesLeaderboardName = "Main";

    std::optional<cNotificationRule::Names> IsValid() const;
    cLocalNotificationContents GetNotificationText(const cNotificationRule::Names& names,
                                                   int scheduledTimeInSeconds) const;
    bool IsMemberOfAGroup() const { return m_TextOptions.size() > 1; }

    // The time left is that which the player will have when the notification shows.
    static std::string FormatTimeLeftTillEndOfTournament(std::string_view text, int scheduledTimeInSeconds);
};
} // namespace Varnow
