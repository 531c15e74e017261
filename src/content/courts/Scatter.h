#pragma once

#include <cstdint>
#include <iterator>

// A number from 0 to below 1 that looks random but depends on its arguments alone: scenery takes none of the game's
// chance.
constexpr float Scatter(int item, int trait)
{
    std::uint32_t bits = std::uint32_t(item) * 0x9E3779B1u + std::uint32_t(trait) * 0x85EBCA77u + 0x1234567u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    return float(bits >> 8) / float(1 << 24);
}

template <class Choices>
constexpr auto Pick(const Choices& choices, int item, int trait)
{
    return choices[std::size_t(Scatter(item, trait) * float(std::size(choices)))];
}
