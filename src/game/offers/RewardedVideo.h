#pragma once

#include <optional>
#include <string>

// The two halves of every video offer: continue, advert pause, lockers and gift.
namespace RewardedVideo
{
// Starts a video behind the page VIDEO_LOADING. Without one, it says so in an alert and answers false.
bool Start(const std::string& location, const std::string& rewardKey);

// Ask every frame after a start. None while the advert shows; then it hides VIDEO_LOADING and answers what was paid.
std::optional<int> Finish(const std::string& rewardKey);
} // namespace RewardedVideo
