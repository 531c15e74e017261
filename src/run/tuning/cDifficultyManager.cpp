/*
 * Keeps the count of levels in the run and picks the running and shooting settings for it. Running
 * levels have a row each, and beyond the table the last row is grown by a fixed step; shooting
 * draws a random row from one of three tables. Remote rows arrive as comma-separated text and are
 * parsed into temporary rows first, so a rejected one leaves the tables intact.
 */
#include "run/tuning/cDifficultyManager.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/cMasterManager.h"
#include "game/tutorials/cTutorialManager.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "run/RunSupport.h"
#include "run/tuning/cTweakablesManager.h"

#include <fmt/core.h>

namespace
{
constexpr float TutorialRunnerTime = 1.5f;

// A failed parse still writes 0 to the field, so callers must go by the result.
bool Parse(std::string_view text, int& field)
{
    const auto value = ParseInt(text);
    field = value.value_or(0);
    return value.has_value();
}

bool Parse(std::string_view text, float& field)
{
    const auto value = ParseFloat(text);
    field = value.value_or(0);
    return value.has_value();
}

// True when `text` is exactly these fields, with commas between them.
template <class... Fields>
bool ParseRow(std::string_view text, Fields&... fields)
{
    // The count is compared first, so the iterator never passes the end: a running row of four
    // parts fails before any is parsed. Parsing stops at the first bad part with earlier fields
    // already written, which is why callers pass a local row.
    const std::vector<std::string> parts = Split(text, ',');
    auto part = parts.begin();
    return parts.size() == sizeof...(fields) && (Parse(*part++, fields) && ...);
}

std::optional<cRunDifficulty> ParseRunRow(std::string_view text)
{
    cRunDifficulty row;
    if (ParseRow(text, row.m_NumberOfPasses, row.m_LevelTimeBonus, row.m_NumberOfRunners, row.m_RunnerMinTimeLimit,
                 row.m_RunnerMaxTimeLimit))
        return row;
    return std::nullopt;
}

template <class Number>
void ReplaceUnlessZero(Number& field, Number value)
{
    if (value != 0)
        field = value;
}
} // namespace

void cDifficultyManager::Awake()
{
    Hub().m_DifficultyManager = this;
    ResetNumberOfRuns();
}

void cDifficultyManager::Start()
{
    Hub().m_TweakablesManager->RegisterForTweakablesUpdate(this);
    cRemoteDataManager::RegisterComponent(this, &cDifficultyManager::onRemoteDataProcessed, m_RemoteCRCName);
}

void cDifficultyManager::OnDestroy()
{
    cRemoteDataManager::UnregisterComponent(this);
}

// Past the table, the result is one shared row rebuilt on each call. Growth therefore does not
// pile up between calls, but a reference kept from an earlier call sees the new values.
const cRunDifficulty& cDifficultyManager::GetRunDifficultySettings()
{
    // With 10 rows, counts 0 to 9 read the table, count 10 repeats the last row and count 12 adds
    // two steps to it.
    const int levelsPastTable = m_CurrentNumberOfRuns - static_cast<int>(m_RunDifficulties.size());
    if (levelsPastTable < 0)
        return m_RunDifficulties.at(m_CurrentNumberOfRuns);

    cRunDifficulty& row = m_CurrentAddtionalRunDifficulty = m_RunDifficulties.back();
    const int extraPasses = SaturatingMultiply(m_AdditionalRunDifficulty.m_NumberOfPasses, levelsPastTable);
    // A negative step can lower the number of passes, but not below 1.
    row.m_NumberOfPasses = std::max(1, SaturatingAdd(row.m_NumberOfPasses, extraPasses));
    row.m_LevelTimeBonus += m_AdditionalRunDifficulty.m_LevelTimeBonus * static_cast<float>(levelsPastTable);
    return row;
}

cDifficultyManager::eDifficulty cDifficultyManager::GetShootingDifficultyCatagory() const
{
    // Hardest first: at the default limits of 3 and 5, a count of 5 is hard, or normal if the hard
    // table is empty. Easy is the last resort and is not checked, so that table needs a row.
    if (m_CurrentNumberOfRuns >= m_HardShootingRunCount && !m_ShootingDifficultiesHard.empty())
        return eDifficulty::HARD;
    if (m_CurrentNumberOfRuns >= m_MediumShootingRunCount && !m_ShootingDifficultiesMedium.empty())
        return eDifficulty::NORMAL;
    return eDifficulty::EASY;
}

