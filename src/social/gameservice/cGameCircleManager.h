#pragma once

#include "social/gameservice/cNativeSocialManager.h"

namespace Varnow::VNSocial
{
// The GameCircle agent. This build has no native side for it, so it never registers and only reads answers.
class cGameCircleManager : public cNativeSocialManager, public NativeSocialAgent
{
public:
    static constexpr std::string_view m_GCFirstTimeKey = "GC_Logged_In_Before";

    static inline Ref<cGameCircleManager> m_Instance;
    static Ref<cGameCircleManager> GetInstance() { return m_Instance; }

    std::vector<cGameCircleLeaderboard> m_GCLeaderboardDefinitions;

    cGameCircleManager();

    std::string SocialName() const override { return "GameCircle"; }
    bool IsLoggedIn() const override { return false; }
    bool IsBusy() const override { return IsRequesting(); }

    LeaderboardNames ResolveLeaderboardNames(std::string_view name) const
    {
        return Resolve(m_GCLeaderboardDefinitions, name);
    }

private:
    void Awake() override;

    void onAuthenticationSuccess(const std::string& payload);
    void refreshSignInState() {}
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cGameCircleManager;
