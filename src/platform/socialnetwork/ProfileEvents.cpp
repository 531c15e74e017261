/*
 * Passes login and logout on to the social network and raises the outcome as events. Only FACEBOOK
 * is served; other providers get a failure event. A SocialNetwork must exist before Start runs,
 * because its instance is used unchecked.
 */
#include "platform/socialnetwork/ProfileEvents.h"

#include "engine/core/MainThread.h"
#include "platform/socialnetwork/SocialNetwork.h"

namespace
{
constexpr const char* UnknownProvider = "This provider is not available";

void ReportLogin(const SocialResult& result)
{
    const SocialNetwork& network = *SocialNetwork::m_Instance;
    // The error is tested first, so a result with both an error and the cancelled mark counts as
    // failed. One with neither still counts as cancelled if nobody is logged in, as there would be
    // no user id to report.
    if (result.Failed())
        ProfileEvents::OnLoginFailed.Raise(ProfileProvider::FACEBOOK, result.error);
    else if (result.cancelled || !network.IsLoggedIn())
        ProfileEvents::OnLoginCancelled.Raise(ProfileProvider::FACEBOOK);
    else
        ProfileEvents::OnLoginFinished.Raise({ProfileProvider::FACEBOOK, network.CurrentAccessToken().userId});
}
} // namespace

void ProfileEvents::Start()
{
    SocialNetwork::m_Instance->Init([] { OnProfileInitialized.Raise(); }, [](bool) {});
}

void ProfileEvents::Login(ProfileProvider provider)
{
    if (provider == ProfileProvider::FACEBOOK)
        SocialNetwork::m_Instance->LogInWithReadPermissions(m_Permissions, ReportLogin);
    else
        MainThread::Post([provider] { OnLoginFailed.Raise(provider, UnknownProvider); });
}

void ProfileEvents::Logout(ProfileProvider provider)
{
    if (provider != ProfileProvider::FACEBOOK)
        return MainThread::Post([provider] { OnLogoutFailed.Raise(provider, UnknownProvider); });
    // LogOut takes no handler, so the finished event is posted from here.
    SocialNetwork::m_Instance->LogOut();
    MainThread::Post([provider] { OnLogoutFinished.Raise(provider); });
}
