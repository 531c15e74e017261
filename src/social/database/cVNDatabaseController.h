#pragma once

#include "app/QorApp.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class WebRequest;

namespace Varnow::VNSocial
{
class cSocialPlayer;
}

namespace Varnow::Sync
{
// Keeps the player's progress in step with the online player database while they are logged in to the social network,
// one request at a time. It also keeps the tournament clock, which the server's time corrects.
class cVNDatabaseController : public Component
{
public:
    enum class eState
    {
        STATE_NONE,
        STATE_LOGIN_REQUEST,
        STATE_RE_GET_MY_DATA,
        STATE_GET_MY_DATA_REQUESTED,
        STATE_GET_FRIENDS_DATA,
        STATE_GET_FRIENDS_DATA_REQUESTED,
        STATE_UPLOAD_MY_DATA,
        STATE_UPLOAD_MY_DATA_REQUESTED
    };

    static constexpr int m_TournamentBaseTime = 1333321200; // Sunday 1 April 2012, 23:00 UTC

    static inline Ref<cVNDatabaseController> m_Instance;

    static inline Event<Json&> OnDatabaseUploadScore;    // the whole document, to add to
    static inline Event<Json&> OnDatabaseUploadGameData; // its game-data object, to add to
    static inline Event<const Json&> OnDatabaseDownloadGameData;
    static inline Event<const Json&> OnDatabaseDownloadLegacyData;
    static inline Event<> OnDownloadedFriendData;
    static inline Event<> OnDownloadedDataError;
    static inline Event<> OnDownloadedNewDataAfterConflict;
    static inline Event<> OnDownloadedNewDataOnFirstDeviceLoginWithNoFBData;
    static inline Event<> OnDownloadedStoreData;

    std::string m_DatabaseLoginServer; // host and path; by default the setting "login_host"
    std::string m_DatabaseDataServer;  // by default the setting "data_host"
    std::string m_DatabaseSchemaName = "runner_scores";
    std::string m_GetFriendsDataCall = "/_all_docs?include_docs=true";
    std::string m_PutDocName = "putdoc";
    bool m_UseStaleUpdates = true;
    bool m_AddRandomSeedToAvoidCache = true;
    int m_TimeBetweenRefreshes = 300; // seconds
    float m_DelayForUpload = 1;       // seconds; makes one upload of a burst of requests
    bool m_ReRequestMyDataOnAppResume = true;

    bool m_UploadStoreData = true;
    bool m_SyncStoreEquips = false;
    bool m_CompareStoreDataStructureVersions = false;
    bool m_StoreEncryptBalances = true;
    int m_SaveDataVersion = 0; // of the document's format
    std::string m_SaveVersionKey = "ver";
    std::string m_GameDataKey = "gamedata";
    std::string m_ScoresKey = "scores";
    std::string m_HighscoresKey = "highscores";
    std::string m_SocialGameDataKey = "socialdata";
    std::string m_StoreDataKey = "store";

    int m_TournamentLength = 604800; // seconds
    int m_DailyTournamentLength = 86400;

    cVNDatabaseController();

    void RequestLogin(std::string userId, std::string accessToken);
    void RequestLogout();
    void RequestMyData();
    void RequestDataUpload();
    void RefreshDataRequest(bool force); // the friends' documents, once the refresh interval has passed
    void SetSafeToUploadData(bool safe) { m_bSafeToUploadData = safe; }

    eState GetState() const { return m_State; }
    bool IsLoggedIn() const { return m_IsLoggedIn; }
    bool IsBusy() const; // downloading, or about to; an upload does not count

    std::string BuildJsonForSync();
    bool MergeMyDocument(const Json& document); // answers whether uploads are safe afterwards
    void MergeFriendsDocuments(const Json& listing);
    void ProcessMyData(const Json& /*document*/) {}

    const std::string& GetGameDataKey() const { return m_GameDataKey; }
    const std::string& GetScoreDataKey() const { return m_ScoresKey; }
    const std::string& GetHighscoreDataKey() const { return m_HighscoresKey; }
    const std::string& GetSocialDataKey() const { return m_SocialGameDataKey; }

    // --- The tournament clock, in seconds ---

    static int GetDeviceTimeSeconds();
    int GetCurrentServerTime() const { return SinceBase(GetDeviceTimeSeconds()); }
    int GetCurrentWeek() const { return GetCurrentServerTime() / m_TournamentLength; }
    int GetCurrentDay() const { return GetCurrentServerTime() / m_DailyTournamentLength; }
    int GetCurrentDayOfWeek() const { return GetCurrentDay() % 7; }
    int GetWeekForTimestamp(int timestamp) const { return SinceBase(timestamp) / m_TournamentLength; }
    int GetDayForTimestamp(int timestamp) const { return SinceBase(timestamp) / m_DailyTournamentLength; }
    int GetTimeLeftThisWeek() const;
    int GetTimeLeftThisDay() const;
    int GetTimeLeftFromPoint(Clock::Moment point) const;
    int GetTimeSinceTounamentStart() const; // by the device's clock alone

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void OnReachabilityChanged(QorApp::eOnlineStatus status, bool wasOffline);
    void UpdateUploadDelay();
    void FinishRequest();
    void FailDownload();

    Routine RunRequest(Routine request);
    Routine GetMyData(bool isLogin);
    Routine WaitForConflictChoice();
    Routine GetFriendsData();
    Routine UploadMyData();
    void ReadLoginFields(const Json& reply);
    void ApplyMyData(bool isLogin);
    void CompleteFriendsPass();
    void FailFriendsPass();

    std::string BuildUrl(std::string url) const;
    std::string BuildFriendsBody(const std::vector<std::string>& ids) const;
    WebRequest PostToDatabase(const std::string& path, std::string body) const;

    static int SaveCounter();
    Json BuildStoreSection() const;
    bool MergeStoreSection(const Json& store, bool isNewer);
    bool ApplyStoreSection(const Json& store) const;
    std::optional<std::string> ReadBalances(const Json& store) const;
    void KeepAccountsCollection(const Json& store) const;
    bool CheckEconomyVersion(const Json& store);
    void MergeMyScores(const Json& document) const;
    void MergeFriendRow(const Json& row);
    void MergeWeeklyScores(VNSocial::cSocialPlayer& player, const Json& document) const;

    int SinceBase(int timestamp) const;
    void SetServerTime(int serverTime);

    eState m_State = eState::STATE_NONE;
    bool m_IsLoggedIn = false;
    int m_Session = 0; // changes with every login and logout, so that a late answer can be told from a current one
    bool m_UploadPending = false;
    bool m_RefreshPending = false;
    float m_Timer = 0;
    float m_DelayTimer = 0;

    std::string m_UserId;
    std::string m_FacebookAppId;
    std::string m_accessToken;   // secret: never logged or stored
    std::string m_SessionCookie; // likewise
    int m_ServerTime = 0;
    int m_ServerTimeDiff = 0;

    std::shared_ptr<const Json> m_MyData;
    bool m_bSafeToUploadData = false;
    bool m_HasShownStructureMismatchMessage = false;
    int m_LastUploadedSaveVersion = -1;
};
} // namespace Varnow::Sync

using Varnow::Sync::cVNDatabaseController;
