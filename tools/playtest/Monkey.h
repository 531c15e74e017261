#pragma once

#include "playtest/Player.h"

#include <random>

// Plays like a toddler who has watched somebody play: mostly at random, now and then well enough to get further in.
class Monkey
{
public:
    explicit Monkey(std::uint32_t seed, int skill = 0) : m_Dice(seed), m_Skill(skill) {}

    void Act(Player& player); // one gesture, of a few frames

private:
    int Roll(int sides) { return int(m_Dice() % std::uint32_t(sides)); }
    Vec2 Anywhere();
    void Drag(Player& player);
    bool PlayWell(Player& player, const Observation& seen);

    std::mt19937 m_Dice;
    int m_Skill; // percent of its gestures in a level that are meant
};
