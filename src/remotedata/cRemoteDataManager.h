#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/web/WebRequest.h"

namespace Varnow::RemoteData
{
class cRemoteCrossPromoData;
class cRemoteData;

// Keeps the data sets on its own object in step with the content host, and tells their consumers. It also owns two
// sets of its own: the configuration (content roots, version gates) and the maker's message.
class cRemoteDataManager : public Component
{
public:
    enum class eState
    {
        STATE_NONE,
        STATE_DOWNLOAD_CRC_REQUEST, // the next frame asks for the manifest
        STATE_DOWNLOAD_CRC_REQUESTED,
        STATE_DOWNLOADED_CRC
    };

    // The values are stored.
    enum class eVNMessageState
    {
        STATE_NO_MESSAGE,
        STATE_GOT_NEW_MESSAGE,
        STATE_DISPLAYED_MESSAGE
    };

    struct sVNMessage
    {
        std::string title;
        std::string message;
        std::string url; // may be empty
    };

    using ProcessedEvent = Event<cRemoteData&, const std::string&>;

    // Raised for every set that a check lists, whether it changed, did not change or failed to download.
    static inline ProcessedEvent OnRemoteDataProcessed;

    cRemoteDataManager(); // takes the hosts and the game's folder from the settings

    std::string m_RemoteGameName;
    std::vector<std::string> m_InitialDownloadRoots; // each a host and a path, without scheme or closing slash
    std::string m_RemotePlatformNameIPhone = "ios";
    std::string m_RemotePlatformNameIPhone_Dev = "ios_dev";
    std::string m_RemotePlatformNameGoogle = "google"; // the one that this build uses
    std::string m_RemotePlatformNameGoogle_Dev = "google_dev";
    std::string m_RemotePlatformNameAmazon = "amazon";
    std::string m_RemotePlatformNameAmazon_Dev = "amazon_dev";
    std::string m_CrcFileName = "crc.json";
    int m_NextRunTimeInSeconds = 600; // below 1 there is neither a periodic nor a forced check
    bool m_ReRunOnAppResume = true;
    float m_MinTimeBetweenForceRequests = 10;
    bool m_ShowVMinMessageWhenResuming = false;
    bool m_AddRandomSeedToAvoidCache = true;
    bool m_AutomaticallyAddConfigAtRunTime = true;
    bool m_AutomaticallyAddVNMessageAtRunTime = true;
    bool m_SimulateApplicationInBackgroundInEditor = false;

    // --- Consumers ---

    // The callback hears of every set and picks its own by name. If `crcName` has been announced already, it is
    // called at once.
    static void RegisterComponent(const Trackable* owner, ProcessedEvent::Handler callback, const std::string& crcName);
    static void UnregisterComponent(const Trackable* owner);

    template <class Owner>
    static void RegisterComponent(Owner* owner, void (Owner::*method)(cRemoteData&, const std::string&),
                                  const std::string& crcName)
    {
        RegisterComponent(owner, std::bind_front(method, owner), crcName);
    }

    cRemoteData* GetRemoteDataSetWithName(std::string_view crcName) const;
    cRemoteCrossPromoData* GetCrossPromoData();
    void NotifyRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName);

    // --- Addresses ---

    std::string GetDownloadRoot() const;
    // Moves to other roots, true when they are not those stored. They are stored once their manifest has come, and
    // roots that failed a whole pass in this run are not taken again.
    bool SetDownloadRoot(const std::vector<std::string>& roots);
    std::string GetComponentPath() const;
    std::string GetCRCPath() const;
    std::string GetComponentPathFBStories() const;
    std::string GetCrossPromoPath() const;
    std::string GetCRCCrossPromoPath() const;
    std::string AvoidCache(std::string url) const;                    // with a query that no cache has seen
    WebRequest Fetch(std::string url, std::size_t largestBody) const; // a GET of that, refused beyond `largestBody`

    // --- The manifest check ---

    void StartCRCDownload();
    void StopCRCDownload();
    void ForceDownload(); // a check as soon as possible, unless one was forced moments ago
    eState GetDownloadState() const { return m_State; }
    bool IsRetrying() const { return m_CRCAttempts > 1; } // on another root, within the same check
    void SetDownloadState(eState state) { m_State = state; }

    // --- Version gates ---

    void ProcessKMinVMin();
    void SetConfigParameter_V(int value);    // builds below it are offered an update
    void SetConfigParameter_VMin(int value); // only stored
    void SetConfigParameter_KMin(int value); // builds below it must update

    // --- The maker's message ---

    bool HasGotNewVNMessage() const;
    bool HasGotAnyVNMessage() const;
    sVNMessage GetVNMessageContents() const;
    void SetVNMessageShown();
    int GetTimeSinceVNMessageShown() const; // seconds

private:
    static constexpr std::string_view m_PrefKey_CRC = "main_cdns";
    static constexpr std::string_view m_ConfigCRCName = "config";
    static constexpr std::string_view m_VNMessageCRCName = "vn_message";
    static constexpr std::string_view m_config_v_key = "crc_config_v_key";
    static constexpr std::string_view m_config_vmin_key = "crc_config_vmin_key";
    static constexpr std::string_view m_config_kmin_key = "crc_config_kmin_key";
    static constexpr std::string_view m_vn_message_title_key = "crc_vn_message_title_key";
    static constexpr std::string_view m_vn_message_url_key = "crc_vn_message_url_key";
    static constexpr std::string_view m_vn_message_message_key = "crc_vn_message_message_key";
    static constexpr std::string_view m_vn_message_id_key = "crc_vn_message_id_key";
    static constexpr std::string_view m_vn_message_state_key = "crc_vn_message_state_key";
    static constexpr std::string_view m_vn_message_shown_time_key = "crc_vn_message_shown_time_key";
    static constexpr int m_FailureMaxLimit = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Register(cRemoteData& set);
    Routine DoCRCDownload();
    Routine ProcessSets(const Json& crcs); // awaited by the check, which keeps `crcs` alive
    void ManifestFailed(bool runGates);
    void FallBackToBuiltInRoots();
    void KeepRootsThatAnswered() const;

    void AddConfigSet();
    void SetupKminVminParams();
    void ProcessConfigJson(cRemoteData& remoteData, const std::string& crcName);
    std::vector<std::string> ChooseRoots(const Json& config) const;
    void ParseConfigJson(const Json& misc);
    bool StoreVersionNumbers(const Json& misc);

    void AddVNMessageSet();
    void ProcessVNMessgeJson(cRemoteData& remoteData, const std::string& crcName);
    eVNMessageState GetVNMessageState() const;
    void SetVNMessageState(eVNMessageState state);

    std::vector<Ref<cRemoteData>> m_RemoteDataSources; // in order of registration
    eState m_State = eState::STATE_NONE;
    int m_FailureCount = 0; // passes over all the roots that failed since the last good manifest
    std::vector<std::string> m_DownloadRoots;
    std::vector<std::vector<std::string>> m_FailedRoots; // lists that failed a whole pass in this run
    std::size_t m_CurrentDownloadRoot = 0;
    float m_Timer = 0;
    bool m_HasShownVMinMessage = false;
    int m_CRCAttempts = 0;
    std::optional<double> m_LastForceTime;
    Ref<cRemoteCrossPromoData> m_CrossPromoData;
};
} // namespace Varnow::RemoteData

using Varnow::RemoteData::cRemoteData;
using Varnow::RemoteData::cRemoteDataManager;
