#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

// The game's one source of chance. It gives the same draws on every platform.
namespace Random
{
void Seed(std::uint32_t seed);
float Value();                        // 0 to 1, both included
float Range(float min, float max);    // both included
int Range(int min, int maxExclusive); // `min` when the range is empty
Vec3 InsideUnitSphere();

// Every seed taken from the clock goes through here, so that a replay can put its own in its place.
std::uint32_t ChooseSeed(std::uint32_t fromClock);
void FixSeeds(std::optional<std::uint32_t> seed); // for the engine
} // namespace Random
