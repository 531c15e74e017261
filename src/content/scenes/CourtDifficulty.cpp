/*
 * Turns difficulty.json into the tables of the difficulty manager. Levels are read row by row and
 * checked, the growth for later levels is a single entry, and shooting has one table for each of
 * three grades. Bad data throws while loading instead of surfacing during play.
 */
#include "content/scenes/CourtDifficulty.h"

#include "engine/storage/Tables.h"
#include "run/tuning/cDifficultyManager.h"

#include <nlohmann/json.hpp>

namespace
{
cRunDifficulty ReadLevel(const Json& row)
{
    const Json& runnerSeconds = row.at("runner_seconds");
    // "runner_seconds" is a pair, and its two numbers fill the last two fields in the order in
    // which they are written.
    const cRunDifficulty level{row.at("passes"), row.at("seconds"), row.at("runners"), runnerSeconds.at(0),
                               runnerSeconds.at(1)};
    if (level.m_NumberOfPasses < 1)
        throw std::runtime_error("a level needs at least one pass");
    return level;
}

std::vector<cShootingDifficulty> ReadShootingTable(const Json& rows)
{
    std::vector<cShootingDifficulty> table;
    for (const Json& row : rows)
        table.push_back({row.at("gold"), row.at("green"), row.at("speed")});
    return table;
}
} // namespace

void LoadDifficultyTables(cDifficultyManager& manager)
{
    ReadTable("difficulty.json", [&](const Json& tables) {
        // Levels are appended while the shooting tables are replaced, so a second call on the same
        // manager would list every level twice.
        for (const Json& row : tables.at("levels"))
            manager.m_RunDifficulties.push_back(ReadLevel(row));

        const Json& growth = tables.at("growth_per_later_level");
        manager.m_AdditionalRunDifficulty = {growth.at("passes"), growth.at("seconds")};

        const Json& shooting = tables.at("shooting");
        manager.m_ShootingDifficultiesEasy = ReadShootingTable(shooting.at("easy"));
        manager.m_ShootingDifficultiesMedium = ReadShootingTable(shooting.at("normal"));
        manager.m_ShootingDifficultiesHard = ReadShootingTable(shooting.at("hard"));

        // Only the easy table must have a row; the normal and hard ones may be empty and still
        // load.
        if (manager.m_RunDifficulties.empty() || manager.m_ShootingDifficultiesEasy.empty())
            throw std::runtime_error("the levels and the easy shooting table need a row each");
    });
}
