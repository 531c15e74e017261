/*
 * Keeps a player's settings, tutorial progress, statistics, free gift and pitch states in memory,
 * and asks the save manager to write them when they change. Statistics pass through three tallies:
 * a run builds up in the run stats, CommitRunStatsToSaveData adds it to the saved totals and
 * checks achievements, and ResetRunStats then moves it to the previous stats. Changing a run stat
 * asks for no save; the commit does, as do the setters for settings, tutorials, gifts and pitches.
 * Indices are checked before an array is touched, so a bad one reads as false or zero and writes
 * nothing.
 */
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataManager.h"

#include <utility>

namespace
{
using cSaveDataPlayer = cSaveDataComponent_Player::cSaveDataPlayer;
using eAchievements = cSaveDataComponent_Achievements::eAchievements;
using eStats = cSaveDataComponent_Player::eStats;
using eStatType = cSaveDataComponent_Player::eStatType;
using enum eStats;
using enum eStatType;

// The achievements that a committed run may complete.
constexpr struct Milestone
{
    eStats stat;
    // Whether the threshold is tested against this run alone or against the saved total.
    eStatType type;
    // Inclusive: a total of exactly 10 baskets completes the entry for 10.
    int atLeast;
    eAchievements achievement;
} Milestones[] = {
    {BASKETS, SAVE_STAT, 1, eAchievements::SCORE_GOAL},
    {BASKETS, SAVE_STAT, 10, eAchievements::SCORE_10_GOALS},
    {BASKETS, SAVE_STAT, 50, eAchievements::SCORE_50_GOALS},
    {BASKETS, SAVE_STAT, 100, eAchievements::SCORE_100_GOALS},
    {PLAYER_SCORE, RUN_STAT, 50, eAchievements::SCORE_50},
    {PLAYER_SCORE, RUN_STAT, 100, eAchievements::SCORE_100},
    {PLAYER_SCORE, RUN_STAT, 250, eAchievements::SCORE_250},
    {PLAYER_SCORE, RUN_STAT, 400, eAchievements::SCORE_400},
    {PLAYER_SCORE, RUN_STAT, 500, eAchievements::SCORE_500},
    {PLAYER_SCORE, RUN_STAT, 750, eAchievements::SCORE_750},
    {TIME_LEFT, RUN_STAT, 10, eAchievements::COLLECT_10_BONUS_SECONDS_ONE_RUN},
    {TIME_LEFT, RUN_STAT, 25, eAchievements::COLLECT_25_BONUS_SECONDS_ONE_RUN},
    {TIME_LEFT, SAVE_STAT, 50, eAchievements::COLLECT_50_BONUS_SECONDS},
    {TIME_LEFT, SAVE_STAT, 100, eAchievements::COLLECT_100_BONUS_SECONDS},
    {TIME_LEFT, SAVE_STAT, 500, eAchievements::COLLECT_500_BONUS_SECONDS},
    {TURNOVERS, SAVE_STAT, 100, eAchievements::TURNOVER},
};

// Serves plain integers and enums alike. Negative values fail too, since the cast to std::size_t
// would otherwise make them huge indices.
template <class Index>
bool IsBelow(Index index, Index count)
{
    return index >= Index{0} && index < count;
}

// Logs as well as refusing, where the other range checks here refuse in silence.
bool CheckStat(eStats stat)
{
    if (!IsBelow(stat, STAT_COUNT))
        Log::Error("Trying to access an out of bounds stat");
    return IsBelow(stat, STAT_COUNT);
}

// Asks for a full save of all components, not of the player's alone. Without a manager the change
// stays in memory only.
void SaveGame()
{
    if (cSaveDataManager::m_Instance)
        cSaveDataManager::m_Instance->SaveGame();
}
} // namespace

std::vector<cSaveDataPlayer::Field> cSaveDataPlayer::Fields()
{
    // Scalars are passed by address, so the list refers to this object's own members and must not
    // outlive it.
    return {{"m_PlayerSettings", m_PlayerSettings},
            {"m_TutorialState", m_TutorialState},
            {"m_SaveStats", m_SaveStats},
            {"m_RunStats", m_RunStats},
            {"m_PreviousStats", m_PreviousStats},
            {"m_NumberOfRunsCompleted", &m_NumberOfRunsCompleted},
            {"m_LastFreeGiftGiven", &m_LastFreeGiftGiven},
            {"m_LastFreeGiftIndex", &m_LastFreeGiftIndex},
            {"m_NewPitches", m_NewPitches},
            {"m_iCurrentQuality", &m_iCurrentQuality}};
}

void cSaveDataPlayer::FixSaveData()
{
    // Anything outside 0 to ANDROID_HIGH becomes -1, so code that reads the quality has to be
    // ready for that value.
    if (m_iCurrentQuality < 0 || m_iCurrentQuality > static_cast<int>(cMasterManager::eQuality::ANDROID_HIGH))
        m_iCurrentQuality = -1;
}

bool cSaveDataPlayer::GetPlayerSetting(ePlayerSettings setting) const
{
    return IsBelow(setting, ePlayerSettings::PLAYER_SETTINGS_COUNT) && m_PlayerSettings[std::size_t(setting)];
}

