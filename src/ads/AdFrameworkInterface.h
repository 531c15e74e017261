#pragma once

#include "app/privacy/IPrivacyListener.h"
#include "engine/scene/Component.h"
#include "platform/adverts/AdvertPlugin.h"

// The front to the native advert plugin: wakes it, hands it the privacy answer, drains its messages and wraps each of
// its entry points. Without the plugin every call answers false, 0 or none.
class AdFrameworkInterface : public Component, public IPrivacyListener
{
public:
    using Name = const std::string&;
    using Reply = std::optional<std::string>;

    static inline Ref<AdFrameworkInterface> ms_Instance;
    static Ref<AdFrameworkInterface> GetInstance() { return ms_Instance; }
    static std::string FRAMEWORK_DLL();

    std::string m_IOS_InitialiserJSON = "{}";
    std::string m_Google_InitialiserJSON = "{}";
    std::string m_Amazon_InitialiserJSON = "{}";

    // Where the plugin sends its messages: an object's name, and methods on it.
    std::string m_RewardCallbackObject;
    std::string m_RewardQueuedFunction;
    std::string m_RewardGivenFunction;
    std::string m_RewardOfferWallGivenFunction;
    std::string m_AdvertHasAudioFunction;
    std::string m_BannerAdShowingFunction;

    AdFrameworkInterface();

    void Initialise(); // does nothing the second time
    void OnConsentGiven(bool bConsented) override;
    void OnConsentBypassed() override { Initialise(); }
    void RegisterPrivacyListener();
    void UnregisterPrivacyListener();

    void SetListenToReachability(bool bListen);
    void SetNewData(Name strData);
    void ShowNetworkStatus();
    void SetDeviceOrientation(bool bPortrait);
    void EnableVideoLogMessages(bool bEnable);
    bool IsActive(); // an advert is showing
    int GetTimerEvent(Name name);
    void SetTimerEvent(Name name);

    // --- Interstitials. Times are whole seconds. ---

    bool ShowInterstitial(Name location);
    bool CanShowInterstitial(Name location);
    bool HasInterstitialCache();
    int GetInterstitialAvailableTime(Name location);
    int GetTimeSinceInterstitial();
    int GetInterstitialsRemaining(Name location);
    void SetInterstitialBlockTime(int nSeconds);
    int GetInterstitialBlockTime();
    int GetInterstitialSkipCount(Name location); // requests that will still be turned down there
    void ResetInterstitialShownCounter(Name location, bool bUseRemoteOffset);
    Reply TestCanShowInterstitial(Name location);
    int GetInterstitialsWillBlockTime();
    int GetInterstitialBlockedByInterstitialTime();
    int GetInterstitialBlockedByRewardedVideoTime();
    Reply GetInterstitialLocations();

    // --- Rewarded videos ---

    bool ShowRewardedVideo(Name location, Name currency);
    bool CanShowRewardedVideo(Name location);
    bool HasRewardedVideoCache();
    int GetRewardedVideoAvailableTime(Name location);
    int GetTimeSinceRewardedVideo();
    int GetRewardedVideosRemaining(Name location);
    int GetRewardForNonPremiumCurrency(Name currency);
    Reply GetRewardCurrencyForLocation(Name location);
    int GetRewardValueForLocation(Name location);
    Reply GetRewardFallbackForLocation(Name location);
    Reply TestCanShowRewardedVideo(Name location);
    int GetVideosWillBlockTime();
    Reply GetRewardedVideoLocations();

    // --- Offer walls and banners ---

    bool ShowOfferWall(Name location);
    bool CanShowOfferWall(Name location);
    void EnableOfferWallVCSCheck(bool bEnable, float fSetTickTimer);
    Reply TestCanShowOfferWall(Name location);
    Reply GetOfferWallLocations();
    void CacheBanner();
    bool ShowBanner(Name location);
    void HideBanner();
    void SetBannerBlockTime(int nSeconds);
    int GetBannerBlockTime();
    Reply TestCanShowBanner(Name location);
    Reply GetBannerLocations();

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void DrainMessageQueue() { m_MessageQueueNeedsDraining = true; } // the plugin's notice that it has messages

    AdvertPlugin m_Plugin;
    bool m_InitialiseCalled = false;
    bool m_MessageQueueNeedsDraining = false;
};
