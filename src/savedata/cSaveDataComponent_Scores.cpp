/*
 * Mirrors the local social player's scores and highest level in a record that is saved on the
 * phone. Before a save the values are copied from the player into the record, and after a load
 * they go back to the player. Scores are matched to leaderboards purely by position in the
 * manager's list of modes. Without a local player the copying does nothing.
 */
#include "savedata/cSaveDataComponent_Scores.h"

#include "ads/cAnalyticsManager.h"
#include "social/players/cSocialPlayerManager.h"

namespace
{
using cSaveDataScores = cSaveDataComponent_Scores::cSaveDataScores;

// Null without a manager or a player, so callers have to test it.
cSocialPlayer* LocalPlayer()
{
    return cSocialPlayerManager::m_Instance ? cSocialPlayerManager::m_Instance->m_Me.get() : nullptr;
}

// The leaderboard modes that have a slot; none without a local player.
std::span<const cLeaderboardModes> MirroredModes()
{
    if (!LocalPlayer())
        return {};
    const std::span<const cLeaderboardModes> modes = cSocialPlayerManager::m_Instance->m_LeaderboardModes;
    // Modes past the last slot are left out: of 1200 modes the first 1000 are mirrored, while a
    // list of 12 is used whole.
    return modes.first(std::min(modes.size(), cSaveDataScores::m_MaxNumLeaderboards));
}
} // namespace

std::string_view cSaveDataScores::ClassName() const
{
    return "Varnow.SaveData.cSaveDataComponent_Scores+cSaveDataScores";
}

std::vector<cSaveDataScores::Field> cSaveDataScores::Fields()
{
    return {{"m_Scores", &m_Scores}, {"m_HighestLevel", &m_HighestLevel}};
}

void cSaveDataScores::UpdateHighscores()
{
    // Slot and mode advance together, so the order of the modes gives each stored number its
    // meaning. The span is empty without a local player, so LocalPlayer is not null inside the
    // loop.
    for (auto slot = m_Scores.begin(); const cLeaderboardModes& mode : MirroredModes())
        *slot++ = LocalPlayer()->GetHighscore(mode.m_LeaderboardName);
}

void cSaveDataScores::UpdateSocialData()
{
    if (const cSocialPlayer* me = LocalPlayer())
        m_HighestLevel = me->m_PlayerGameData.m_HighestLevel;
}

void cSaveDataScores::LoadSocialPlayerHighscores() const
{
    for (auto slot = m_Scores.begin(); const cLeaderboardModes& mode : MirroredModes())
        LocalPlayer()->SetHighscore(*slot++, mode.m_LeaderboardName, -1, -1);
}

void cSaveDataScores::LoadSocialData() const
{
    // The rule passed here asks for the level to change only upwards, so that an older file does
    // not lower it.
    if (cSocialPlayer* me = LocalPlayer())
        me->m_PlayerGameData.UpdateHighestLevel(m_HighestLevel,
                                                cSocialPlayerGameData::eUpdateDataRules::ONLY_IF_LARGER);
}

void cSaveDataComponent_Scores::Awake()
{
    if (BecomeInstance(m_sInstance, this))
        m_SaveData = std::make_unique<cSaveDataScores>();
}

void cSaveDataComponent_Scores::FileNotFound()
{
    // A missing file is taken as the sign of a new user.
    cAnalyticsManager::FlagNewUser();
}

void cSaveDataComponent_Scores::BeforeSave()
{
    // The record is only a copy, so without this step the file would get the values of the last
    // save or load.
    GetSaveData().UpdateHighscores();
    GetSaveData().UpdateSocialData();
}

void cSaveDataComponent_Scores::AfterLoad()
{
    GetSaveData().LoadSocialPlayerHighscores();
    GetSaveData().LoadSocialData();
}

void cSaveDataComponent_Scores::AfterDelete()
{
    // Only the player is reset here. The record keeps its numbers until the next save copies the
    // cleared ones over.
    if (cSocialPlayer* me = LocalPlayer())
        me->ResetAllData();
}

void cSaveDataComponent_Scores::ObjectToSaveData(std::unique_ptr<cSaveData> object)
{
    m_SaveData = cSaveData::Cast<cSaveDataScores>(std::move(object));
}
