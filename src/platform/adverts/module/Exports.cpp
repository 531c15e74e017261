// The entry points of the local advert plugin. A bool is a 32-bit integer, and a text that is answered stays the
// plugin's until the next one is.

#include "HouseAdverts.h"

#include <fmt/format.h>

#include <ranges>

namespace
{
using Int = std::int32_t;
using Text = const char*;

// Answered as the number of adverts remaining while there is fill, as no cap is counted.
constexpr Int Unlimited = INT32_MAX;
// Answered as the waiting time when there is nothing to show, to tell that from 0, which means
// now.
constexpr Int Never = -1;
constexpr Text NotOffered = "not offered by this plugin";

// Stands in while no phone is attached: nothing is ever ready, and nothing is kept.
constexpr AdvertHost NoHost{.now = [] { return std::int64_t(0); },
                            .hasFill = [] { return Int(0); },
                            .load = [](Text) { return std::int64_t(0); },
                            .store = [](Text, std::int64_t) {},
                            .log = [](Text) {}};

std::optional<HouseAdverts> house(std::in_place, NoHost);

// Turns null into an empty text, since a std::string can't be built from null, and leaves the
// plugin independent of the caller's memory.
std::string Copy(Text text)
{
    return text ? text : "";
}

// A refusal is the reason as text, and null means that nothing stands in the way.
Text Verdict(Text refusal)
{
    return refusal ? refusal : "ready";
}

// The static buffer keeps the answer alive after the return. This is a template, so each type of
// range has a buffer of its own, overwritten by the next call with that type. "Retry" and
// "Settings" give "Retry,Settings".
Text List(const auto& names)
{
    static std::string answer;
    answer = fmt::format("{}", fmt::join(names, ","));
    return answer.c_str();
}

// The answer points into the rules themselves and so lasts only until they are replaced. A
// location that isn't listed gives null.
Text CurrencyAt(Text location)
{
    const auto found = house->m_Rules.videoCurrencies.find(Copy(location));
    return found == house->m_Rules.videoCurrencies.end() ? nullptr : found->second.c_str();
}
} // namespace

