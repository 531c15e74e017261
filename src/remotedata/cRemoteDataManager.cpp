/*
 * Checks the content host's manifest and brings each registered set up to date with the CRC listed
 * there. Start registers and loads the sets before the first check; after that Update starts
 * checks, on a timer or when a failed one has asked for a retry through m_State. A check fetches
 * the manifest, then walks the sets one by one, the configuration first. Failures move through the
 * download roots and finally to the built-in hosts. The addresses of manifest, sets and assets are
 * all built on the current root, so a change of root moves them together.
 */
#include "remotedata/cRemoteDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/BackgroundJob.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "platform/localservices/LocalServices.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/crosspromo/cRemoteCrossPromoData.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
namespace
{
constexpr int MostAttempts = 10;

std::vector<std::string> ParseRoots(std::string_view stored)
{
    // Anything but an array of strings counts as no roots, and Awake then takes the built-in ones.
    const std::optional<Json> roots = ParseJson(stored);
    if (!roots || !roots->is_array() || !std::ranges::all_of(*roots, &Json::is_string))
        return {};
    return *roots;
}

// An unchanged set costs no frame; a changed one is waited for, so that sets download one at a time.
Routine BringUpToDate(cRemoteData* set, const Json& listedCRC)
{
    if (!listedCRC.is_number_integer())
        throw std::runtime_error("a CRC in the manifest is not an integer");
    // The manifest may list a set that this game does not have, and then nothing is done.
    // RequestDownload is also false for a refused CRC, so only a download that has really started
    // is waited for.
    if (set && set->RequestDownload(TextForm(listedCRC)))
        while (set->IsDownloading())
            co_await NextFrame();
}
} // namespace

cRemoteDataManager::cRemoteDataManager() : m_RemoteGameName(Settings::Text("game_folder"))
{
    for (const std::string& host : Hosts::Content())
        m_InitialDownloadRoots.push_back(host + "/TQ");
}

void cRemoteDataManager::Awake()
{
    Hub().m_RemoteDataManager = this;
    m_DownloadRoots = ParseRoots(StoredSettings::GetString(m_PrefKey_CRC));
    if (m_DownloadRoots.empty())
        m_DownloadRoots = m_InitialDownloadRoots;
}

void cRemoteDataManager::Start()
{
    // The loop below sees only the components present by then, so sets added at run time have to
    // come before it.
    if (m_AutomaticallyAddConfigAtRunTime)
        AddConfigSet();
    if (m_AutomaticallyAddVNMessageAtRunTime)
        AddVNMessageSet();
    SetupKminVminParams();

    for (const auto& component : Object().Components())
        if (auto* set = dynamic_cast<cRemoteData*>(component.get()))
            Register(*set);
    // A set that Register turned down is not loaded here, nor is it found by name when the
    // manifest is walked.
    for (cRemoteData* set : m_RemoteDataSources)
        set->Init();
    if (cRemoteCrossPromoData* crossPromo = GetCrossPromoData())
        crossPromo->Init();

    m_CRCAttempts = 0;
    // Without a last time, the first ForceDownload is let through at once.
    m_LastForceTime.reset();
    StartCRCDownload();
}

void cRemoteDataManager::Update()
{
    // An interval below 1 turns the timed checks off.
    if (m_NextRunTimeInSeconds >= 1)
    {
        m_Timer += Time::DeltaTime();
        const bool idle = m_State == eState::STATE_NONE || m_State == eState::STATE_DOWNLOADED_CRC;
        if (idle && m_Timer >= float(m_NextRunTimeInSeconds))
        {
            m_CRCAttempts = 0;
            StartCRCDownload();
            m_Timer = 0;
        }
    }
    // A retry starts here and not in the routine that failed, because StartCRCDownload stops the
    // running routines, that one included. A check just started by the timer has already changed
    // the state, so it is not started twice.
    if (m_State == eState::STATE_DOWNLOAD_CRC_REQUEST)
        StartCRCDownload();
}

void cRemoteDataManager::OnApplicationPause(bool paused)
{
    if (paused)
        return;
    ProcessKMinVMin();
    if (m_ReRunOnAppResume)
        ForceDownload();
}

// --- Sets and their consumers ---

void cRemoteDataManager::Register(cRemoteData& set)
{
    // Two sets with one save name would overwrite each other's copy. The test compares empty names
    // too.
    const auto sharesSaveName = [&](cRemoteData* other) { return other->m_SaveAsFileName == set.m_SaveAsFileName; };
    if (set.m_CRCName.empty())
        Log::Error("Remote Data Name can not be empty");
    else if (GetRemoteDataSetWithName(set.m_CRCName))
        Log::Error("Remote Data Names must be unique. At least two occurances of {} have been found", set.m_CRCName);
    else if (std::ranges::any_of(m_RemoteDataSources, sharesSaveName))
        Log::Error("Remote Data Save Names must be unique. At least two occurances of {} have been found",
                   set.m_SaveAsFileName);
    else
        m_RemoteDataSources.emplace_back(set);
}

