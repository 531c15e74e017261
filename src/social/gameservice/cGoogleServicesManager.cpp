/*
 * Bridges the game's social calls to static methods of a Java class and takes the answers back by
 * message name. Awake registers the object as the agent and binds the Java class that the later
 * calls go through. Leaderboard calls first translate the given name to the service's id and do
 * nothing when no definition matches. The sign-in answers keep one static flag up to date, which
 * decides whether achievements are shown or a sign-in starts.
 */
#include "social/gameservice/cGoogleServicesManager.h"

#include "ads/QorAppTrunkInterface.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "social/gameservice/cNativeSocial.h"

#include <fmt/core.h>

namespace Varnow::VNSocial
{
cGoogleServicesManager::cGoogleServicesManager()
{
    Answer("onAuthenticationSuccess", &cGoogleServicesManager::onAuthenticationSuccess);
    Answer("refreshSignInState", &cGoogleServicesManager::refreshSignInState);
}

void cGoogleServicesManager::Awake()
{
    // A duplicate leaves here, before it can reach setAgent, which throws for a second agent.
    if (m_Instance)
        return DestroyImmediate(this);
    // The flag is static and would otherwise keep the value that an earlier instance left.
    m_IsSignedIn = false;
    QorAppTrunkInterface::clientAwake();
    cNativeSocial::setAgent(*this);
    m_Instance = this;
    m_JavaClass = JavaClass("com.varnow.android.modules.c");
    m_JavaClass.CallStatic("Awake", true);
}

void cGoogleServicesManager::OnApplicationPause(bool paused)
{
    QorAppTrunkInterface::clientPause(paused);
}

void cGoogleServicesManager::OnApplicationQuit()
{
    QorAppTrunkInterface::clientDestroy();
}

void cGoogleServicesManager::DoLogInButtonAction()
{
    m_JavaClass.CallStatic("StartSignIn");
}

void cGoogleServicesManager::DoLogOutButtonAction()
{
    m_JavaClass.CallStatic("StartSignOut");
}

void cGoogleServicesManager::ShowLeaderboard(std::string_view leaderboard)
{
    // An empty name stands for the first definition.
    if (leaderboard.empty() && !m_GPGSLeaderboardDefinitions.empty())
        leaderboard = m_GPGSLeaderboardDefinitions.front().m_Name;
    if (const std::string id = ResolveLeaderboardNames(leaderboard).platformId; !id.empty())
        m_JavaClass.CallStatic("StartLeaderboardActivity", id);
}

void cGoogleServicesManager::ShowAchievements()
{
    if (m_IsSignedIn)
        m_JavaClass.CallStatic("StartAchievementsActivity");
    else
        DoLogInButtonAction();
}

void cGoogleServicesManager::SubmitScore(std::string_view name, int score, int additionalData)
{
    if (const std::string id = ResolveLeaderboardNames(name).platformId; !id.empty())
        m_JavaClass.CallStatic("SubmitScore", id, score, additionalData);
}

void cGoogleServicesManager::SubmitAchievement(const std::string& achievementId, double percentageComplete, bool)
{
    m_JavaClass.CallStatic("SubmitAchievement", achievementId, percentageComplete);
}

void cGoogleServicesManager::SubmitAchievements(const AchievementProgress& achievementProgress, bool)
{
    std::vector<std::string> ids, percentages;
    for (const auto& [id, percentage] : achievementProgress)
    {
        ids.push_back(id);
        // At most 15 significant digits and no trailing zeros, so 50.0 becomes "50". Ids and
        // percentages belong together by their position in the two joined strings.
        percentages.push_back(fmt::format("{:.15G}", percentage));
    }
    m_JavaClass.CallStatic("SubmitAchievementsBatch", Join(ids, ","), Join(percentages, ","));
}

void cGoogleServicesManager::onAuthenticationSuccess(const std::string& payload)
{
    const std::optional<PlayerRecord> record = ReadSignIn(payload);
    if (!record)
        return;
    // This may raise the first-ever event, whose listeners still see the flag as it was; listeners
    // of OnAuthenticatedSuccess find both the player and the flag in place.
    AddLocalPlayer(*record, m_GPGSFirstTimeKey);
    m_IsSignedIn = true;
    OnAuthenticatedSuccess.Raise();
}

void cGoogleServicesManager::onAuthenticationFailed()
{
    // Cleared before the base class raises the event, so its listeners already read signed out.
    m_IsSignedIn = false;
    cNativeSocialManager::onAuthenticationFailed();
}
} // namespace Varnow::VNSocial
