#pragma once

#include "engine/core/Time.h"

namespace Varnow::VNSocial
{
enum class eLeaderboardTimeScope
{
    SCOPE_TODAY,
    SCOPE_THIS_WEEK,
    SCORE_ALL_TIME
};

enum class eLeaderboardPlayerScope
{
    COLLECTION_FRIENDS_ONLY,
    COLLECTION_GLOBAL
};

// One leaderboard on the platform's game service, and when its scores may be fetched again.
class cNativeSocialLeaderboard
{
public:
    virtual ~cNativeSocialLeaderboard() = default;

    std::string m_Name;                  // its id on the service
    std::string m_LinkToLeaderboardName; // the game's mode that it stands for
    eLeaderboardPlayerScope m_PlayerScope = eLeaderboardPlayerScope::COLLECTION_FRIENDS_ONLY;
    eLeaderboardTimeScope m_TimeScope = eLeaderboardTimeScope::SCOPE_TODAY;
    int m_TimeBetweenRefreshes = 120; // seconds

    bool IsNamed(std::string_view name) const { return m_Name == name || m_LinkToLeaderboardName == name; }

    bool CanLeaderboardBeRefreshed() const;
    void LeaderboardHasRefreshed();
    void ForceAllowRefresh();

private:
    int m_TimesRefreshed = 0;
    Clock::Moment m_LastRefreshedTimestamp;
};

class cGoogleServicesLeaderboard : public cNativeSocialLeaderboard
{
};

class cGameCenterLeaderboard : public cNativeSocialLeaderboard
{
};

class cGameCircleLeaderboard : public cNativeSocialLeaderboard
{
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cGameCenterLeaderboard;
using Varnow::VNSocial::cGameCircleLeaderboard;
using Varnow::VNSocial::cGoogleServicesLeaderboard;
using Varnow::VNSocial::cNativeSocialLeaderboard;
