/*
 * Runs one advert at a time through a cycle of phases. A request that nothing refuses puts up a
 * card and starts a countdown, which Frame runs down; Finish takes the card away and queues the
 * outcome, and Drain hands the queued messages over. The next advert can start only after a Frame
 * that follows the Drain, since the phase must be back at Idle. The moments when adverts ended go
 * to the host's store, but the skips used up live in memory.
 */
#include "HouseAdverts.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr float InterstitialSeconds = 3;
constexpr float VideoSeconds = 5;

int AsSeconds(std::int64_t span)
{
    return int(std::clamp<std::int64_t>(span, 0, INT32_MAX));
}

std::string RewardMessage(const std::string& currency, int amount)
{
    // Gives one pair, such as {"coins":5}. The text is pure ASCII, and bytes that are not valid
    // UTF-8 are replaced, where the default handler would throw.
    return nlohmann::json{{currency, amount}}.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}
} // namespace

void HouseAdverts::SetRules(std::string_view json)
{
    try
    {
        m_Rules = AdvertRules::Parse(json);
    }
    catch (const std::exception& error)
    {
        m_Host.log(fmt::format("keeping the previous configuration: {}", error.what()).c_str());
    }
}

void HouseAdverts::LogStatus() const
{
    const char* consent = !m_Consent ? "not asked" : *m_Consent ? "given" : "refused";
    m_Host.log(fmt::format("network house: {}; consent {}; next interstitial in {} s",
                           HasCache() ? "ready" : "nothing to show", consent, WaitForInterstitial())
                   .c_str());
}

void HouseAdverts::Kill()
{
    // Finish queues the closing message, so Drain has to come after it.
    Finish(false);
    Drain();
    m_Initialised = false;
}

const char* HouseAdverts::VideoRefusal() const
{
    if (!HasCache())
        return "nothing is ready";
    return IsActive() ? "an advert is showing" : nullptr;
}

const char* HouseAdverts::InterstitialRefusal(std::string_view location) const
{
    if (const char* refusal = VideoRefusal())
        return refusal;
    if (std::ranges::find(m_Rules.locations, location) == m_Rules.locations.end())
        return "not a location for interstitials";
    if (SkipCount(location) > 0)
        return "skipped";
    return WaitForInterstitial() > 0 ? "too soon" : nullptr;
}

bool HouseAdverts::ShowVideo(std::string currency)
{
    if (VideoRefusal())
        return false;
    Queue(m_Callbacks.rewardQueued, currency);
    Begin(VideoSeconds, std::move(currency));
    return true;
}

bool HouseAdverts::ShowInterstitial(const std::string& location)
{
    // Asked before Begin, which makes an advert active and so refuses the next. A refused request
    // uses up a skip whatever the reason: with two skips left, two requests fail and the third may
    // show.
    const bool shows = !InterstitialRefusal(location);
    if (shows)
        Begin(InterstitialSeconds, std::nullopt);
    else if (SkipCount(location) > 0)
        ++m_SkipsUsed[location];
    return shows;
}

int HouseAdverts::SkipCount(std::string_view location) const
{
    const auto used = m_SkipsUsed.find(location);
    return std::max(m_Rules.SkipAt(location).count - (used == m_SkipsUsed.end() ? 0 : used->second), 0);
}

void HouseAdverts::ResetSkips(const std::string& location, bool useOffset)
{
    // With a count of 3 and an offset of 2, one skip is left.
    m_SkipsUsed[location] = useOffset ? m_Rules.SkipAt(location).offset : 0;
}

int HouseAdverts::WaitForInterstitial() const
{
    // The cap matters when the clock is set back: with a delay of 30 s, an hour's jump would
    // otherwise make the wait longer than an hour.
    const int afterStart = std::min(AsSeconds(m_StartTime + m_Rules.startDelay - m_Host.now()), m_Rules.startDelay);
    return std::max({afterStart, SecondsUntil(InterstitialsBlockedUntil), WaitAfterInterstitial(), WaitAfterVideo()});
}

int HouseAdverts::WaitAfter(const char* moment, int gap) const
{
    const int since = SecondsSince(moment);
    // With a gap of 60 s and 45 s gone, 15 s remain. A moment in the future counts as 0 s ago, so
    // a clock set back cannot stretch the wait beyond the gap.
    return since < 0 ? 0 : std::max(gap - since, 0);
}

void HouseAdverts::SetMoment(const std::string& key, int secondsFromNow)
{
    m_Host.store(key.c_str(), m_Host.now() + secondsFromNow);
}

int HouseAdverts::SecondsUntil(const std::string& key) const
{
    return AsSeconds(m_Host.load(key.c_str()) - m_Host.now());
}

int HouseAdverts::SecondsSince(const std::string& key) const
{
    const std::int64_t moment = m_Host.load(key.c_str());
    return moment == 0 ? -1 : AsSeconds(m_Host.now() - moment);
}

void HouseAdverts::Begin(float seconds, std::optional<std::string> currency)
{
    m_Phase = Phase::Showing;
    m_SecondsLeft = seconds;
    m_Currency = std::move(currency);
    m_Host.showCard("Advert", "Varnow makes small games for short breaks. Thanks for playing this one!",
                    m_Currency.has_value());
    ShowCountdown();
    Queue(m_Callbacks.hasAudio, "1");
}

void HouseAdverts::ShowCountdown()
{
    const char* outcome = m_Currency ? "Your reward comes" : "Back to the game";
    m_Host.setCardNote(fmt::format("{} in {}", outcome, int(std::ceil(m_SecondsLeft))).c_str());
}

void HouseAdverts::Frame(float secondsOnScreen)
{
    if (m_Phase == Phase::Drained)
        m_Phase = Phase::Idle;
    if (m_Phase != Phase::Showing)
        return;

    // The note is rewritten only when the rounded-up second changes: from 4.01 s to 3.99 s it goes
    // from 5 to 4.
    const float shown = std::ceil(m_SecondsLeft);
    m_SecondsLeft -= secondsOnScreen;
    if (m_SecondsLeft <= 0)
        Finish(true);
    else if (std::ceil(m_SecondsLeft) != shown)
        ShowCountdown();
}

void HouseAdverts::Finish(bool watchedToEnd)
{
    // A second call does nothing, so an advert pays at most once.
    if (m_Phase != Phase::Showing)
        return;
    m_Phase = Phase::Finished;
    m_Host.hideCard();
    SetMoment(m_Currency ? LastVideo : LastInterstitial);
    Queue(m_Callbacks.hasAudio, "0");
    // Pays at least 1, even where the rules give 0.
    if (m_Currency && watchedToEnd)
        Queue(m_Callbacks.rewardGiven, RewardMessage(*m_Currency, std::max(m_Rules.RewardFor(*m_Currency), 1)));
}

void HouseAdverts::Queue(const std::string& method, std::string text)
{
    if (!method.empty())
        m_Messages.push_back({method, std::move(text)});
    m_Host.sendMessage(m_FrontObject.c_str(), "DrainMessageQueue", "");
}

void HouseAdverts::Drain()
{
    // The list is emptied before the first send, so a message queued meanwhile waits for the next
    // drain and does not disturb the loop.
    for (const Message& message : std::exchange(m_Messages, {}))
        m_Host.sendMessage(m_Callbacks.object.c_str(), message.method.c_str(), message.text.c_str());
    if (m_Phase == Phase::Finished)
        m_Phase = Phase::Drained;
}
