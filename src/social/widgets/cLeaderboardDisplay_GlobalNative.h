#pragma once

#include "social/widgets/cLeaderboardDisplay.h"

namespace Varnow::VNSocial
{
// The game service's global leaderboard, with the local player after it. Give it a mode of its own: it copies the
// player's highscore into that mode's current week.
class cLeaderboardDisplay_GlobalNative : public cLeaderboardDisplay
{
public:
    std::string m_GetMyHighscoreFromLeaderboardName = "Main";

    void RequestRefresh(bool force) override;
    void RefreshLeaderboard() override;
    void PopulateLeaderboard(int numDisplayItemsNeeded) override;

private:
    void ShowGlobalRow(int index, const SharedPlayer& player);

    bool m_bNeedToAddMeAtEnd = false;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cLeaderboardDisplay_GlobalNative;
