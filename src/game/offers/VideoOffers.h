#pragma once

#include "ads/cAnalyticsManager.h"

// A popup's watch button: starts the video, waits for it to end and grants what it paid.
class VideoOffer : public Component
{
public:
    void AttemptToWatchVideo();

private:
    virtual std::string Location() const = 0;
    virtual std::string RewardKey() const = 0;
    virtual void Grant(int amount) = 0;

    void OnEnable() override { m_Attempted = false; }
    void Update() override;

    bool m_Attempted = false; // a video was started and its reward has not been read yet
};

// Carries a failed run on, in the way that fits its failure.
class cContinueVideoAd : public VideoOffer
{
public:
    static constexpr const char* m_AdCurrency = "ContinueRun";

    static cAnalyticsManager::eContinueRunLocation FailureLocation();

private:
    std::string Location() const override;
    std::string RewardKey() const override { return m_AdCurrency; }
    void Grant(int amount) override;

    cAnalyticsManager::eContinueRunLocation m_ContinueLocation = cAnalyticsManager::eContinueRunLocation::Time;
};

// Suspends interstitials for as many minutes as the video pays.
class cDisableAdsVideo : public VideoOffer
{
public:
    static constexpr const char* m_AdLocation = "DisableAds";
    static constexpr const char* m_AdCurrency = "DisableAds";

private:
    std::string Location() const override { return m_AdLocation; }
    std::string RewardKey() const override { return m_AdCurrency; }
    void Grant(int amount) override;
};
