#pragma once

#include "engine/scene/Component.h"
#include "run/tuning/DifficultyRows.h"
#include "run/tuning/ITweakable.h"

namespace Varnow::RemoteData
{
class cRemoteData;
}

// Counts the levels won in a row and says how hard the current one is. Remote data can override rows of its tables.
class cDifficultyManager : public Component, public ITweakable
{
public:
    enum class eDifficulty
    {
        EASY,
        NORMAL,
        HARD,
        INVALID
    };

    std::vector<cRunDifficulty> m_RunDifficulties; // a row a level; not empty
    cRunDifficulty m_AdditionalRunDifficulty;      // growth for each level past that table
    int m_MediumShootingRunCount = 3;
    int m_HardShootingRunCount = 5;
    std::vector<cShootingDifficulty> m_ShootingDifficultiesEasy; // not empty
    std::vector<cShootingDifficulty> m_ShootingDifficultiesMedium;
    std::vector<cShootingDifficulty> m_ShootingDifficultiesHard;
    int m_CurrentNumberOfRuns = 1; // 0 on the first level of a run

    const cRunDifficulty& GetRunDifficultySettings();
    const cShootingDifficulty& GetShootingDifficulty(); // a random row of the current table
    eDifficulty GetShootingDifficultyCatagory() const;
    float GetRandomRunnerTime();

    void ResetNumberOfRuns() { m_CurrentNumberOfRuns = 0; }
    void IncreaseNumberOfRuns() { ++m_CurrentNumberOfRuns; }
    void SetNumberOfRuns(int runs) { m_CurrentNumberOfRuns = runs; }
    int GetNumberOfRuns() const { return m_CurrentNumberOfRuns; }

    void UpdateTweakables() override {}
    void onRemoteDataProcessed(Varnow::RemoteData::cRemoteData& remoteData, const std::string& crcName);

    // Overrides. A text that does not parse, or a row that could not be played, changes nothing.
    void ProcessRunningDifficulty(int index, std::string_view data); // "passes,time,runners,min time,max time"
    void ProcessAdditionalRunningDifficulty(std::string_view data);
    void ProcessShootingDifficulty(eDifficulty difficulty, int index, std::string_view data); // "gold,green,speed"

private:
    static constexpr const char* m_RemoteCRCName = "tweakables";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<cShootingDifficulty>* ShootingTable(eDifficulty difficulty);

    cRunDifficulty m_CurrentAddtionalRunDifficulty;
};
