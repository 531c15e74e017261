#include "engine/core/Random.h"

#include <random>

namespace
{
// The standard fixes this generator's output but not that of its distributions, so those are written out below.
std::mt19937 g_Generator;
std::optional<std::mt19937> g_ReplaySeeds;
} // namespace

void Random::Seed(std::uint32_t seed)
{
    g_Generator.seed(seed);
}

float Random::Value()
{
    constexpr float Largest = 0xFFFFFF; // 24 bits: all that a float holds
    return float(g_Generator() >> 8) / Largest;
}

float Random::Range(float min, float max)
{
    return Lerp(min, max, Value());
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    const std::uint64_t span = std::int64_t{maxExclusive} - min;
    return int(min + std::int64_t(g_Generator() * span >> 32));
}

Vec3 Random::InsideUnitSphere()
{
    for (;;)
    {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

// A replay's seeds differ from each other, as the clock's would: every fresh shuffle bag must deal its own order.
std::uint32_t Random::ChooseSeed(std::uint32_t fromClock)
{
    return g_ReplaySeeds ? std::uint32_t((*g_ReplaySeeds)()) : fromClock;
}

void Random::FixSeeds(std::optional<std::uint32_t> seed)
{
    g_ReplaySeeds = seed ? std::optional(std::mt19937(*seed)) : std::nullopt;
}
