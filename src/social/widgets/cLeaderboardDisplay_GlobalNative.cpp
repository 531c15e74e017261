/*
 * Fetches the game service's global scores and lists them. A request drops the cached players and
 * asks the service for new scores; a refresh counts the players cSocialPlayerManager holds by
 * then, fills the rows and gives them player, mode and rank. That manager is the only link between
 * the two steps.
 */
#include "social/widgets/cLeaderboardDisplay_GlobalNative.h"

#include "social/gameservice/cNativeSocial.h"
#include "social/players/cSocialPlayerManager.h"

namespace Varnow::VNSocial
{
void cLeaderboardDisplay_GlobalNative::RequestRefresh(bool force)
{
    QueueRefresh(force);
    if (cNativeSocialLeaderboard* leaderboard = FindNativeLeaderboard())
    {
        // Cleared before the scores are asked for, so that players from the last answer do not mix
        // with the new ones.
        cSocialPlayerManager::m_Instance->ClearGlobalNativePlayers();
        leaderboard->ForceAllowRefresh();
        cNativeSocial::Agent().GetLeaderboardScores(leaderboard);
    }
}

void cLeaderboardDisplay_GlobalNative::RefreshLeaderboard()
{
    if (!cSocialPlayerManager::m_Instance)
        return ResetLeaderboardItems();
    const auto [count, needToAddMeAtEnd] = cSocialPlayerManager::m_Instance->GetNumberOfGlobalNativeSocialPlayers();
    m_bNeedToAddMeAtEnd = needToAddMeAtEnd;
    FillRows(std::max(count, 1));
    ShowGameCenterLoginIncentive(true);
    AfterRefresh();
}

void cLeaderboardDisplay_GlobalNative::PopulateLeaderboard(int numDisplayItemsNeeded)
{
    const cSocialPlayerManager& players = *cSocialPlayerManager::m_Instance;
    m_NumActiveItems = 0;
    for (int index = 0; index < RowsFor(numDisplayItemsNeeded); ++index)
    {
        // A single row goes to the local player at rank 1, in the highscore's own mode.
        // RefreshLeaderboard asks for one row even when the count is 0.
        if (numDisplayItemsNeeded == 1)
            ShowRow(index, players.m_Me, eSocialType::SOCIAL_SELF, 1, m_GetMyHighscoreFromLeaderboardName, 0);
        else if (const SharedPlayer player = players.GetPlayerAtIndexForGlobalNativeService(index))
            ShowGlobalRow(index, player);
    }
}

void cLeaderboardDisplay_GlobalNative::ShowGlobalRow(int index, const SharedPlayer& player)
{
    // Done before ShowRow, which is given m_LeaderboardName and not the mode that the highscore
    // comes from.
    if (player->IsMe() && !m_GetMyHighscoreFromLeaderboardName.empty())
        player->SetScoreFromExternalSource(player->GetHighscore(m_GetMyHighscoreFromLeaderboardName), m_LeaderboardName,
                                           0, -1, -1, true, false);
    const int rank =
        player->IsMe() ? cSocialPlayerManager::m_Instance->GetMyGlobalRank() : player->GetRank(m_LeaderboardName, 0);
    ShowRow(index, player, eSocialType::SOCIAL_NATIVE, rank, m_LeaderboardName, 0);
}
} // namespace Varnow::VNSocial
