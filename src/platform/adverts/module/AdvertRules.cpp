/*
 * Turns the remote advert configuration into an AdvertRules, starting from the defaults and
 * overwriting what the text sets. The lookups answer an empty value for names that the rules don't
 * hold.
 */
#include "AdvertRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace
{
using Json = nlohmann::json;

int Amount(const Json& value)
{
    // Clamped as a double, because converting one that an int can't hold is undefined: -5 gives 0,
    // 2.9 gives 2 and 3e9 gives 2147483647.
    return int(std::clamp(value.get<double>(), 0.0, double(INT32_MAX)));
}

int Amount(const Json& object, const char* key, int fallback)
{
    return object.contains(key) ? Amount(object[key]) : fallback;
}

Json::object_t Members(const Json& object, const char* key)
{
    return object.value(key, Json::object_t());
}
} // namespace

AdvertRules AdvertRules::Parse(std::string_view json)
{
    // Text that isn't JSON and a missing "ads" both throw here.
    const Json ads = Json::parse(json).at("ads");
    constexpr std::string_view Exact = "exact_";

    AdvertRules rules;
    rules.locations = ads.value("locations", rules.locations);
    rules.startDelay = Amount(ads, "adsstart", rules.startDelay);
    rules.gapAfterInterstitial = Amount(ads, "adstimer", rules.gapAfterInterstitial);
    rules.gapAfterVideo = Amount(ads, "videotimer", rules.gapAfterVideo);
    // Replaces location by location, so the default for StageComplete survives unless it is
    // listed. A listed entry without a count gets 0, not that default.
    for (const auto& [location, skip] : Members(ads, "skip"))
        rules.skips[location] = {Amount(skip, "count", 0), Amount(skip, "offset", 0)};
    for (const auto& [location, currency] : Members(ads, "videos"))
        rules.videoCurrencies[location] = currency.get<std::string>();
    // "exact_gems": 5 becomes a reward of 5 for "gems"; keys without the prefix are ignored.
    for (const auto& [key, amount] : Members(ads, "nonpremium"))
        if (key.starts_with(Exact))
            rules.rewards[key.substr(Exact.size())] = Amount(amount);
    return rules;
}

AdvertRules::Skip AdvertRules::SkipAt(std::string_view location) const
{
    const auto found = skips.find(location);
    return found == skips.end() ? Skip() : found->second;
}

int AdvertRules::RewardFor(std::string_view currency) const
{
    const auto found = rewards.find(currency);
    return found == rewards.end() ? 0 : found->second;
}
