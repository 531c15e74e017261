#pragma once

// One level's running section. Times are seconds.
struct cRunDifficulty
{
    int m_NumberOfPasses = 0;
    float m_LevelTimeBonus = 0; // the level's own time
    int m_NumberOfRunners = 0;
    float m_RunnerMinTimeLimit = 0; // a running defender reaches the carrier in a time between these two
    float m_RunnerMaxTimeLimit = 0;

    bool operator==(const cRunDifficulty&) const = default;
};

// One setting of the shooting bar. The bands are percentages of its width.
struct cShootingDifficulty
{
    int m_GoldPercentage = 0;
    int m_GreenPercentage = 0;
    float m_ArrowSpeed = 0; // crossings of the bar a second

    bool operator==(const cShootingDifficulty&) const = default;
};
