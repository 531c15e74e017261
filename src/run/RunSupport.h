#pragma once

#include "engine/core/Random.h"
#include "savedata/cSaveDataComponent_Player.h"

#include <iterator>

// The few things that nearly every part of the run does.

using RunStat = cSaveDataComponent_Player::eStats;

void AddToRunStat(RunStat stat, int amount = 1);

// Sets a trigger of the in-game text page. False when that page is not up.
bool ShowGameMessage(std::string_view trigger);

// Takes this frame off a timer that is above 0. True in the frame in which it runs out; it is then exactly 0.
bool RunsOut(float& timer);

template <class Choices>
const auto& RandomChoice(const Choices& choices)
{
    return choices[Random::Range(0, static_cast<int>(std::size(choices)))];
}
