/*
 * Moves the player's document and the friends' documents between the game and the player database
 * through a state machine. The public requests leave a state or a pending flag, Update starts the
 * matching routine, and FinishRequest chooses what comes next, a friends' download before an
 * upload. A login fetches and merges the player's own document and then forces a friends' pass.
 * Each request routine notes m_Session at its start and compares it after waiting, so an answer
 * for an ended session is dropped. Times in the replies correct the clock from which weeks and
 * days are counted.
 */
#include "social/database/cVNDatabaseController.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/web/WebRequest.h"
#include "platform/localservices/LocalServices.h"
#include "savedata/cSaveDataManager.h"
#include "social/JsonFields.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::Sync
{
using enum cVNDatabaseController::eState;

namespace
{
constexpr float SettlingTimeAfterConflict = 2; // seconds; a refused account has logged out by then

bool IsNetworkLoggedIn()
{
    return SocialNetwork::m_Instance && SocialNetwork::m_Instance->IsLoggedIn();
}

bool IsChoicePending()
{
    return cFacebookManager::m_Instance && cFacebookManager::m_Instance->IsWaitingForConflictResolution();
}

bool WasAccountRefused()
{
    return cFacebookManager::m_Instance && cFacebookManager::m_Instance->ConflictWasCancelled();
}

void EndConflict()
{
    if (cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->ResetConflictState();
}

// The cookie is copied into a request header, where a line break would end that header and begin
// another.
bool IsSafeInHeader(std::string_view text)
{
    return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

int NearestSecond(Clock::Moment moment)
{
    return Saturate(std::int64_t{std::chrono::round<std::chrono::seconds>(moment).time_since_epoch().count()});
}

int TimeLeft(int elapsed, int period)
{
    // With 90000 seconds elapsed and a period of 86400, 82800 are left. On an exact boundary the
    // whole period is left, not 0. The period must not be 0.
    return std::max(period - elapsed % period, 0);
}
} // namespace

cVNDatabaseController::cVNDatabaseController()
    : m_DatabaseLoginServer(Hosts::Login() + "/v2/login.php"), m_DatabaseDataServer(Hosts::Data())
{
}

void cVNDatabaseController::Awake()
{
    // A second controller removes its own object, so the first keeps its session and state when a
    // scene loads again.
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;
    Scene::KeepAcrossLoads(Object());
}

void cVNDatabaseController::Start()
{
    m_HasShownStructureMismatchMessage = false;
    QorApp::OnReachabilityChanged.Subscribe(this, &cVNDatabaseController::OnReachabilityChanged);
}

void cVNDatabaseController::OnApplicationPause(bool paused)
{
    if (!paused && m_ReRequestMyDataOnAppResume)
        RequestMyData();
}

void cVNDatabaseController::OnReachabilityChanged(QorApp::eOnlineStatus status, bool wasOffline)
{
    const cSaveDataManager* saves = cSaveDataManager::m_Instance;
    const bool isBackOnline = wasOffline && status != QorApp::eOnlineStatus::ONLINE_STATUS_NONE;
    // m_LastUploadedSaveVersion starts at -1, so before the first upload even save version 0
    // counts as not uploaded. This asks for a re-read, which merges the account's document, and
    // not directly for an upload.
    if (isBackOnline && saves && m_LastUploadedSaveVersion < saves->m_SaveDataVersion)
        RequestMyData();
}

// --- The state machine ---

void cVNDatabaseController::RequestLogin(std::string userId, std::string accessToken)
{
    if (m_IsLoggedIn || !IsNetworkLoggedIn())
        return;
    // A login may replace one still in flight. The older routine then sees another session number
    // and stops without touching the new state.
    ++m_Session;
    m_UserId = std::move(userId);
    m_accessToken = std::move(accessToken);
    m_FacebookAppId = SocialNetwork::m_Instance->AppId();
    m_State = STATE_LOGIN_REQUEST;
}

void cVNDatabaseController::RequestLogout()
{
    // A routine in flight will now return without calling FinishRequest, so the state set below
    // stands. The user id and the document stay until the next login and download replace them.
    ++m_Session;
    m_IsLoggedIn = m_UploadPending = m_RefreshPending = false;
    m_accessToken.clear();
    m_SessionCookie.clear();
    m_ServerTime = 0;
    m_State = STATE_NONE;
}

void cVNDatabaseController::RequestMyData()
{
    // Only an idle controller takes this up. Unlike uploads and refreshes, a re-read asked for
    // while busy is dropped, not remembered.
    if (m_State == STATE_NONE && m_IsLoggedIn && IsNetworkLoggedIn() && !IsChoicePending())
        m_State = STATE_RE_GET_MY_DATA;
}

void cVNDatabaseController::RequestDataUpload()
{
    if (!m_IsLoggedIn)
        return;
    m_UploadPending = true;
    // Each request starts the delay again: with a delay of 1 second, requests at 0 and 0.5 seconds
    // give one upload at about 1.5. During another request only the flag matters, and
    // FinishRequest picks it up.
    m_DelayTimer = 0;
    if (m_State == STATE_NONE)
        m_State = STATE_UPLOAD_MY_DATA;
}

void cVNDatabaseController::RefreshDataRequest(bool force)
{
    if (!m_IsLoggedIn || (!force && m_Timer < static_cast<float>(m_TimeBetweenRefreshes)))
        return;
    m_RefreshPending = true;
    m_Timer = 0;
    // This may overtake an upload that is still waiting out its delay. m_UploadPending stays set,
    // so the upload follows the friends' pass.
    if (m_State == STATE_NONE || m_State == STATE_UPLOAD_MY_DATA)
        m_State = STATE_GET_FRIENDS_DATA;
}

bool cVNDatabaseController::IsBusy() const
{
    // Relies on the order of eState, where the login and download states stand together. A state
    // added among them would count as busy too.
    return m_RefreshPending || (m_State >= STATE_LOGIN_REQUEST && m_State <= STATE_GET_FRIENDS_DATA_REQUESTED);
}

void cVNDatabaseController::Update()
{
    // The routines move on to a _REQUESTED state, which falls to the default case, so a request is
    // not started again on the next frame. The refresh timer advances only while idle and logged
    // in.
    switch (m_State)
    {
    case STATE_NONE: m_Timer += m_IsLoggedIn ? Time::DeltaTime() : 0; break;
    case STATE_LOGIN_REQUEST:
    case STATE_RE_GET_MY_DATA: StartRoutine(RunRequest(GetMyData(m_State == STATE_LOGIN_REQUEST))); break;
    case STATE_GET_FRIENDS_DATA: StartRoutine(RunRequest(GetFriendsData())); break;
    case STATE_UPLOAD_MY_DATA: UpdateUploadDelay(); break;
    default: break; // the request in flight owns the state
    }
}

void cVNDatabaseController::UpdateUploadDelay()
{
    if (m_DelayTimer < m_DelayForUpload)
    {
        m_DelayTimer += Time::DeltaTime();
        return;
    }
    m_DelayTimer = 0;
    // Cleared before the upload starts, so a request made during it sets the flag again and leads
    // to another upload. If uploading is not safe, the request is dropped here.
    m_UploadPending = false;
    if (m_bSafeToUploadData)
        StartRoutine(RunRequest(UploadMyData()));
    else
        FinishRequest();
}

// Goes on to whatever was asked for in the meantime.
void cVNDatabaseController::FinishRequest()
{
    m_State = m_RefreshPending ? STATE_GET_FRIENDS_DATA : m_UploadPending ? STATE_UPLOAD_MY_DATA : STATE_NONE;
}

void cVNDatabaseController::FailDownload()
{
    // The state is settled first, so a subscriber may make a new request, and one that throws does
    // not leave the controller busy.
    FinishRequest();
    OnDownloadedDataError.Raise();
}

// Whatever a subscriber throws, the client must not stay busy for good.
Routine cVNDatabaseController::RunRequest(Routine request)
{
    try
    {
        co_await request;
    }
    catch (const std::exception& error)
    {
        Log::Error("Player database request failed: {}", error.what());
        EndConflict();
        FailDownload();
    }
}

// --- My document ---

Routine cVNDatabaseController::GetMyData(bool isLogin)
{
    const int session = m_Session;
    m_State = STATE_GET_MY_DATA_REQUESTED;
    // Uploads stay off until a merge allows them again. After a failed download, local data
    // therefore does not replace a document that was never merged.
    m_bSafeToUploadData = false;
    m_Timer = 0;

    const WebRequest request = WebRequest::Get(
        BuildUrl(fmt::format("https://{}?access_token={}&fid={}&app_id={}", m_DatabaseLoginServer,
                             PercentEncode(m_accessToken), PercentEncode(m_UserId), PercentEncode(m_FacebookAppId))));
    while (!request.IsDone())
        co_await NextFrame();
    // Whoever changed the session has already set the state, so nothing may be written from here
    // on.
    if (session != m_Session)
        co_return;
    if (!request.Succeeded())
        co_return FailDownload();

    std::optional<Json> reply = ParseJson(request.Body());
    m_MyData = reply && reply->is_object() ? std::make_shared<Json>(std::move(*reply)) : nullptr;
    // A reply that is not a JSON object ends a login, but a re-read leaves the player logged in.
    // m_MyData is then null, which BuildFriendsBody allows for.
    if (!m_MyData)
        co_return isLogin ? RequestLogout() : FinishRequest();

    m_IsLoggedIn = true;
    if (IsChoicePending())
        co_await WaitForConflictChoice();
    // The player may have logged out or in again while the choice was open, so the session is
    // compared once more.
    if (session == m_Session)
        WasAccountRefused() ? RequestLogout() : ApplyMyData(isLogin);
}

Routine cVNDatabaseController::WaitForConflictChoice()
{
    while (IsChoicePending())
        co_await NextFrame();
    co_await WaitSeconds(SettlingTimeAfterConflict);
    if (!IsNetworkLoggedIn())
    {
        Log::Info("Signed out of FB as a result of a conflict");
        OnDownloadedDataError.Raise();
    }
}

void cVNDatabaseController::ApplyMyData(bool isLogin)
{
    // Comes before the merge and the friends' request, so that the clock is corrected and the
    // session cookie is in place for both.
    if (isLogin)
        ReadLoginFields(*m_MyData);
    m_bSafeToUploadData = MergeMyDocument(*m_MyData);
    if (cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->ProcessLoginRewards();
    // The state is still STATE_GET_MY_DATA_REQUESTED, so this only sets m_RefreshPending, which
    // FinishRequest then turns into the friends' pass.
    if (isLogin)
        RefreshDataRequest(true);
    FinishRequest();
}

void cVNDatabaseController::ReadLoginFields(const Json& reply)
{
    // A missing or unusable cookie leaves m_SessionCookie as it was, which is empty after a
    // logout.
    if (const auto cookie = JsonFields::Text(reply, "db_cookie"); cookie && IsSafeInHeader(*cookie))
        m_SessionCookie = *cookie;
    if (const std::optional<int> serverTime = JsonFields::Integer(reply, "server_time"))
        SetServerTime(m_ServerTime = *serverTime);

    cFacebookManager* network = cFacebookManager::m_Instance;
    if (!network)
        return;
    // The presence of the key decides; its value is not looked at.
    const bool isFirstLogin = reply.contains("first_time_login");
    network->SetFirstTimeLogin(isFirstLogin);
    if (isFirstLogin && network->ShouldConflictAcceptRemoteData())
        OnDownloadedNewDataAfterConflict.Raise();
    if (isFirstLogin && network->ShouldConflictAcceptRemoteFirstDeviceLogin())
        OnDownloadedNewDataOnFirstDeviceLoginWithNoFBData.Raise();
}

// --- The friends' documents ---

Routine cVNDatabaseController::GetFriendsData()
{
    const int session = m_Session;
    m_State = STATE_GET_FRIENDS_DATA_REQUESTED;
    // Cleared at the start, so a refresh asked for during this pass brings another one after it.
    m_RefreshPending = false;
    if (!cSocialPlayerManager::m_Instance)
        co_return FailFriendsPass();

    const auto ids = cSocialPlayerManager::m_Instance->GetSocialPlayerIds(eSocialType::SOCIAL_FACEBOOK, false);
    // With nobody to ask about, the pass still completes, so subscribers hear that it is over.
    if (ids.empty())
        co_return CompleteFriendsPass();

    const WebRequest request = PostToDatabase(m_GetFriendsDataCall, BuildFriendsBody(ids));
    while (!request.IsDone())
        co_await NextFrame();
    if (session != m_Session)
        co_return;
    if (!request.Succeeded())
        co_return FailFriendsPass();

    if (cSocialPlayerManager::m_Instance) // it may have gone while the request was on its way
        MergeFriendsDocuments(ParseJson(request.Body()).value_or(Json()));
    CompleteFriendsPass();
}

std::string cVNDatabaseController::BuildFriendsBody(const std::vector<std::string>& ids) const
{
    // A stale view is good enough, except in a new week, whose results should be final.
    const std::optional<int> processedWeek = m_MyData ? JsonFields::Integer(*m_MyData, "processed_week") : std::nullopt;
    // With a processed week of 700 in current week 701, fresh results are asked for. Without a
    // known processed week, stale ones will do.
    const bool mayBeStale = m_UseStaleUpdates && (!processedWeek || *processedWeek == GetCurrentWeek());
    return R"({"keys":)" + WriteJson(ids) + (mayBeStale ? R"(, "stale":"update_after"})" : "}");
}

void cVNDatabaseController::CompleteFriendsPass()
{
    // What the players make of the documents is theirs: the pass is complete either way.
    Guard("The friends' documents could not be taken in", [] {
        if (cSocialPlayerManager::m_Instance)
            cSocialPlayerManager::m_Instance->HasDownloadedDataFromDatabase();
    });
    // If a subscriber throws, the two lines below are skipped, and RunRequest ends the conflict
    // and settles the state instead.
    OnDownloadedFriendData.Raise();
    EndConflict();
    FinishRequest();
}

void cVNDatabaseController::FailFriendsPass()
{
    EndConflict(); // or every later re-read would overwrite local progress
    FailDownload();
}

// --- The upload ---

Routine cVNDatabaseController::UploadMyData()
{
    const int session = m_Session;
    // Noted before the body is built. If the counter goes from 12 to 13 during the upload, 12 is
    // recorded, and OnReachabilityChanged still sees a save that was not uploaded.
    const int sentSaveVersion = SaveCounter();
    m_State = STATE_UPLOAD_MY_DATA_REQUESTED;
    if (m_UserId.empty())
        co_return FinishRequest();

    const WebRequest request =
        PostToDatabase("/_design/main/_update/" + m_PutDocName + '/' + PercentEncode(m_UserId), BuildJsonForSync());
    while (!request.IsDone())
        co_await NextFrame();
    if (session != m_Session)
        co_return;

    // The state moves on whether the upload worked or not. A failure is only logged and not tried
    // again here; m_LastUploadedSaveVersion stays behind.
    FinishRequest();
    if (!request.Succeeded())
        co_return Log::Warning("Error in request: {}", request.Error());

    if (const std::optional<int> serverTime =
            JsonFields::Integer(ParseJson(request.Body()).value_or(Json()), "timestamp"))
        SetServerTime(*serverTime);
    m_LastUploadedSaveVersion = sentSaveVersion;
    if (cSocialPlayerManager::m_Instance)
        cSocialPlayerManager::m_Instance->HasUploadedDataFromDatabase();
}

int cVNDatabaseController::SaveCounter()
{
    return cSaveDataManager::m_Instance ? cSaveDataManager::m_Instance->m_SaveDataVersion : 0;
}

WebRequest cVNDatabaseController::PostToDatabase(const std::string& path, std::string body) const
{
    // The length must be taken before the body is moved into the request below.
    WebHeaders headers{{"Content-Type", "application/json"},
                       {"Content-Length", std::to_string(body.size())},
                       {"Cookie", m_SessionCookie}};
    return WebRequest::Send("POST", BuildUrl("https://" + m_DatabaseDataServer + '/' + m_DatabaseSchemaName + path),
                            std::move(body), std::move(headers));
}

std::string cVNDatabaseController::BuildUrl(std::string url) const
{
    if (!m_AddRandomSeedToAvoidCache)
        return url;
    // The friends' call already has a query and gets '&'; the upload path has none and gets '?'.
    // The random number makes repeated addresses differ, so a cache does not answer for the
    // server.
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    return fmt::format("{}{}n_c={}", url, separator, Random::Range(10'000'000, 999'999'999));
}

// --- The tournament clock ---

int cVNDatabaseController::GetDeviceTimeSeconds()
{
    return NearestSecond(Clock::Now());
}

void cVNDatabaseController::SetServerTime(int serverTime)
{
    // With server time 1000 and device time 940 the difference is 60, which SinceBase adds to
    // device times. The subtraction is done in 64 bits so that it cannot overflow. The players are
    // told only once the new difference is in place.
    m_ServerTimeDiff = Saturate(std::int64_t{serverTime} - GetDeviceTimeSeconds());
    if (cSocialPlayerManager::m_Instance)
        cSocialPlayerManager::m_Instance->HasCorrectedClock();
}

int cVNDatabaseController::SinceBase(int timestamp) const
{
    // Expects a time by the device's clock. With no difference, 1333926000 gives 604800, which is
    // the start of week 1.
    return Saturate(std::int64_t{timestamp} + m_ServerTimeDiff - m_TournamentBaseTime);
}

int cVNDatabaseController::GetTimeLeftThisWeek() const
{
    return TimeLeft(GetCurrentServerTime(), m_TournamentLength);
}

int cVNDatabaseController::GetTimeLeftThisDay() const
{
    return TimeLeft(GetCurrentServerTime(), m_DailyTournamentLength);
}

int cVNDatabaseController::GetTimeLeftFromPoint(Clock::Moment point) const
{
    // The point gets the same server correction as the present time, so both agree on where a week
    // ends.
    return TimeLeft(SinceBase(NearestSecond(point)), m_TournamentLength);
}

int cVNDatabaseController::GetTimeSinceTounamentStart() const
{
    return SaturatingAdd(GetDeviceTimeSeconds(), -m_TournamentBaseTime);
}
} // namespace Varnow::Sync
