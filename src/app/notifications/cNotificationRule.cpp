/*
 * Tests one condition on the player's social state and, for some conditions, notes a first name
 * for the text. A rule that needs a name fails when none can be had, so that a text isn't left
 * with an unfilled placeholder. Ranking rules go through PassRanking, the others compare logins
 * and counts. The counts include the player.
 */
#include "app/notifications/cLocalNotification.h"
#include "social/players/cSocialPlayerManager.h"

namespace Varnow
{
namespace
{
using enum cNotificationRule::eNotificationRule;
using enum eSocialType;

// Gives `name` the player's first name on the social network, else on the game service. False when they are on neither.
bool TakeFirstName(const SharedPlayer& player, std::string& name)
{
    // The order of the list sets the preference. A null player gives false and leaves the name
    // alone.
    for (const eSocialType service : {SOCIAL_FACEBOOK, SOCIAL_NATIVE})
        if (player && player->IsConnectedToSocialService(service))
        {
            name = player->GetFirstName(service);
            return true;
        }
    return false;
}

// The four rules about who leads. The friend that they name is the rival: the runner-up, or whoever is on top.
bool PassRanking(cNotificationRule::eNotificationRule rule, cSocialPlayerManager& manager,
                 const std::string& leaderboardName, std::string& friendName)
{
    const bool onFacebook =
        rule == REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD || rule == REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD;
    const bool mustLead = rule == REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD || rule == REQUIRE_TOP_OF_LEADEROARD;
    const auto playerAt = [&](int place) {
        return onFacebook ? manager.GetPlayerAtIndexForSocialService(place, SOCIAL_FACEBOOK)
                          : manager.GetPlayerAtIndex(place);
    };

    // Reorders the manager's own list, which the places below refer to. Equal scores put the
    // player first, so a tie for the top counts as leading.
    manager.SortListByScore(leaderboardName, 0, cSocialPlayerManager::eEqualResult::ME_FIRST);
    const SharedPlayer leader = playerAt(0);
    // Leading also takes a runner-up with a name: a player alone on the board does not pass the
    // "top" rules.
    return leader && leader->IsMe() == mustLead && TakeFirstName(mustLead ? playerAt(1) : leader, friendName);
}
} // namespace

bool cNotificationRule::PassRule(const std::string& leaderboardName, Names& names) const
{
    cSocialPlayerManager* manager = cSocialPlayerManager::m_Instance;
    // Without a manager or a known leaderboard the counts stay 0. "No friends at all" then passes,
    // since 0 is below 2, while "no friends on Facebook" fails, since it wants exactly 1.
    const cLeaderboardModes* mode = manager ? manager->GetLeaderboardMode(leaderboardName) : nullptr;
    const bool loggedInToFacebook = manager && manager->IsConnetedToFacebook();
    const int players = mode ? manager->GetNumberOfSocialPlayers() : 0;
    const int facebookPlayers = mode ? manager->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK) : 0;

    switch (m_Rules)
    {
    case REQUIRE_NO_FACEBOOK_LOGIN: return !loggedInToFacebook;
    // The manager can be used unchecked here, as a login implies that there is one.
    case REQUIRE_FACEBOOK_LOGIN: return loggedInToFacebook && TakeFirstName(manager->GetMe(), names.playerName);
    case REQUIRE_ANY_SOCIAL_LOGIN:
        // The player's own record is one service, so a real login shows as 2 or more.
        return GetNumberOfConnectedServices() >= 2 && TakeFirstName(manager->GetMe(), names.playerName);
    case REQUIRE_NO_SOCIAL_LOGIN: return GetNumberOfConnectedServices() < 2;
    case REQUIRE_WEEKLY_TOURNAMENT: return mode && mode->m_IsWeeklyTournament;
    case REQUIRE_NO_FRIENDS_ON_FACEBOOK: return facebookPlayers == 1;
    case REQUIRE_AT_LEAST_1_FACEBOOK_FRIEND: return facebookPlayers > 1;
    case REQUIRE_NO_FRIENDS_AT_ALL_IN_ANY_SERVICE: return players < 2;
    case REQUIRE_AT_LEAST_1_FRIEND_ON_ANY_SERVICE: return players > 1;
    case REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD:
    case REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD:
    case REQUIRE_TOP_OF_LEADEROARD:
    case REQUIRE_NOT_TOP_OF_LEADERBOARD:
        // Testing `mode` first also covers the manager, because a mode is found through it.
        return mode && PassRanking(m_Rules, *manager, leaderboardName, names.friendName);
    }
    // Reached for a value outside the enum, which sets no condition.
    return true;
}

int cNotificationRule::GetNumberOfConnectedServices()
{
    const cSocialPlayerManager* manager = cSocialPlayerManager::m_Instance;
    // No manager or no player record gives 0, which counts as not logged in.
    return manager && manager->GetMe() ? manager->GetMe()->GetNumberOfSocialServices() : 0;
}
} // namespace Varnow