cRemoteData* cRemoteDataManager::GetRemoteDataSetWithName(std::string_view crcName) const
{
    for (cRemoteData* set : m_RemoteDataSources)
        if (set && set->m_CRCName == crcName)
            return set;
    return nullptr;
}

cRemoteCrossPromoData* cRemoteDataManager::GetCrossPromoData()
{
    // A search that found nothing is repeated at the next call, so a component added later is
    // still found.
    if (!m_CrossPromoData)
        m_CrossPromoData = Object().GetComponent<cRemoteCrossPromoData>();
    return m_CrossPromoData;
}

void cRemoteDataManager::RegisterComponent(const Trackable* owner, ProcessedEvent::Handler callback,
                                           const std::string& crcName)
{
    // The subscription is not limited to `crcName`: the callback hears of every set announced and
    // must tell them apart by the name it is given. `crcName` only picks the set for the call
    // below, which makes up for an announcement that came before the subscription.
    OnRemoteDataProcessed.Subscribe(owner, callback);
    const cRemoteDataManager* manager = Hub().m_RemoteDataManager;
    cRemoteData* set = manager ? manager->GetRemoteDataSetWithName(crcName) : nullptr;
    if (set && set->m_HaveProcessedData)
        callback(*set, crcName);
}

void cRemoteDataManager::UnregisterComponent(const Trackable* owner)
{
    OnRemoteDataProcessed.Unsubscribe(owner);
}

void cRemoteDataManager::NotifyRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName)
{
    OnRemoteDataProcessed.Raise(remoteData, crcName);
}

// --- Addresses ---

std::string cRemoteDataManager::GetDownloadRoot() const
{
    return m_DownloadRoots.empty() ? "" : m_DownloadRoots[m_CurrentDownloadRoot];
}

bool cRemoteDataManager::SetDownloadRoot(const std::vector<std::string>& roots)
{
    // A list that has failed in this run is not taken again, or the configuration would lead
    // straight back from the built-in hosts. Lists are compared whole, order included.
    if (roots.empty() || std::ranges::count(m_FailedRoots, roots) > 0)
        return false;
    m_DownloadRoots = roots;
    // The new list may be shorter, and GetDownloadRoot indexes it without a check of its own.
    if (m_CurrentDownloadRoot >= roots.size())
        m_CurrentDownloadRoot = 0;
    // True means that the list differs from the stored one, not that it differs from the list used
    // before.
    return WriteJson(roots) != StoredSettings::GetString(m_PrefKey_CRC);
}

// Roots that the configuration named, or that an earlier run stored, are trusted only once they have answered.
void cRemoteDataManager::KeepRootsThatAnswered() const
{
    if (const std::string text = WriteJson(m_DownloadRoots); text != StoredSettings::GetString(m_PrefKey_CRC))
        StoredSettings::SetString(m_PrefKey_CRC, text);
}

// The built-in hosts are the way back from roots that went wrong; those roots are tried again at the next launch, if
// the configuration still names them.
void cRemoteDataManager::FallBackToBuiltInRoots()
{
    // The exchange installs the built-in roots and hands back the old list, which is noted as
    // failed. The failure count is left alone, so this switch does not use up a retry.
    m_FailedRoots.push_back(std::exchange(m_DownloadRoots, m_InitialDownloadRoots));
    m_CurrentDownloadRoot = 0;
    m_State = eState::STATE_DOWNLOAD_CRC_REQUEST;
}

std::string cRemoteDataManager::GetComponentPath() const
{
    return fmt::format("https://{}/{}/{}/", GetDownloadRoot(), m_RemoteGameName, m_RemotePlatformNameGoogle);
}

std::string cRemoteDataManager::GetCRCPath() const
{
    return GetComponentPath() + m_CrcFileName;
}

std::string cRemoteDataManager::GetComponentPathFBStories() const
{
    return fmt::format("https://{}/{}/external/fbstories/img/", GetDownloadRoot(), m_RemoteGameName);
}

std::string cRemoteDataManager::GetCrossPromoPath() const
{
    return fmt::format("https://{}/res/CrossPromo/live/", GetDownloadRoot());
}

std::string cRemoteDataManager::GetCRCCrossPromoPath() const
{
    return GetCrossPromoPath() + m_CrcFileName;
}

std::string cRemoteDataManager::AvoidCache(std::string url) const
{
    // A random query makes each address new, so that a cache on the way does not answer with an
    // old copy.
    return m_AddRandomSeedToAvoidCache ? fmt::format("{}?rnd={}", url, Random::Range(10'000'000, 999'999'999)) : url;
}

