#pragma once

#include <cstdint>
#include <random>

// Seeded chance. It avoids the standard distributions, whose results differ from one library to the next.
// Roll once per statement: the order in which a call's arguments are evaluated is up to the compiler.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : m_Engine(seed) {}

    std::uint32_t Seed() { return static_cast<std::uint32_t>(m_Engine()); }
    double Between(double low, double high) { return low + (high - low) * Seed() / 4294967296.0; }

private:
    std::mt19937 m_Engine;
};
