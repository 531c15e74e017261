/*
 * Produces a repeatable sequence of 32-bit numbers from a seed, renewing its whole state after
 * every 624 of them.
 */
#include "app/helpers/cRandomNumberGenerator.h"

cRandomNumberGenerator::cRandomNumberGenerator(std::int32_t seed)
{
    mt[0] = static_cast<std::uint32_t>(seed);
    for (std::uint32_t i = 1; i < N; ++i)
        mt[i] = INIT_F * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
}

std::uint32_t cRandomNumberGenerator::Random()
{
    // The index starts at N, so the first call twists the seeded state before drawing from it.
    if (mti >= N)
        Twist();
    std::uint32_t y = mt[mti++];
    y ^= (y >> TEMPER_SHIFT_U) & TEMPER_MASK_D;
    y ^= (y << TEMPER_SHIFT_S) & TEMPER_MASK_B;
    y ^= (y << TEMPER_SHIFT_T) & TEMPER_MASK_C;
    return y ^ (y >> TEMPER_SHIFT_L);
}

void cRandomNumberGenerator::Twist()
{
    for (int i = 0; i < N; ++i)
    {
        const std::uint32_t y = (mt[i] & UPPER_MASK) | (mt[(i + 1) % N] & LOWER_MASK);
        // Works in place, so later words build on ones already renewed.
        mt[i] = mt[(i + M) % N] ^ (y >> 1) ^ (y & 1 ? TWIST_MATRIX : 0);
    }
    mti = 0;
}
