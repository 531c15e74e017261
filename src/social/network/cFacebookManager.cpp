/*
 * Runs the social-network login: initialisation, login and logout, permissions, account conflicts
 * and login rewards. A successful login checks the account against the last known user, asks for
 * the player and friends, and then raises its events. The conflict state tells whether the
 * account's remote data is to be accepted on this phone, and stored settings carry an unfinished
 * merge across restarts. Update drives the login poll, the reward queue and the invitable friends,
 * each behind its own flag.
 */
#include "social/network/cFacebookManager.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "platform/socialnetwork/ProfileEvents.h"
#include "social/JsonFields.h"
#include "social/database/cVNDatabaseController.h"
#include "social/network/cFBLoginRewards.h"
#include "social/network/cFBSharing.h"
#include "social/players/cSocialPlayerManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::VNSocial
{
using enum cFacebookManager::eFacebookState;
using enum cFacebookManager::eFacebookConflictState;

namespace
{
constexpr std::string_view LoggedInBeforeKey = "FB_Logged_In_Before";
// The account last accepted on this device; another id at login counts as a conflict.
constexpr std::string_view LastKnownUserKey = "FB_Last_Known_User_ID";
constexpr std::string_view UnmergedStateKey = "FB_Unmerged_Conflict_State"; // until the account's data has been read
} // namespace

void cFacebookManager::Awake()
{
    if (m_Instance)
        return DestroyImmediate(this);
    m_Instance = this;
}

void cFacebookManager::Start()
{
    if (!StoredSettings::HasKey(LoggedInBeforeKey))
        StoredSettings::SetInt(LoggedInBeforeKey, 0);
    if (!m_FBLoginRewards)
        m_FBLoginRewards = Object().GetComponent<cFBLoginRewards>();
    if (!m_SharingStories)
        m_SharingStories = Object().GetComponent<cFBSharing>();

    m_UseStoreProfileComponent = ProfileEvents::m_Instance != nullptr;
    if (!m_UseStoreProfileComponent && !m_IsInitialised)
        Network().Init(
            [self = Ref<cFacebookManager>(this)] {
                if (self)
                    self->OnInitComplete();
            },
            [](bool) {});

    if (UseNewInviteSystem())
        m_DownloadInvitableFriends = false;
}

void cFacebookManager::Update()
{
    if (m_CheckLoginFromStoreProfileInit)
        UpdateLoginPoll();
    if (m_QueueGiveLoginRewards)
        UpdateRewardQueue();
    if (m_DownloadInvitableFriends)
        UpdateInvitableFriends();
}

// Wraps a handler so that it runs only while this object exists and no logout has happened since.
// If m_Logouts was 2 when the request went out and a logout makes it 3, the late answer is dropped
// and cannot reach the next login.
cFacebookManager::ResultHandler cFacebookManager::ForThisLogin(ResultHandler handler)
{
    return [self = Ref<cFacebookManager>(this), logouts = m_Logouts,
            handler = std::move(handler)](const SocialResult& result) {
        if (self && self->m_Logouts == logouts)
            handler(result);
    };
}

// --- Login ---

void cFacebookManager::OnInitComplete()
{
    m_IsInitialised = true;
    // The exchange returns the old value, so the activation is reported only once even if
    // initialisation completes again.
    if (!std::exchange(m_HasLoggedActivation, true))
        Network().ActivateApp();

    // Without a login at this point, Update polls for one; a login that is already there is
    // resumed below.
    m_CheckLoginFromStoreProfileInit = !Network().IsLoggedIn();
    m_LoginFromStoreProfileTimer = 0;
    if (Network().IsLoggedIn())
    {
        ResumeLogin();
        ProcessLoginRewards();
    }
    OnFBInitComplete.Raise();
}

// The network may restore a login some time after it has reported that it is ready.
void cFacebookManager::UpdateLoginPoll()
{
    m_LoginFromStoreProfileTimer += Time::DeltaTime();
    const bool isOver = m_LoginFromStoreProfileTimer >= m_LoginFromStoreProfileMaxTime;
    // Polling stops at the time limit or at the first login found, so one poll resumes a login at
    // most once.
    m_CheckLoginFromStoreProfileInit = !isOver && !Network().IsLoggedIn();
    if (!isOver && Network().IsLoggedIn())
        ResumeLogin();
}

void cFacebookManager::ResumeLogin()
{
    CheckAccount(); // the player may have quit without answering a conflict
    CallGetMeAndFriends();
}

bool cFacebookManager::IsLoggedIn()
{
    // Also brings m_State into line: a login lifts a lower state to STATE_LOGGED_IN but keeps a
    // higher one, and no login resets it. This relies on the enumerators being ordered by
    // progress.
    const bool loggedIn = Network().IsLoggedIn();
    m_State = loggedIn ? std::max(m_State, STATE_LOGGED_IN) : STATE_NOT_LOGGED_IN;
    return loggedIn;
}

void cFacebookManager::CallFBLogin()
{
    OnManualFBLoginCall.Raise();
    m_State = STATE_LOGGING_IN;
    m_CheckLoginFromStoreProfileInit = false; // this login will report itself
    if (ProfileEvents::m_Instance)
        ProfileEvents::m_Instance->Login(ProfileProvider::FACEBOOK);
    else
        Network().LogInWithReadPermissions(m_BasicPermissions, ForThisLogin(&cFacebookManager::LoginCallback));
}

void cFacebookManager::LoginCallback(const SocialResult& result)
{
    if (result.Failed())
        return FBLoginCallback_Failed(result.error);
    // An answer without an error may still leave no login, which is treated like a cancel.
    if (result.cancelled || !Network().IsLoggedIn())
        return FBLoginCallback_Cancelled();
    RequestPermissions();
    FBLoginCallback_Success();
}

void cFacebookManager::FBLoginCallback_Success()
{
    m_LastResponse = "Login was successful!";
    m_State = STATE_LOGGED_IN;
    m_CheckLoginFromStoreProfileInit = false;
    // Settles the conflict state before the login events, so their listeners can already ask for
    // it.
    CheckAccount();
    ResetInvitableStatus();
    CallGetMeAndFriends();

    if (StoredSettings::GetInt(LoggedInBeforeKey) == 0)
    {
        StoredSettings::SetInt(LoggedInBeforeKey, 1);
        OnFBFirstEverLoginSuccess.Raise();
    }
    StoredSettings::Save();
    OnFBLoginSuccess.Raise();
}

void cFacebookManager::FBLoginCallback_Cancelled()
{
    m_LastResponse = "Login cancelled by Player";
    m_State = STATE_NOT_LOGGED_IN;
    OnFBLoginCancelled.Raise();
}

void cFacebookManager::FBLoginCallback_Failed(std::string_view error)
{
    m_LastResponse = "Error Response:\n" + std::string(error);
    m_State = STATE_NOT_LOGGED_IN;
    OnFBLoginFailed.Raise();
}

void cFacebookManager::CallFBLogout()
{
    if (m_UseStoreProfileComponent)
        return ProfileEvents::m_Instance->Logout(ProfileProvider::FACEBOOK);
    Network().LogOut();
    if (!Network().IsLoggedIn())
        FBLogoutCallback();
}

void cFacebookManager::FBLogoutCallback()
{
    // From here on, ForThisLogin drops the answers still under way. A dropped answer cannot reset
    // m_FetchingMeAndFriends, so that happens here.
    ++m_Logouts;
    m_State = STATE_NOT_LOGGED_IN;
    m_FetchingMeAndFriends = false;
    m_GivenPermissions.clear();
    if (m_UseDatabase && cVNDatabaseController::m_Instance)
        cVNDatabaseController::m_Instance->RequestLogout();
    if (cSocialPlayerManager::m_Instance)
        cSocialPlayerManager::m_Instance->RemoveAllSocialPlayersWithService(eSocialType::SOCIAL_FACEBOOK);
    ResetInvitableStatus();
    OnFBLogout.Raise();
}

// --- Permissions ---

std::string cFacebookManager::BuildPermissionRequestString() const
{
    return Join(m_BasicPermissions, ",");
}

// The callback runs after the list has been rebuilt, even if the answer named no permissions;
// after a logout it does not run at all.
void cFacebookManager::RequestPermissions(std::function<void()> then)
{
    CallCustomAPIRequest("/me/permissions", ForThisLogin([this, then = std::move(then)](const SocialResult& result) {
                             BuildGivenPermissionList(result.text, true);
                             if (then)
                                 then();
                         }));
}

void cFacebookManager::BuildGivenPermissionList(std::string_view response, bool clearFirst)
{
    if (clearFirst)
        m_GivenPermissions.clear();
    const Json answer = ParseJson(response).value_or(Json());
    if (const Json* entries = JsonFields::Array(answer, "data"))
        for (const Json& entry : *entries)
        {
            const std::optional<std::string> permission = JsonFields::Text(entry, "permission");
            // An entry without a status counts as granted, while one with the status "declined" is
            // left out.
            if (permission && JsonFields::Text(entry, "status").value_or("granted") == "granted")
                m_GivenPermissions.push_back(*permission);
        }
}

bool cFacebookManager::HasPermission(std::string_view permission) const
{
    return std::ranges::find(m_GivenPermissions, permission) != m_GivenPermissions.end();
}

// --- Account conflicts ---

void cFacebookManager::CheckAccount()
{
    // This stays the result when the account is the last known one and no merge is pending.
    m_FBConflictState = STATE_NO_CONFLICT;
    if (!m_TrackUserIdsAndProcessConflicts)
        return;

    const std::string lastKnown = StoredSettings::GetString(LastKnownUserKey);
    // With "100" stored, a login as "200" is another account; with nothing stored there is none to
    // differ from.
    const bool isAnother = !lastKnown.empty() && lastKnown != Network().CurrentAccessToken().userId;
    const auto unmerged = static_cast<eFacebookConflictState>(StoredSettings::GetInt(UnmergedStateKey));
    // AcceptAccount stores the new id before the data has arrived, so after a restart the ids
    // match. The pending state is what makes the player be asked again.
    if (isAnother || unmerged == STATE_ACCEPT_REMOTE_CONFLICT)
    {
        m_FBConflictState = STATE_WAITING_FOR_USER_CHOICE;
        OnFBConflictOccured.Raise();
    }
    else if (!StoredSettings::HasKey(LastKnownUserKey) || unmerged == STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN)
    {
        // For the first login on this device, or one whose data was never read, the remote data is
        // accepted without asking.
        m_FBConflictState = STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN;
        AcceptAccount(m_FBConflictState);
    }
}

// The game may end, or the database fail, before the account's data arrives. The next login then takes it up again,
// or this phone's progress would be uploaded over the account's.
void cFacebookManager::AcceptAccount(eFacebookConflictState state)
{
    if (m_UseDatabase)
        StoredSettings::SetInt(UnmergedStateKey, static_cast<int>(state));
    // This saves the settings too, so the pending state is written along with the id.
    SetLastKnownFBUserID();
}

void cFacebookManager::ResetConflictState()
{
    m_FBConflictState = STATE_NO_CONFLICT;
    // Deleting the key ends the pending merge; as long as it is there, CheckAccount takes the
    // merge up again.
    if (StoredSettings::HasKey(UnmergedStateKey))
    {
        StoredSettings::DeleteKey(UnmergedStateKey);
        StoredSettings::Save();
    }
}

void cFacebookManager::SetLastKnownFBUserID()
{
    StoredSettings::SetString(LastKnownUserKey, Network().CurrentAccessToken().userId);
    StoredSettings::Save();
}

void cFacebookManager::PlayerConflict_Continue()
{
    AcceptAccount(STATE_ACCEPT_REMOTE_CONFLICT);
    // Listeners of this event still find the conflict state from before; the accepted state shows
    // only after they return.
    OnFBConflictContinue.Raise();
    m_FBConflictState = STATE_ACCEPT_REMOTE_CONFLICT;
}

void cFacebookManager::PlayerConflict_Cancel()
{
    // The last known id is left alone, so another login with the refused account raises the
    // conflict again. The state is set after the logout, so OnFBLogout listeners do not see it as
    // cancelled yet.
    CallFBLogout();
    m_FBConflictState = STATE_CANCELED_CONFLICT;
    OnFBConflictCancel.Raise();
}

// With tracking off, the queries below answer false whatever the state holds.
bool cFacebookManager::IsConflictState(eFacebookConflictState state) const
{
    return m_TrackUserIdsAndProcessConflicts && m_FBConflictState == state;
}

bool cFacebookManager::IsWaitingForConflictResolution() const
{
    return IsConflictState(STATE_WAITING_FOR_USER_CHOICE);
}

bool cFacebookManager::ShouldConflictAcceptRemoteData() const
{
    return IsConflictState(STATE_ACCEPT_REMOTE_CONFLICT);
}

bool cFacebookManager::ShouldConflictAcceptRemoteFirstDeviceLogin() const
{
    return IsConflictState(STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN);
}

bool cFacebookManager::ConflictWasCancelled() const
{
    return IsConflictState(STATE_CANCELED_CONFLICT);
}

// --- Login rewards ---

void cFacebookManager::ProcessLoginRewards()
{
    if (!m_FBLoginRewards)
        return;
    m_QueueGiveLoginRewards = true;
    // Passes the login on as a repeated one; cFBLoginRewards still treats it as a first one while
    // its own count is 0.
    m_FirstTimeLogin = false;
}

// Takes a higher count, or any count once the player has chosen the other account's data. With 1
// held here, an incoming 0 is ignored, but after that choice it replaces the 1.
void cFacebookManager::SetRewardCount(int count)
{
    // A document uploaded just before the grant must not earn the same account its rewards again.
    if (m_FBLoginRewards && (count > m_FBLoginRewards->GetRewardCount() || ShouldConflictAcceptRemoteData()))
        m_FBLoginRewards->SetRewardCount(count);
}

void cFacebookManager::UpdateRewardQueue()
{
    // A logout drops the waiting request, so it does not carry over to the next login.
    if (!IsLoggedIn())
    {
        m_QueueGiveLoginRewards = false;
        return;
    }
    const cSocialPlayerManager* players = cSocialPlayerManager::m_Instance;
    // The queue flag stays set, so the next frame tries again once the refresh is over.
    if (!m_FBLoginRewards || (players && players->IsWaitingForServiceRefresh(eSocialType::SOCIAL_FACEBOOK)))
        return;
    // The status leaves IDLE with this call, so later frames only wait for REWARDED and then clear
    // the queue.
    if (m_FBLoginRewards->ShouldRequestRewards())
        m_FBLoginRewards->GiveReward(m_FirstTimeLogin);
    m_QueueGiveLoginRewards = !m_FBLoginRewards->HaveRewardsBeenProcessed();
}
} // namespace Varnow::VNSocial