void cSaveDataPlayer::SetPlayerSetting(ePlayerSettings setting, bool value)
{
    if (!IsBelow(setting, ePlayerSettings::PLAYER_SETTINGS_COUNT))
        return;
    m_PlayerSettings[std::size_t(setting)] = value;
    SaveGame();
}

bool cSaveDataPlayer::GetHasCompletedTutorial(int index) const
{
    return IsBelow(index, m_NumTutorials) && m_TutorialState[index];
}

void cSaveDataPlayer::SetHasCompletedTutorial(int index, bool state)
{
    if (!IsBelow(index, m_NumTutorials))
        return;
    m_TutorialState[index] = state;
    SaveGame();
}

int cSaveDataPlayer::GetStatAsInt(eStats stat, eStatType statType) const
{
    return Saturate(GetStatAsFloat(stat, statType));
}

float cSaveDataPlayer::GetStatAsFloat(eStats stat, eStatType statType) const
{
    if (!CheckStat(stat))
        return 0;
    switch (statType)
    {
    case RUN_STAT: return m_RunStats[std::size_t(stat)];
    case SAVE_STAT: return m_SaveStats[std::size_t(stat)];
    case PREVIOUS_RUN_STAT: return m_PreviousStats[std::size_t(stat)];
    }
    // Reached only by a statType outside the three cases.
    return 0;
}

void cSaveDataPlayer::SetRunStat(eStats stat, float value, bool overwriteSaveData)
{
    if (!CheckStat(stat))
        return;
    m_RunStats[std::size_t(stat)] = value;
    // Replaces the saved total instead of adding to it, as a commit would.
    if (overwriteSaveData)
        m_SaveStats[std::size_t(stat)] = value;
}

void cSaveDataPlayer::IncreaseRunStat(eStats stat, float increaseValue)
{
    if (CheckStat(stat))
        m_RunStats[std::size_t(stat)] += increaseValue;
}

void cSaveDataPlayer::ResetRunStats(bool resetPrevStat)
{
    // The exchange hands the run over and zeroes it in one step, so a second call in a row leaves
    // the previous stats at zero as well.
    m_PreviousStats = std::exchange(m_RunStats, {});
    if (resetPrevStat)
        m_PreviousStats = {};
}

void cSaveDataPlayer::CommitRunStatsToSaveData()
{
    // The totals must grow before the milestones are checked: with 9 saved baskets and 1 in this
    // run, the total is 10 and the ten-goal entry is met at once. Only whole units carry over, so
    // a run value of 12.7 adds 12.
    for (int slot = 0; slot < m_NumStats; ++slot)
        m_SaveStats[slot] += std::trunc(m_RunStats[slot]);
    m_NumberOfRunsCompleted = SaturatingAdd(m_NumberOfRunsCompleted, 1);

    cSaveDataComponent_Achievements* achievements = cSaveDataComponent_Achievements::m_sInstance;
    for (const Milestone& milestone : Milestones)
        if (achievements && GetStatAsInt(milestone.stat, milestone.type) >= milestone.atLeast)
            achievements->SetAchievementProgress(milestone.achievement, 1, false);

    // The milestones above read the run stats, so the reset has to wait for them. The save follows
    // it, so that the new totals are written together with the emptied run and a reloaded run
    // cannot be committed twice.
    ResetRunStats(false);
    SaveGame();
    if (achievements)
        achievements->ResubmitCompletedAchievements();
}

cSaveDataPlayer::FreeGiftData cSaveDataPlayer::GetLastFreeGiftData() const
{
    // The middle value is the seconds since the last gift: given at 1000 and asked at 1600, it is
    // 600. It is negative if the clock has been set back.
    return {m_LastFreeGiftGiven, Saturate(Clock::UnixSeconds() - m_LastFreeGiftGiven), m_LastFreeGiftIndex};
}

void cSaveDataPlayer::SetLastFreeGiftData(int lastGivenIndex)
{
    m_LastFreeGiftIndex = lastGivenIndex;
    m_LastFreeGiftGiven = Saturate(Clock::UnixSeconds());
    SaveGame();
}

bool cSaveDataPlayer::HasAnyPitchBeenUnlockedAndNotSeen() const
{
    return std::ranges::count(m_NewPitches, PitchNew) > 0;
}

bool cSaveDataPlayer::HasPitchBeenUnlockedAndNotSeen(int index) const
{
    return IsBelow(index, m_NumPitches) && m_NewPitches[index] == PitchNew;
}

void cSaveDataPlayer::SetPitchUnlocked(int index)
{
    // Only a locked pitch becomes new, so repeating the call neither marks a seen pitch as new
    // again nor saves. Index 0 is refused.
    if (index < 1 || index >= m_NumPitches || m_NewPitches[index] != PitchLocked)
        return;
    m_NewPitches[index] = PitchNew;
    SaveGame();
}

void cSaveDataPlayer::SetPitchUnlockedAndSeen(int index)
{
    // Accepts a locked pitch as well as a new one, so a pitch can skip the new state.
    if (index < 1 || index >= m_NumPitches || m_NewPitches[index] == PitchSeen)
        return;
    m_NewPitches[index] = PitchSeen;
    SaveGame();
}
