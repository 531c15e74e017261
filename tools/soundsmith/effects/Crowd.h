#pragma once

#include "kit/Signal.h"

namespace soundsmith
{
constexpr double kCrowdLoopSeconds = 12;

Clip CrowdCheer();
Clip CrowdGroan();
Clip CrowdMurmur(); // runs on past `kCrowdLoopSeconds`, and is even only once that tail is folded into its start
} // namespace soundsmith