WebRequest cRemoteDataManager::Fetch(std::string url, std::size_t largestBody) const
{
    return WebRequest::Get(AvoidCache(std::move(url)), {}, largestBody);
}

// --- The manifest check ---

void cRemoteDataManager::StartCRCDownload()
{
    // The count starts again at zero with each timed check, so it bounds the retries of one check
    // and not those of the whole run.
    if (m_CRCAttempts > MostAttempts)
    {
        m_State = eState::STATE_NONE;
        ProcessKMinVMin();
        return;
    }
    // Stopping first keeps two checks from running at once and changing the same root index and
    // counters.
    StopCRCDownload();
    StartRoutine(DoCRCDownload());
    m_State = eState::STATE_DOWNLOAD_CRC_REQUESTED;
    if (cRemoteCrossPromoData* crossPromo = GetCrossPromoData())
        crossPromo->RequestDownload();
}

void cRemoteDataManager::StopCRCDownload()
{
    StopAllRoutines(); // the check is its only one
}

void cRemoteDataManager::ForceDownload()
{
    // With a minimum of 60 seconds, a call at 130 is ignored after one at 100, and ignored calls
    // do not extend the wait.
    if (m_LastForceTime && Time::SinceStart() - *m_LastForceTime <= m_MinTimeBetweenForceRequests)
        return;
    m_LastForceTime = Time::SinceStart();
    // This only makes the timer due; the check itself starts in an Update that finds the manager
    // idle. Where timed checks are off, nothing follows.
    m_Timer = float(m_NextRunTimeInSeconds);
}

Routine cRemoteDataManager::DoCRCDownload()
{
    ++m_CRCAttempts;
    const WebRequest request = Fetch(GetCRCPath(), cRemoteData::LargestSet);
    co_await request.Completion();

    // The interval is counted from the answer, not from the request.
    m_Timer = 0;
    if (!request.Succeeded())
    {
        ManifestFailed(true);
        co_return;
    }
    BackgroundJob<std::optional<Json>> reading([request] { return ParseJsonObject(AsText(request.Body())); });
    co_await reading.Completion();
    // A reference into `reading`, and the routines below pass references on into the same
    // document. It lives in this routine's frame, so they have to be awaited here.
    const std::optional<Json>& manifest = reading.Get();
    if (!manifest)
    {
        ManifestFailed(false);
        co_return;
    }

    m_State = eState::STATE_DOWNLOADED_CRC;
    // This must come before the sets are processed: the configuration may switch to roots that
    // have not answered yet, and those would be stored instead.
    KeepRootsThatAnswered();
    if (const Json* crcs = FindMember(*manifest, "crcs"); crcs && crcs->is_object())
        co_await ProcessSets(*crcs);
    const Json* misc = FindMember(*manifest, "misc");
    if (misc && !m_AutomaticallyAddConfigAtRunTime && StoreVersionNumbers(*misc))
        ProcessKMinVMin();
    m_FailureCount = 0;
    // Put back only now, because the sets' addresses use the same index: they come from the root
    // that delivered the manifest. The next check begins with the first root again.
    m_CurrentDownloadRoot = 0;
}

// The configuration goes first, because it may move the rest to other roots.
Routine cRemoteDataManager::ProcessSets(const Json& crcs)
{
    const Json* configCRC = FindMember(crcs, m_ConfigCRCName);
    if (cRemoteData* config = GetRemoteDataSetWithName(m_ConfigCRCName); config && configCRC)
        co_await BringUpToDate(config, *configCRC);
    // The configuration is left out here, since its turn came above.
    for (auto listed = crcs.begin(); listed != crcs.end(); ++listed)
        if (listed.key() != m_ConfigCRCName)
            co_await BringUpToDate(GetRemoteDataSetWithName(listed.key()), listed.value());
}

void cRemoteDataManager::ManifestFailed(bool runGates)
{
    // When the last root of a list other than the built-in one fails, the built-in hosts take over
    // before any retry is counted.
    if (m_CurrentDownloadRoot + 1 >= m_DownloadRoots.size() && m_DownloadRoots != m_InitialDownloadRoots)
        return FallBackToBuiltInRoots();
    // The count rises once per round through all the roots. With two built-in roots, a limit of 3
    // and a count of 0, six failures ask for a retry and the seventh gives up, if the limit on
    // attempts allows that many.
    const bool retry = m_FailureCount < m_FailureMaxLimit;
    m_State = retry ? eState::STATE_DOWNLOAD_CRC_REQUEST : eState::STATE_NONE;
    if (!retry && runGates)
        ProcessKMinVMin();

    if (++m_CurrentDownloadRoot >= m_DownloadRoots.size())
    {
        m_CurrentDownloadRoot = 0;
        ++m_FailureCount;
    }
}
} // namespace Varnow::RemoteData
