#pragma once

#include "AdvertHost.h"
#include "AdvertRules.h"

#include <optional>

// An advert network with one advertiser, the house. It shows a card for a few seconds, spaces interstitials out by its
// rules, and pays for a video that was watched to its end.
class HouseAdverts
{
public:
    // Moments that outlive the process, so that a restart neither ends an advert pause nor shortens a gap.
    static constexpr const char* InterstitialsBlockedUntil = "interstitials_blocked_until";
    static constexpr const char* BannersBlockedUntil = "banners_blocked_until";
    static constexpr const char* LastInterstitial = "last_interstitial";
    static constexpr const char* LastVideo = "last_video";

    // Where its messages go.
    struct Callbacks
    {
        std::string object;
        std::string rewardQueued;
        std::string rewardGiven;
        std::string hasAudio;
    };

    AdvertRules m_Rules;
    std::string m_FrontObject; // told when messages wait
    Callbacks m_Callbacks;
    bool m_Initialised = false;
    std::optional<bool> m_Consent;

    explicit HouseAdverts(const AdvertHost& host) : m_Host(host), m_StartTime(host.now()) {}

    void SetRules(std::string_view json);
    void LogStatus() const;
    void Kill();

    bool HasCache() const { return m_Initialised && m_Host.hasFill(); }
    bool IsActive() const { return m_Phase != Phase::Idle; }

    // Why it would not show now; null when it would.
    const char* VideoRefusal() const;
    const char* InterstitialRefusal(std::string_view location) const;

    bool ShowVideo(std::string currency);
    bool ShowInterstitial(const std::string& location); // a request uses up one skip
    int SkipCount(std::string_view location) const;
    void ResetSkips(const std::string& location, bool useOffset);

    int WaitAfterInterstitial() const { return WaitAfter(LastInterstitial, m_Rules.gapAfterInterstitial); }
    int WaitAfterVideo() const { return WaitAfter(LastVideo, m_Rules.gapAfterVideo); }
    int WaitForInterstitial() const;

    void SetMoment(const std::string& key, int secondsFromNow = 0);
    int SecondsUntil(const std::string& key) const; // 0 once it has passed
    int SecondsSince(const std::string& key) const; // -1 when it never was

    void Frame(float secondsOnScreen);
    void Finish(bool watchedToEnd);
    void Drain();

private:
    enum class Phase
    {
        Idle,
        Showing,
        Finished, // its last messages wait to be drained
        Drained   // they reach the game before its next step
    };

    struct Message
    {
        std::string method;
        std::string text;
    };

    void Begin(float seconds, std::optional<std::string> currency);
    void ShowCountdown();
    void Queue(const std::string& method, std::string text);
    int WaitAfter(const char* moment, int gap) const;

    const AdvertHost& m_Host;
    std::int64_t m_StartTime;
    std::map<std::string, int, std::less<>> m_SkipsUsed;
    std::vector<Message> m_Messages;

    Phase m_Phase = Phase::Idle;
    float m_SecondsLeft = 0;
    std::optional<std::string> m_Currency; // what the advert pays in; none for an interstitial
};
