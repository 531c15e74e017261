/*
 * Stands between the game and the advert front. Requests for interstitials pass two gates here
 * before they reach the plugin, and their outcomes go to analytics. Rewards come back separately,
 * as JSON messages that are parsed and filed by currency, where the game looks them up after the
 * video. Remote configuration flows the other way: it is pushed at the start and again whenever
 * the named data set has been processed.
 */
#include "ads/AdFrameworkManager.h"

#include "ads/AdFrameworkInterface.h"
#include "ads/cAnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"

#include <nlohmann/json.hpp>

namespace
{
struct Reward
{
    std::string currency;
    double amount = 0;
    int error = 0;
};

// Takes numbers in the forms a message may hold them: "5" and 5 both give 5, true gives 1 and null
// gives 0. Arrays and objects give none, which makes ReadReward reject the whole message.
std::optional<double> AsNumber(const Json& value)
{
    if (value.is_string())
        return ParseDouble(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_null())
        return 0;
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

// Every key but "extra" and "error" names the reward; the last one counts. None when a value is no number.
std::optional<Reward> ReadReward(const Json& message)
{
    // With {"coins": "5", "error": 0} this ends as currency coins, amount 5, error 0. A message
    // that names no reward keeps the empty currency and amount 0.
    Reward reward;
    for (const auto& [key, value] : message.items())
    {
        if (key == "extra")
            continue;
        const std::optional<double> number = AsNumber(value);
        if (!number)
            return std::nullopt;
        // The error is kept apart from the reward, and the branch below carries it over, so the
        // order of the keys does not matter to it.
        if (key == "error")
            reward.error = Saturate(*number);
        else
            reward = {key, *number, reward.error};
    }
    return reward;
}

void Report(std::string_view outcome, const std::string& location)
{
    Hub().m_AnalyticsManager()->NewDesignEvent(fmt::format("Interstitial:{}:{}", outcome, location));
}

// Logs the reason but reports only the location, and returns false so that a gate can refuse in
// one statement.
bool Block(std::string_view reason, const std::string& location)
{
    Log::Info("AdFramework - Show Interstitial failed - {}", reason);
    Report("Blocked", location);
    return false;
}
} // namespace

AdFrameworkManager::AdFrameworkManager()
{
    Answer("RewardQueuedCallBack", &AdFrameworkManager::RewardQueuedCallBack);
    Answer("RewardGivenCallBack", &AdFrameworkManager::RewardGivenCallBack);
    Answer("AdvertHasAudioCallBack", &AdFrameworkManager::AdvertHasAudioCallBack);
}

void AdFrameworkManager::Awake()
{
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;
}

// --- Configuration ---

void AdFrameworkManager::Start()
{
    // Without a name or a manager there is no data set, and Start then neither registers nor
    // pushes anything.
    if (!m_RemoteDataName.empty() && Hub().m_RemoteDataManager)
        m_RemoteData = Hub().m_RemoteDataManager->GetRemoteDataSetWithName(m_RemoteDataName);
    if (!m_RemoteData)
        return;

    Log::Info("Registering for remote data callback");
    cRemoteDataManager::RegisterComponent(this, &AdFrameworkManager::OnRemoteDataProcessed, m_RemoteDataName);
    PushConfiguration();
}

void AdFrameworkManager::OnRemoteDataProcessed(cRemoteData&, const std::string& crcName)
{
    // Guards against news of some other data set, which would push this one again for nothing.
    if (crcName != m_RemoteDataName)
        return;
    Log::Info("Received callback as remote data has been processed - update the adFramework!");
    PushConfiguration();
}

void AdFrameworkManager::PushConfiguration() const
{
    if (m_RemoteData)
        m_AdNetworkInterface->SetNewData(m_RemoteData->m_DownloadedJson);
}

// --- Interstitials ---

bool AdFrameworkManager::ShowInterstitial(const std::string& location)
{
    // A refusal here is reported as Blocked without a Requested before it; a refusal at the next
    // gate leaves both.
    if (!Hub().ShouldShowAdverts())
        return Block("interstitials currently blocked", location);
    Report("Requested", location);

    // Nobody sees an interstitial before the offer to pause them. A request that will only use up a skip may pass.
    AdFrameworkInterface& front = *AdFrameworkInterface::ms_Instance;
    if (Hub().m_UIMAnager->GetPageShownCount(cPage::ePage::SHOW_ADS) == 0 &&
        front.GetInterstitialSkipCount(location) == 0)
        return Block("block ads popup not shown yet", location);

    Log::Info("AdFramework - Show Interstitial started");
    // When the plugin itself refuses, neither Shown nor Blocked is reported; the two log lines
    // below give the likely grounds.
    if (m_AdNetworkInterface->ShowInterstitial(location))
    {
        Report("Shown", location);
        return true;
    }
    Log::Info("Skip location for {} = {}", location, front.GetInterstitialSkipCount(location));
    Log::Info("Interstitial block time = {}", front.GetInterstitialBlockTime());
    return false;
}

bool AdFrameworkManager::CanShowInterstitial(const std::string& location) const
{
    return m_AdNetworkInterface->CanShowInterstitial(location);
}

// --- Rewarded videos ---

bool AdFrameworkManager::ShowRewardedVideo(const std::string& location, const std::string& strCurrency)
{
    m_Rewards[strCurrency] = 0; // a skipped video sends no message, and must not read as the last one that paid
    // If the plugin refuses the video, the 0 just stored stays, so GetLastReward gives nothing for
    // it.
    return m_AdNetworkInterface->ShowRewardedVideo(location, strCurrency);
}

bool AdFrameworkManager::CanShowRewardedVideo(const std::string& location) const
{
    return m_AdNetworkInterface->CanShowRewardedVideo(location);
}

bool AdFrameworkManager::IsActive() const
{
    return m_AdNetworkInterface->IsActive();
}

int AdFrameworkManager::GetLastReward(std::string_view currency) const
{
    // A plain lookup, since indexing the map would add an entry. A currency never asked for or
    // paid reads as 0.
    const auto found = m_Rewards.find(currency);
    return found == m_Rewards.end() ? 0 : found->second;
}

void AdFrameworkManager::RewardGivenCallBack(const std::string& message)
{
    Log::Info("AdFramework - reward given callback - message: {}", message);
    const std::optional<Json> parsed = ParseJson(message);
    // A message that fails here or in ReadReward changes nothing: the stored rewards, the audio
    // flag and the queued text stay as they were.
    if (!parsed || !parsed->is_object())
        return Log::Warning("AdFramework - failed to parse reward message.");

    const std::optional<Reward> reward = ReadReward(*parsed);
    if (!reward)
        return Log::Error("AdFramework - a value of the reward message is not a number.");

    Log::Info("AdFramework - reward - currency = {} amount = {} - error = {}", reward->currency, reward->amount,
              reward->error);
    // Replaces the last amount instead of adding to it: 5 and then 3 leaves 3. The error code is
    // only logged and does not alter the amount.
    m_Rewards[reward->currency] = Saturate(reward->amount);
    m_AdHasAudio = false;
    m_QueuedString.reset();
}

void AdFrameworkManager::AdvertHasAudioCallBack(const std::string& message)
{
    // Only the exact text "1" means sound. The flag is set before the event is raised, so a
    // listener that asks DoesAdvertHaveAudio gets the new state.
    m_AdHasAudio = message == "1";
    AdvertsHaveAudio.Raise(m_AdHasAudio);
}
