#include "social/gameservice/cNativeSocialLeaderboard.h"

namespace Varnow::VNSocial
{
bool cNativeSocialLeaderboard::CanLeaderboardBeRefreshed() const
{
    return m_TimesRefreshed == 0 ||
           Clock::Now() - m_LastRefreshedTimestamp > std::chrono::seconds(m_TimeBetweenRefreshes);
}

void cNativeSocialLeaderboard::LeaderboardHasRefreshed()
{
    ++m_TimesRefreshed;
    m_LastRefreshedTimestamp = Clock::Now();
}

void cNativeSocialLeaderboard::ForceAllowRefresh()
{
    // One tick more than the interval, since the clock may not move before the next test.
    m_LastRefreshedTimestamp = Clock::Now() - std::chrono::seconds(m_TimeBetweenRefreshes) - Clock::Moment::duration(1);
}
} // namespace Varnow::VNSocial
