#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>

class AdFrameworkInterface;

namespace Varnow::RemoteData
{
class cRemoteData;
}
using Varnow::RemoteData::cRemoteData;

// The game's side of adverts: gates interstitials, keeps what each rewarded video paid, and feeds the plugin its remote
// configuration.
class AdFrameworkManager : public Component
{
public:
    static inline Ref<AdFrameworkManager> m_Instance;
    static inline Event<bool> AdvertsHaveAudio; // an advert's sound starts or stops
    static Ref<AdFrameworkManager> GetInstance() { return m_Instance; }

    std::string m_RemoteDataName; // the data set that holds the plugin's configuration
    Ref<AdFrameworkInterface> m_AdNetworkInterface;

    AdFrameworkManager();

    bool ShowInterstitial(const std::string& location);
    bool CanShowInterstitial(const std::string& location) const;

    // Once IsActive turns false, GetLastReward(strCurrency) is what this video paid: 0 when it was skipped.
    bool ShowRewardedVideo(const std::string& location, const std::string& strCurrency);
    bool CanShowRewardedVideo(const std::string& location) const;
    bool IsActive() const;
    int GetLastReward(std::string_view currency) const;

    bool DoesAdvertHaveAudio() const { return m_AdHasAudio; }
    const std::optional<std::string>& GetQueuedString() const { return m_QueuedString; }

private:
    void Awake() override;
    void Start() override;

    void OnRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName);
    void PushConfiguration() const;

    // Messages from the plugin.
    void RewardQueuedCallBack(const std::string& message) { m_QueuedString = message; }
    void RewardGivenCallBack(const std::string& message);
    void AdvertHasAudioCallBack(const std::string& message);

    Ref<cRemoteData> m_RemoteData;
    std::optional<std::string> m_QueuedString;
    bool m_AdHasAudio = false;
    std::map<std::string, int, std::less<>> m_Rewards;
};
