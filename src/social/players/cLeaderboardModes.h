#pragma once

#include <algorithm>
#include <string>

namespace Varnow::VNSocial
{
// One leaderboard that every player holds scores for.
struct cLeaderboardModes
{
    std::string m_LeaderboardName;
    bool m_IsWeeklyTournament = false;
    int m_HistoryLength = 1;               // weeks kept
    int m_ShowWeeklyLeaderboardIndex = -1; // the past week whose results are due to be shown; -1: none

    const std::string& Name() const { return m_LeaderboardName; }
    bool IsWeeklyTournament() const { return m_IsWeeklyTournament; }
    int HistoryLength() const { return std::max(m_HistoryLength, 1); }
    int ShowWeeklyLeaderboardIndex() const { return m_ShowWeeklyLeaderboardIndex; }
    void SetShowWeeklyLeaderboardIndex(int index) { m_ShowWeeklyLeaderboardIndex = index; }
};

inline constexpr std::string_view MainLeaderboard = "Main"; // the mode that runs are reported to
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cLeaderboardModes;
using Varnow::VNSocial::MainLeaderboard;
