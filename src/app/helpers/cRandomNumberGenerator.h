#pragma once

#include <array>
#include <cstdint>

namespace Varnow
{
// MT19937, as Matsumoto and Nishimura published it. The key of the enciphered files depends on every bit of it.
class cRandomNumberGenerator
{
public:
    explicit cRandomNumberGenerator(std::int32_t seed);

    std::uint32_t Random();
    void Twist();

private:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint32_t LOWER_MASK = 0x7fffffff;
    static constexpr std::uint32_t UPPER_MASK = 0x80000000;
    static constexpr std::uint32_t TWIST_MATRIX = 0x9908b0df;
    static constexpr std::uint32_t INIT_F = 1812433253;
    static constexpr int TEMPER_SHIFT_U = 11;
    static constexpr std::uint32_t TEMPER_MASK_D = 0xffffffff;
    static constexpr int TEMPER_SHIFT_S = 7;
    static constexpr std::uint32_t TEMPER_MASK_B = 0x9d2c5680;
    static constexpr int TEMPER_SHIFT_T = 15;
    static constexpr std::uint32_t TEMPER_MASK_C = 0xefc60000;
    static constexpr int TEMPER_SHIFT_L = 18;

    std::array<std::uint32_t, N> mt;
    int mti = N;
};
} // namespace Varnow

using Varnow::cRandomNumberGenerator;
