#pragma once

#include "kit/Signal.h"

constexpr double CrowdLoopSeconds = 12;

Clip CrowdCheer();
Clip CrowdGroan();
Clip CrowdMurmur(); // runs on past `CrowdLoopSeconds`, and is even only once that tail is folded into its start
