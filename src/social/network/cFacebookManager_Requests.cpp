// What the player sends out: app requests and invites, likes and stories.

#include "social/network/cFacebookManager.h"

#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "social/network/cFBSharing.h"
#include "social/network/cFacebookUtil.h"

namespace Varnow::VNSocial
{
namespace
{
// Passed along only by the requests that name their recipients; the filtered form leaves that
// field at its default.
constexpr int MostRecipients = 1000;
constexpr const char* PublishPermission = "publish_actions";
// The object waits in the stored settings while the player is asked for the permission, since the
// login's answer does not carry it.
constexpr std::string_view WaitingLikeKey = "tmp_objectIDToLike";
} // namespace

std::string cFacebookManager::BuildAPICall(std::string_view path) const
{
    // The path must begin with a slash. With a version of "vX", "/me" becomes "/vX/me"; with none
    // it stays "/me".
    return (m_ForceGraphVersion.empty() ? "" : '/' + m_ForceGraphVersion) + std::string(path);
}

void cFacebookManager::CallCustomAPIRequest(std::string_view apiCall, ResultHandler handler)
{
    // Adds the version itself, so callers pass the bare path.
    Network().Graph({BuildAPICall(apiCall)}, std::move(handler));
}

// --- App requests ---

void cFacebookManager::SendAppRequest(std::string title, std::string message, std::string data,
                                      eAppRequestFilter filter, ResultHandler handler)
{
    SocialAppRequest request{std::move(title), std::move(message), std::move(data)};
    if (filter == eAppRequestFilter::APP_USERS_ONLY)
        request.filters = {"app_users"};
    else if (filter == eAppRequestFilter::NON_APP_USERS_ONLY)
        request.filters = {"app_non_users"};
    else if (filter != eAppRequestFilter::NONE)
        return;
    OpenAppRequest(request, std::move(handler));
}

void cFacebookManager::SendAppRequest(std::string title, std::string message, Recipients toPlayers, std::string data)
{
    SendAppRequest(std::move(title), std::move(message), std::move(toPlayers), std::move(data), SendAppRequestCallBack);
}

void cFacebookManager::SendAppRequest(std::string title, std::string message, Recipients toPlayers, std::string data,
                                      ResultHandler handler)
{
    OpenAppRequest({std::move(title), std::move(message), std::move(data), std::move(toPlayers), {}, MostRecipients},
                   std::move(handler));
}

void cFacebookManager::SendAppInviteRequest(std::string title, std::string message,
                                            const Recipients& toPlayerInvoteTokens, std::string data)
{
    // The friends leave the list only if the request was opened. When a login was started instead,
    // the list stays whole and the same friends can be picked again.
    if (OpenAppRequest(
            {std::move(title), std::move(message), std::move(data), toPlayerInvoteTokens, {}, MostRecipients},
            SendAppInviteRequestCallBack))
        for (const std::string& token : toPlayerInvoteTokens)
            DeleteInvitableFriendWithID(token);
}

// Returns true once the request has been handed to the network, which says nothing about its
// outcome. On false only a login has begun: the request is not kept, and the caller has to send it
// again.
bool cFacebookManager::OpenAppRequest(const SocialAppRequest& request, ResultHandler handler)
{
    if (!IsLoggedIn())
    {
        CallFBLogin();
        return false;
    }
    // An empty handler is replaced by the one that raises the app request events, so the outcome
    // is still reported.
    Network().AppRequest(request, handler ? std::move(handler) : SendAppRequestCallBack);
    return true;
}

// There is no separate event for failure: whatever is not a success counts as cancelled.
void cFacebookManager::SendAppRequestCallBack(const SocialResult& result)
{
    (result.Succeeded() ? OnAppRequestSent : OnAppRequestCancelled).Raise();
}

void cFacebookManager::DeleteAppRequest(std::string_view requestId)
{
    // The id is encoded so that a character such as a slash in it cannot change the path. The
    // empty handler means that nobody hears the outcome.
    Network().Graph({BuildAPICall('/' + PercentEncode(requestId)), "DELETE"}, {});
}

// --- Likes ---

void cFacebookManager::CallLikeRequest(const std::string& objectToLike, ResultHandler handler)
{
    // Clears what an earlier, unfinished like may have left behind, so that a later retry cannot
    // post the wrong object.
    StoredSettings::DeleteKey(WaitingLikeKey);
    if (HasPermission(PublishPermission))
        return PostLike(objectToLike, std::move(handler));

    // Stored before the login starts, because RetryLike reads it once the answer is in.
    StoredSettings::SetString(WaitingLikeKey, objectToLike);
    Network().LogInWithPublishPermissions(
        {PublishPermission}, ForThisLogin(&cFacebookManager::LoginWithWritePermissionsForObjectLikeCallback));
}

void cFacebookManager::PostLike(const std::string& objectToLike, ResultHandler handler)
{
    // For an empty object nothing is sent, and the handler is not called either.
    if (!objectToLike.empty())
        Network().Graph({BuildAPICall("/me/og.likes"), "POST", {{"object", objectToLike}}}, std::move(handler));
}

// Success here means only that the login went through, not that the permission was given. So the
// permissions are requested anew first, and RetryLike runs as the follow-up and checks them.
void cFacebookManager::LoginWithWritePermissionsForObjectLikeCallback(const SocialResult& result)
{
    if (result.Failed())
        cFacebookUtil::Log("Write Permissions Request Error: " + result.error);
    else if (result.cancelled || !Network().IsLoggedIn())
        cFacebookUtil::Log("Write Permissions Error: Not logged in");
    else
        RequestPermissions([this] { RetryLike(); });
}

// The one retry: a player who has declined the permission is not asked again.
void cFacebookManager::RetryLike()
{
    // The stored object is read before CallLikeRequest deletes the key. As the permission is there
    // now, that call goes straight to PostLike and cannot ask again.
    if (HasPermission(PublishPermission))
        return CallLikeRequest(StoredSettings::GetString(WaitingLikeKey));
    StoredSettings::DeleteKey(WaitingLikeKey);
    OnFBGraphLikeCancelled.Raise();
}

void cFacebookManager::CallLikeRequestCallback(const SocialResult& result)
{
    // Failure is tested first, so a result that is both failed and cancelled raises the failed
    // event.
    if (result.Failed())
        OnFBGraphLikeFailed.Raise();
    else
        (result.cancelled ? OnFBGraphLikeCancelled : OnFBGraphLikeSuccessful).Raise();
}

void cFacebookManager::CallCheckIfObjectLiked(std::string_view objectID, ResultHandler handler)
{
    // Encoded because the id may be a whole web address, whose slashes would otherwise split the
    // path.
    CallCustomAPIRequest("/me/likes/" + PercentEncode(objectID), std::move(handler));
}

// --- Stories ---

bool cFacebookManager::ShareStory(std::string_view id, const std::string& replaceSource, const std::string& replaceWith,
                                  std::string_view imageKey, const std::string& toPlayerID)
{
    // False without a sharing component, in which case neither story event follows from this call.
    return m_SharingStories && m_SharingStories->ShareStory(id, replaceSource, replaceWith, imageKey, toPlayerID);
}

bool cFacebookManager::ShareStory(std::string_view id, const StoryReplacements& replacements, std::string_view imageKey,
                                  const std::string& toPlayerID)
{
    return m_SharingStories && m_SharingStories->ShareStory(id, replacements, imageKey, toPlayerID);
}

void cFacebookManager::ShareStoryCallback(const SocialResult& result)
{
    (result.Succeeded() ? OnShareStorySuccess : OnShareStoryFailed).Raise();
}
} // namespace Varnow::VNSocial
