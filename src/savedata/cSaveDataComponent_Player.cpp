/*
 * Creates the player record, swaps in loaded ones and does the work that follows a load. Awake
 * makes an empty record, so GetSaveData is usable before any file is read. Start subscribes to the
 * events of account conflicts, one of which resets the record.
 */
#include "savedata/cSaveDataComponent_Player.h"

#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "social/database/cVNDatabaseController.h"
#include "social/network/cFacebookManager.h"

#include <fmt/core.h>

namespace
{
constexpr std::string_view FirstBootTimeKey = "FirstBootTime";

// "06/15/2019 14:03:07"
std::string LocalTimeText()
{
    using namespace std::chrono;
    // The clock is read once, so date and time agree even around midnight.
    const Clock::LocalMoment now = Clock::LocalNow();
    const year_month_day date(floor<days>(now));
    // Taking off the whole days leaves the time since midnight: 14:03:07 gives 14 hours, 3 minutes
    // and 7 seconds.
    const hh_mm_ss time(now - floor<days>(now));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}
} // namespace

void cSaveDataComponent_Player::Awake()
{
    // A second component destroys its object here, so no member may be touched after a false
    // answer.
    if (BecomeInstance(m_sInstance, this))
        m_SaveData = std::make_unique<cSaveDataPlayer>();
}

void cSaveDataComponent_Player::Start()
{
    cVNDatabaseController::OnDownloadedNewDataAfterConflict.Subscribe(
        this, &cSaveDataComponent_Player::OnDownloadFBDataAfterNewDataConflict);
    cFacebookManager::OnFBConflictContinue.Subscribe(this, &cSaveDataComponent_Player::OnAcceptFBConflict);
}

void cSaveDataComponent_Player::LinkRemoteData()
{
    if (Hub().m_RemoteDataManager)
        m_RemoteData = Hub().m_RemoteDataManager->GetRemoteDataSetWithName(m_RemoteDataName);
}

void cSaveDataComponent_Player::SetRunStat(eStats stat, float value, bool overWriteSaveData)
{
    GetSaveData().SetRunStat(stat, value, overWriteSaveData);
}

void cSaveDataComponent_Player::SetRunStat(eStats stat, int value, bool overWriteSaveData)
{
    // The cast selects the float overload, which does the work.
    SetRunStat(stat, static_cast<float>(value), overWriteSaveData);
}

void cSaveDataComponent_Player::AfterLoad()
{
    GetSaveData().ResetRunStats(true);
    Hub().SetSavedQuality();
    // Written only while the key is absent, so later loads keep the first time.
    if (!StoredSettings::HasKey(FirstBootTimeKey))
        StoredSettings::SetString(FirstBootTimeKey, LocalTimeText());
}

void cSaveDataComponent_Player::ObjectToSaveData(std::unique_ptr<cSaveData> object)
{
    // The type is checked before the assignment, so a wrong record cannot replace the current one.
    m_SaveData = cSaveData::Cast<cSaveDataPlayer>(std::move(object));
}