// A table reads best at a line an entry.
// clang-format off
extern "C"
{
// Rebuilds the whole object, so the rules, callbacks, consent and initialised flag that were set
// before are lost and have to be set again.
void LocalAdverts_attach(const AdvertHost* host) { house.emplace(host ? *host : NoHost); }
void LocalAdverts_frame(float secondsOnScreen) { house->Frame(secondsOnScreen); }
void LocalAdverts_cardClosed() { house->Finish(false); }

// The second and third arguments are accepted but not used; rules arrive through
// _AdFramework_setNewData.
void _AdFramework_init(Text gameObjectName, Text /*json*/, Text /*uuid*/)
{
    house->m_FrontObject = Copy(gameObjectName);
    house->m_Initialised = true;
}

// The unnamed parameters have to stay: the caller passes seven arguments by position, and hasAudio
// is the sixth.
void _AdFramework_setRewardCallbacks(Text object, Text queued, Text given, Text, Text, Text hasAudio, Text)
{
    house->m_Callbacks = {Copy(object), Copy(queued), Copy(given), Copy(hasAudio)};
}

// Sets only the object's name. Unlike _AdFramework_init, it doesn't mark the plugin as
// initialised.
void _AdFramework_preInit(Text gameObjectName) { house->m_FrontObject = Copy(gameObjectName); }
void _AdFramework_setGDPRConsent(Int consented) { house->m_Consent = consented != 0; }
void _AdFramework_setNewData(Text data) { house->SetRules(Copy(data)); }
void _AdFramework_drainMessageQueue() { house->Drain(); }
void _AdFramework_kill() { house->Kill(); }
void _AdFramework_showNetworkStatus() { house->LogStatus(); }
Int _AdFramework_isActive() { return house->IsActive(); }
// This and the setter must build the same key: an event "daily" is kept as "timer_daily".
Int _AdFramework_getTimerEvent(Text name) { return house->SecondsSince("timer_" + Copy(name)); }
void _AdFramework_setTimerEvent(Text name) { house->SetMoment("timer_" + Copy(name)); }

// A house card needs no network, fits either way up and has no video player to log.
void _AdFramework_setListenToReachability(Int) {}
// Entries that do nothing still have to exist, because AdvertPlugin logs a warning for a name that
// it can't find.
void _AdFramework_setDeviceOrientation(Int) {}
void _AdFramework_enableVideoLogMessages(Int) {}

Int _AdFramework_showInterstitial(Text at) { return house->ShowInterstitial(Copy(at)); }
// The negation turns a null refusal into 1. The test entry below asks the same question, so the
// two agree and it can also name the reason.
Int _AdFramework_canShowInterstitial(Text at) { return !house->InterstitialRefusal(Copy(at)); }
Text _AdFramework_testCanShowInterstitial(Text at) { return Verdict(house->InterstitialRefusal(Copy(at))); }
Int _AdFramework_hasInterstitialCache() { return house->HasCache(); }
// Without fill the answer is -1 and the gaps don't matter; with it, the answer is the wait that
// they still impose.
Int _AdFramework_getInterstitialAvailableTime(Text) { return house->HasCache() ? house->WaitForInterstitial() : Never; }
Int _AdFramework_getTimeSinceInterstitial() { return house->SecondsSince(HouseAdverts::LastInterstitial); }
Int _AdFramework_getInterstitialsRemaining(Text) { return house->HasCache() ? Unlimited : 0; }
// The block is kept as the moment at which it ends, so the getter works out what is left at each
// call.
void _AdFramework_setInterstitialBlockTime(Int s) { house->SetMoment(HouseAdverts::InterstitialsBlockedUntil, s); }
Int _AdFramework_getInterstitialBlockTime() { return house->SecondsUntil(HouseAdverts::InterstitialsBlockedUntil); }
Int _AdFramework_getInterstitialSkipCount(Text at) { return house->SkipCount(Copy(at)); }
void _AdFramework_resetInterstitialShownCounter(Text at, Int useOffset) { house->ResetSkips(Copy(at), useOffset); }
// The configured length of the gap, not what remains of it; the next entry answers the wait.
Int _AdFramework_getInterstitialsWillBlockTime() { return house->m_Rules.gapAfterInterstitial; }
Int _AdFramework_getInterstitialBlockInterstitialsTime() { return house->WaitAfterInterstitial(); }
Int _AdFramework_getVideosBlockInterstitialsTime() { return house->WaitAfterVideo(); }
Text _AdFramework_getInterstitialLocations() { return List(house->m_Rules.locations); }

// The location is ignored, and the currency comes from the caller, not from the rules' table of
// locations.
Int _AdFramework_showRewardedVideo(Text, Text currency) { return house->ShowVideo(Copy(currency)); }
Int _AdFramework_canShowRewardedVideo(Text) { return !house->VideoRefusal(); }
Text _AdFramework_testCanShowRewardedVideo(Text) { return Verdict(house->VideoRefusal()); }
Int _AdFramework_hasRewardedVideoCache() { return house->HasCache(); }
// Videos have no gap to wait for, so with fill the answer is 0.
Int _AdFramework_getRewardedVideoAvailableTime(Text) { return house->HasCache() ? 0 : Never; }
Int _AdFramework_getTimeSinceRewardedVideo() { return house->SecondsSince(HouseAdverts::LastVideo); }
Int _AdFramework_getRewardedVideosRemaining(Text) { return house->HasCache() ? Unlimited : 0; }
Int _AdFramework_getRewardForNonPremiumCurrency(Text currency) { return house->m_Rules.RewardFor(Copy(currency)); }
Text _AdFramework_getRewardCurrencyForLocation(Text at) { return CurrencyAt(at); }
// Chains two lookups: if "Retry" pays in "gems" and "gems" has a reward of 5, the answer is 5.
// Copy is needed in between, because the currency is null for a location that isn't listed.
Int _AdFramework_getRewardValueForLocation(Text at) { return house->m_Rules.RewardFor(Copy(CurrencyAt(at))); }
Text _AdFramework_getRewardFallbackForLocation(Text) { return nullptr; }
Int _AdFramework_getVideosWillBlockTime() { return house->m_Rules.gapAfterVideo; }
// The names come from a map and are therefore sorted, while the interstitial locations keep their
// configured order.
Text _AdFramework_getRewardedVideoLocations() { return List(std::views::keys(house->m_Rules.videoCurrencies)); }

// Offer walls and banners are never available.
Int _AdFramework_showOfferWall(Text) { return false; }
Int _AdFramework_canShowOfferWall(Text) { return false; }
Text _AdFramework_testCanShowOfferWall(Text) { return NotOffered; }
void _AdFramework_enableOfferWallVCSCheck(Int, float) {}
// The null reaches a caller that uses AdvertPlugin::Call as an optional without a value.
Text _AdFramework_getOfferWallLocations() { return nullptr; }
void _AdFramework_cacheAdBanner() {}
Int _AdFramework_showAdBanner(Text) { return false; }
void _AdFramework_hideAdBanner() {}
// The block is still recorded though no banner is ever shown, so that the getter answers in
// keeping with what the game has set.
void _AdFramework_setBannerBlockTime(Int s) { house->SetMoment(HouseAdverts::BannersBlockedUntil, s); }
Int _AdFramework_getBannerBlockTime() { return house->SecondsUntil(HouseAdverts::BannersBlockedUntil); }
Text _AdFramework_testCanShowBanner(Text) { return NotOffered; }
Text _AdFramework_getBannerLocations() { return nullptr; }
}
// clang-format on
