/*
 * Joins the shared manager base with the agent interface, so one object both carries out the
 * game's social calls and receives the answers. Calls go out through the Java class handle, and
 * the private handlers take the answers and update a static signed-in flag. IsLoggedIn reads that
 * flag, while IsBusy depends on the leaderboard status in the base class.
 */
#pragma once

#include "platform/java/Java.h"
#include "social/gameservice/cNativeSocialManager.h"

namespace Varnow::VNSocial
{
// The game-service agent on Android. It calls the games module, which answers with messages to this object.
class cGoogleServicesManager : public cNativeSocialManager, public NativeSocialAgent
{
public:
    // Names the stored setting that marks the first sign-in on this device; under another name the
    // first-ever event would be raised again for players who have signed in before.
    static constexpr std::string_view m_GPGSFirstTimeKey = "GPGS_Logged_In_Before";

    static inline Ref<cGoogleServicesManager> m_Instance;
    static Ref<cGoogleServicesManager> GetInstance() { return m_Instance; }

    std::vector<cGoogleServicesLeaderboard> m_GPGSLeaderboardDefinitions;

    cGoogleServicesManager();

    std::string SocialName() const override { return "GooglePlay"; }
    bool IsLoggedIn() const override { return m_IsSignedIn; }
    bool IsBusy() const override { return IsRequesting(); }
    void DoLogInButtonAction() override;
    void DoLogOutButtonAction() override;
    void ShowLeaderboard(std::string_view leaderboard) override;
    void ShowAchievements() override; // signed out, it starts the sign-in instead
    void SubmitScore(std::string_view name, int score, int additionalData) override;
    void SubmitAchievement(const std::string& achievementId, double percentageComplete, bool showNotification) override;
    void SubmitAchievements(const AchievementProgress& achievementProgress, bool showNotification) override;

    // Accepts the service's id as well as the linked name; the first definition that fits is
    // taken.
    LeaderboardNames ResolveLeaderboardNames(std::string_view name) const
    {
        return Resolve(m_GPGSLeaderboardDefinitions, name);
    }

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void onAuthenticationSuccess(const std::string& payload);
    void onAuthenticationFailed() override;
    // Only the exact text "1" counts as signed in; an empty payload signs out. No event is raised
    // either way.
    void refreshSignInState(const std::string& payload) { m_IsSignedIn = payload == "1"; }

    static inline bool m_IsSignedIn = false;
    JavaClass m_JavaClass;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cGoogleServicesManager;
