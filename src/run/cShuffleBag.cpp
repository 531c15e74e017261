/*
 * Makes a shuffle bag's seed from the local time in whole seconds, cut to 32 bits.
 */
#include "run/cShuffleBag.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

std::uint32_t ShuffleBagSeed()
{
    const auto second = std::chrono::floor<std::chrono::seconds>(Clock::LocalNow());
    return Random::ChooseSeed(static_cast<std::uint32_t>(second.time_since_epoch().count()));
}
