/*
 * Passes the game's calls on to the social network and turns the answers into stored state and
 * static events. A public method sends a request through Network(), and the handler that takes the
 * answer updates the fields here and often raises an event. Fetching the player and friends also
 * queues the list of invitable friends, which UpdateInvitableFriends then loads, followed by their
 * pictures one by one. Answers wrapped by ForThisLogin and picture downloads belong to the login
 * that began them, so a logout in between makes them void. App requests, likes and stories share
 * the login and the permissions, and a sent invite takes its friends off the list.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/render/DecodeTexture.h"
#include "engine/scene/Component.h"
#include "platform/socialnetwork/SocialNetwork.h"
#include "social/network/cFBInvitableFriends.h"
#include "social/players/cSocialPlayerData.h"

namespace Varnow::VNSocial
{
// Named here only for the two Ref fields; a source file that calls through one of them has to
// include the full class, as ShareStory's file does with cFBSharing.h.
class cFBLoginRewards;
class cFBSharing;

using StoryReplacements = std::vector<std::pair<std::string, std::string>>; // placeholder, value; applied in order

// The game's one door to the social network: login, account conflicts, friends and their pictures, invites and likes.
class cFacebookManager : public Component
{
public:
    using cFBInvitableFriends = VNSocial::cFBInvitableFriends;
    using ResultHandler = SocialNetwork::Handler;
    using PictureHandler = std::function<void(SharedTexture, const SharedIdentity&)>;
    using Recipients = std::vector<std::string>;

    enum class eFacebookState
    {
        STATE_NOT_LOGGED_IN = 0,
        STATE_LOGGING_IN = 100,
        STATE_LOGGED_IN = 200,
        STATE_BUSY = 300
    };

    enum class eFacebookConflictState
    {
        STATE_NO_CONFLICT,
        STATE_WAITING_FOR_USER_CHOICE, // another account than the last accepted one has logged in
        STATE_ACCEPT_REMOTE_CONFLICT,  // its online data replaces the local data
        STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN,
        STATE_CANCELED_CONFLICT
    };

    // REQUESTED only queues the list. UpdateInvitableFriends picks that up and moves on to
    // DOWNLOADING, and the answer ends in DOWNLOADED, or back in IDLE when it failed.
    enum class eInvitableFriendsStatus
    {
        IDLE,
        REQUESTED,
        DOWNLOADING,
        DOWNLOADED
    };

    // Here REQUESTED means that the next friend without a picture may be taken, and DOWNLOADING
    // that one picture is under way. IDLE means there is nothing to fetch: no list yet, or every
    // friend on it has a picture.
    enum class eInvitableFriendAvatarStatus
    {
        IDLE,
        REQUESTED,
        DOWNLOADING
    };

    // Narrows whom the request dialog offers. NONE sends no filter at all, and a value outside
    // these three makes SendAppRequest return without opening anything.
    enum class eAppRequestFilter
    {
        NONE,
        APP_USERS_ONLY,
        NON_APP_USERS_ONLY
    };

    static inline Ref<cFacebookManager> m_Instance;
    static Ref<cFacebookManager> GetInstance() { return m_Instance; }

    // The events are static, so listeners need no instance to subscribe, and static callbacks such
    // as ShareStoryCallback can raise them without one.
    static inline Event<> OnManualFBLoginCall;
    static inline Event<> OnFBInitComplete;
    static inline Event<> OnFBLoginSuccess;
    static inline Event<> OnFBLoginCancelled;
    static inline Event<> OnFBFirstEverLoginSuccess;
    static inline Event<> OnFBLoginFailed;
    static inline Event<> OnFBLogout;
    static inline Event<> OnShareStorySuccess;
    static inline Event<> OnShareStoryFailed;
    static inline Event<> OnAppRequestSent;
    static inline Event<> OnAppRequestCancelled;
    static inline Event<> OnFBConflictOccured; // answer with PlayerConflict_Continue or PlayerConflict_Cancel
    static inline Event<> OnFBConflictContinue;
    static inline Event<> OnFBConflictCancel;
    static inline Event<> OnFBInviteListDownloaded;
    static inline Event<> OnFBInviteListDownloadFailed;
    static inline Event<> OnFBGraphLikeSuccessful;
    static inline Event<> OnFBGraphLikeCancelled;
    static inline Event<> OnFBGraphLikeFailed;

    // Can lag behind the network until IsLoggedIn is called, so code about to act on the login
    // should ask that method, as OpenAppRequest does, and not read this field.
    eFacebookState m_State = eFacebookState::STATE_NOT_LOGGED_IN;
    std::string m_ForceGraphVersion;
    std::vector<std::string> m_BasicPermissions{"public_profile", "user_friends"};
    // Goes into the friends.limit part of the query, so friends beyond this number are not in the
    // answer.
    int m_MaxNumFriends = 50;
    // When set, and when a database controller exists, each successful fetch of the player also
    // hands the user id and access token to its RequestLogin.
    bool m_UseDatabase = true;
    bool m_TrackUserIdsAndProcessConflicts = true;
    bool m_DownloadInvitableFriends = true;
    // Zero or less keeps the list from being queued after a login, just as clearing
    // m_DownloadInvitableFriends does.
    int m_NumInvitableFriendsToGet = 50;
    Ref<cFBLoginRewards> m_FBLoginRewards; // by default the one on this object
    Ref<cFBSharing> m_SharingStories;      // likewise

    // --- Login ---

    bool IsLoggedIn(); // also brings m_State in line with the network
    bool IsLoggingIn() const { return m_State == eFacebookState::STATE_LOGGING_IN; }
    void CallFBLogin();
    void CallFBLogout();
    const std::string& GetLastResponse() const { return m_LastResponse; }

    // The answers of the network, or of the profile module.
    void OnInitComplete();
    void FBLoginCallback_Success();
    void FBLoginCallback_Cancelled();
    void FBLoginCallback_Failed(std::string_view error);
    void FBLogoutCallback();

    std::string BuildPermissionRequestString() const;
    void BuildGivenPermissionList(std::string_view response, bool clearFirst);
    bool HasPermission(std::string_view permission) const;

    void ProcessLoginRewards();
    void SetFirstTimeLogin(bool firstTime) { m_FirstTimeLogin = firstTime; }
    void SetRewardCount(int count);

    // --- Account conflicts ---

    bool IsWaitingForConflictResolution() const;
    bool ShouldConflictAcceptRemoteData() const;
    bool ShouldConflictAcceptRemoteFirstDeviceLogin() const;
    bool ConflictWasCancelled() const;
    void PlayerConflict_Continue();
    void PlayerConflict_Cancel();
    void ResetConflictState(); // once the account's data has been read
    void SetLastKnownFBUserID();

    // --- Friends and pictures ---

    void CallGetMeAndFriends();
    bool IsFetchingMeAndFriends() const { return m_FetchingMeAndFriends; }
    void GetAvatar(const SharedIdentity& player) { FetchAvatar(player, 0); }
    void GetAvatar(const SharedInvitableFriend& invitable) { FetchAvatar(invitable, 0); }
    // The handler gets the texture, which is null when the download failed, together with the same
    // player that was passed in. It is not called at all if a logout came first.
    void LoadPictureURL(std::string url, SharedIdentity player, PictureHandler handler);

    // Without force this does nothing unless the list has been queued; with force it starts over
    // at once, whatever the status.
    void GetInvitableFriendsList(bool force, int limit);
    bool UseNewInviteSystem() const; // the network's own app does the invites
    bool CanInviteFriendsWithoutBeingLoggedIn() const { return UseNewInviteSystem(); }
    bool HasGotListOfInvitableFriends() const;
    bool IsDownloadingInvitableFriends() const;
    int GetNumberOfInvitableFriends() const;
    SharedInvitableFriend GetInvitableFriendByIndex(int index) const;
    SharedInvitableFriend GetInvitableFriendByInviteID(std::string_view token) const;
    int GetInvitableFriendIndex(std::string_view token) const; // -1 when there is none
    void DeleteInvitableFriendWithID(std::string_view token);

    // --- Requests, likes and stories. Logged out, an app request starts a login instead. ---

    void SendAppRequest(std::string title, std::string message, std::string data, eAppRequestFilter filter,
                        ResultHandler handler = {});
    void SendAppRequest(std::string title, std::string message, Recipients toPlayers, std::string data);
    void SendAppRequest(std::string title, std::string message, Recipients toPlayers, std::string data,
                        ResultHandler handler);
    // Takes the tokens by reference and copies them into the request, because it needs them again
    // afterwards to take those friends off the list.
    void SendAppInviteRequest(std::string title, std::string message, const Recipients& toPlayerInvoteTokens,
                              std::string data);
    void DeleteAppRequest(std::string_view requestId);

    // This form reports through the three graph-like events; a handler given to the other form
    // takes the place of those events when the like is posted.
    void CallLikeRequest(const std::string& objectToLike) { CallLikeRequest(objectToLike, CallLikeRequestCallback); }
    void CallLikeRequest(const std::string& objectToLike, ResultHandler handler);
    void CallCheckIfObjectLiked(std::string_view objectID, ResultHandler handler);
    void CallCustomAPIRequest(std::string_view apiCall, ResultHandler handler);
    static void CheckIfObjectLikedCallback(const SocialResult& /*result*/) {}

    // True when the share dialog was opened; its outcome is one of the two story events.
    bool ShareStory(std::string_view id, const std::string& replaceSource, const std::string& replaceWith,
                    std::string_view imageKey, const std::string& toPlayerID);
    bool ShareStory(std::string_view id, const StoryReplacements& replacements, std::string_view imageKey,
                    const std::string& toPlayerID);
    static void ShareStoryCallback(const SocialResult& result);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void LoginCallback(const SocialResult& result);
    void ResumeLogin();
    void CheckAccount();
    void AcceptAccount(eFacebookConflictState state);
    bool IsConflictState(eFacebookConflictState state) const;
    void ResetInvitableStatus();
    void UpdateLoginPoll();
    void UpdateRewardQueue();
    void UpdateInvitableFriends();

    static SocialNetwork& Network() { return *SocialNetwork::m_Instance; }
    std::string BuildAPICall(std::string_view path) const;
    ResultHandler ForThisLogin(ResultHandler handler); // drops an answer that arrives after a logout
    // Binds a member function to this object, so that a caller can write
    // ForThisLogin(&cFacebookManager::SomeCallback) and still get the logout check.
    ResultHandler ForThisLogin(void (cFacebookManager::*method)(const SocialResult&))
    {
        return ForThisLogin(std::bind_front(method, this));
    }
    void RequestPermissions(std::function<void()> then = {});

    void GetMeAndFriendsCallback(const SocialResult& result);
    void InvitableFriendsCallBack(const SocialResult& result);
    // The attempt starts at 0 and travels with the callbacks, so each picture has its own count of
    // retries and no shared counter is needed.
    void FetchAvatar(const SharedIdentity& player, int attempt);
    void FetchAvatar(const SharedInvitableFriend& invitable, int attempt);
    void GetAvatarCallback(SharedTexture texture, const SharedIdentity& player, int attempt);
    void GetInvitableFriendAvatarCallback(SharedTexture texture, const SharedInvitableFriend& invitable, int attempt);
    // Takes its arguments by value because it is a coroutine: they must live in its frame until
    // the download ends, long after the caller's own variables have gone.
    Routine DownloadPicture(std::string url, std::function<void(SharedTexture)> handler);

    bool OpenAppRequest(const SocialAppRequest& request, ResultHandler handler);
    void PostLike(const std::string& objectToLike, ResultHandler handler);
    void LoginWithWritePermissionsForObjectLikeCallback(const SocialResult& result);
    void RetryLike();
    // Static, so that it converts to a ResultHandler as it is and can stand in for a missing
    // handler.
    static void SendAppRequestCallBack(const SocialResult& result);
    static void SendAppInviteRequestCallBack(const SocialResult& result) { SendAppRequestCallBack(result); }
    static void CallLikeRequestCallback(const SocialResult& result);

    bool m_IsInitialised = false;
    bool m_HasLoggedActivation = false;
    bool m_UseStoreProfileComponent = false;
    bool m_FetchingMeAndFriends = false;
    // Copied when a picture download starts and compared when it ends. A plain logged-in flag
    // would not do: with a logout and a new login in between it would look the same, while a count
    // has gone from, say, 2 to 3.
    int m_Logouts = 0;
    PictureFetcher m_Pictures{PictureUses::Avatar}; // for the whole session, which keeps what it refused
    std::string m_LastResponse;
    std::vector<std::string> m_GivenPermissions;
    eFacebookConflictState m_FBConflictState = eFacebookConflictState::STATE_NO_CONFLICT;

    bool m_CheckLoginFromStoreProfileInit = false;
    float m_LoginFromStoreProfileMaxTime = 10;
    float m_LoginFromStoreProfileTimer = 0;
    bool m_QueueGiveLoginRewards = false;
    bool m_FirstTimeLogin = false;

    // Shared pointers, so that a download still under way keeps its friend alive after the list
    // has been cleared or the friend deleted from it.
    std::vector<SharedInvitableFriend> m_InvitableFriends;
    eInvitableFriendsStatus m_InvitableFriendStatus = eInvitableFriendsStatus::IDLE;
    eInvitableFriendAvatarStatus m_InvitableFriendsAvatarStatus = eInvitableFriendAvatarStatus::IDLE;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cFacebookManager;
