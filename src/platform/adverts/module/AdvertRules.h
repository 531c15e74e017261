#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The plugin's configuration: the object "ads" of the remote advert set. Times are seconds.
struct AdvertRules
{
    struct Skip
    {
        int count = 0;  // requests that are turned down before an interstitial shows
        int offset = 0; // how many of them count as made after a reset
    };

    std::vector<std::string> locations{"StageComplete", "Retry", "Settings", "CharSelect"}; // "locations"
    std::map<std::string, Skip, std::less<>> skips{{"StageComplete", {.count = 2}}};        // "skip"
    std::map<std::string, std::string, std::less<>> videoCurrencies; // "videos": what each location pays in
    std::map<std::string, int, std::less<>> rewards;                 // "nonpremium": "exact_<currency>"
    int startDelay = 0;                                              // "adsstart"
    int gapAfterInterstitial = 90;                                   // "adstimer"
    int gapAfterVideo = 30;                                          // "videotimer"

    // What the text leaves out has its default. Throws for one that is malformed.
    static AdvertRules Parse(std::string_view json);

    Skip SkipAt(std::string_view location) const;
    int RewardFor(std::string_view currency) const; // 0 when none is set
};
