#pragma once

#include "social/gameservice/cNativeSocialLeaderboard.h"

#include <utility>
#include <vector>

namespace Varnow::VNSocial
{
// The platform's game service. An agent overrides what its service offers; the rest does nothing.
// A leaderboard is named by the game's mode ("Main") or by its id on the service.
class NativeSocialAgent
{
public:
    using AchievementProgress = std::vector<std::pair<std::string, double>>; // registration id, percentage

    virtual ~NativeSocialAgent() = default;

    virtual std::string SocialName() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsBusy() const = 0; // a leaderboard request is in flight
    virtual void DoLogInButtonAction() {}
    virtual void DoLogOutButtonAction() {}

    virtual void ShowGame() {}
    virtual void ShowLeaderboard(std::string_view /*leaderboard*/) {} // "" is the first one
    virtual void ShowAchievements() {}

    virtual void ClearAllLoadedLeaderboards() {}
    virtual void ClearGlobalLoadedLeaderboards() {}
    virtual void ClearLoadedLeaderboard(std::string_view /*name*/, bool /*reload*/) {}
    virtual cNativeSocialLeaderboard* GetLeaderboardWithName(std::string_view /*name*/, bool /*useScopeFilter*/,
                                                             eLeaderboardPlayerScope /*scopeFilter*/)
    {
        return nullptr;
    }
    virtual void GetLeaderboardScores(cNativeSocialLeaderboard* /*leaderboard*/) {}

    virtual void SubmitScore(std::string_view /*name*/, int /*score*/, int /*additionalData*/) {}
    virtual void SubmitAchievement(const std::string& /*achievementId*/, double /*percentageComplete*/,
                                   bool /*showNotification*/)
    {
    }
    virtual void SubmitAchievements(const AchievementProgress& /*achievementProgress*/, bool /*showNotification*/) {}
    virtual void ResetAchievements() {}
};

// Answers while no real agent exists.
class NoNativeSocialAgent final : public NativeSocialAgent
{
public:
    std::string SocialName() const override { return "(null)"; }
    bool IsLoggedIn() const override { return false; }
    bool IsBusy() const override { return false; }
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::NativeSocialAgent;
using Varnow::VNSocial::NoNativeSocialAgent;