const cShootingDifficulty& cDifficultyManager::GetShootingDifficulty()
{
    return RandomChoice(*ShootingTable(GetShootingDifficultyCatagory()));
}

std::vector<cShootingDifficulty>* cDifficultyManager::ShootingTable(eDifficulty difficulty)
{
    switch (difficulty)
    {
    case eDifficulty::EASY: return &m_ShootingDifficultiesEasy;
    case eDifficulty::NORMAL: return &m_ShootingDifficultiesMedium;
    case eDifficulty::HARD: return &m_ShootingDifficultiesHard;
    default: return nullptr;
    }
}

float cDifficultyManager::GetRandomRunnerTime()
{
    if (Hub().m_TutorialManager->IsTutorialActive(cTutorialManager::eTutorialIndex::DEFENDER))
        return TutorialRunnerTime;
    const cRunDifficulty& row = GetRunDifficultySettings();
    return Random::Range(row.m_RunnerMinTimeLimit, row.m_RunnerMaxTimeLimit);
}

// The present counts serve as defaults, so a missing key keeps them. The loops run over the
// existing rows, so the data can replace rows but not add any.
void cDifficultyManager::onRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName)
{
    if (crcName != m_RemoteCRCName)
        return;
    const XmlNode root = remoteData.GetNodeFromXML(m_RemoteCRCName);
    m_MediumShootingRunCount = remoteData.GetIntFromXml("mediumShootingRunCount", root, m_MediumShootingRunCount);
    m_HardShootingRunCount = remoteData.GetIntFromXml("hardShootingRunCount", root, m_HardShootingRunCount);

    // A missing key reads as an empty text, which is no row.
    const auto text = [&](const std::string& key) { return remoteData.GetStringFromXml(key, root, ""); };
    for (int i = 0; i < std::ssize(m_RunDifficulties); ++i)
        ProcessRunningDifficulty(i, text(fmt::format("diff_run_{}", i)));
    ProcessAdditionalRunningDifficulty(text("diff_run_additional"));

    // The key part "normal" fills the medium table, as in diff_shoot_normal_0.
    constexpr std::pair<eDifficulty, std::string_view> Tables[] = {
        {eDifficulty::EASY, "easy"}, {eDifficulty::NORMAL, "normal"}, {eDifficulty::HARD, "hard"}};
    for (const auto& [difficulty, name] : Tables)
        for (int i = 0; i < std::ssize(*ShootingTable(difficulty)); ++i)
            ProcessShootingDifficulty(difficulty, i, text(fmt::format("diff_shoot_{}_{}", name, i)));
}

void cDifficultyManager::ProcessRunningDifficulty(int index, std::string_view data)
{
    const auto row = ParseRunRow(data);
    // An accepted row replaces the whole old one, zeros included.
    if (row && row->m_NumberOfPasses >= 1 && index >= 0 && index < std::ssize(m_RunDifficulties))
        m_RunDifficulties[index] = *row;
}

void cDifficultyManager::ProcessAdditionalRunningDifficulty(std::string_view data)
{
    // Passes have no lower limit here, since this row is a step and may be 0 or negative.
    if (const auto row = ParseRunRow(data))
        m_AdditionalRunDifficulty = *row;
}

void cDifficultyManager::ProcessShootingDifficulty(eDifficulty difficulty, int index, std::string_view data)
{
    std::vector<cShootingDifficulty>* table = ShootingTable(difficulty);
    cShootingDifficulty given;
    if (!table || index < 0 || index >= std::ssize(*table) ||
        !ParseRow(data, given.m_GoldPercentage, given.m_GreenPercentage, given.m_ArrowSpeed))
        return;

    cShootingDifficulty& row = (*table)[index];
    // A zero keeps the old value: with 10, 30 and 1.5 stored, "0,20,0" gives 10, 20 and 1.5.
    ReplaceUnlessZero(row.m_GoldPercentage, given.m_GoldPercentage);
    ReplaceUnlessZero(row.m_GreenPercentage, given.m_GreenPercentage);
    ReplaceUnlessZero(row.m_ArrowSpeed, given.m_ArrowSpeed);
}
