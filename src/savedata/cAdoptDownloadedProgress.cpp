/*
 * Adopts downloaded achievements and player progress into the local records once the game is at
 * the title menu. Achievements are merged slot by slot, while the player record is taken whole or
 * dropped, depending on the count of completed runs. In both cases the downloaded record is edited
 * first and then swapped in, and the swap also clears the pending flag that Update polls.
 */
#include "savedata/cAdoptDownloadedProgress.h"

#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataManager.h"
#include "store/gifts/cFreeGiftManager.h"

namespace
{
using cSaveDataAchievements = cSaveDataComponent_Achievements::cSaveDataAchievements;
using cSaveDataPlayer = cSaveDataComponent_Player::cSaveDataPlayer;

// Whatever either phone has achieved stays achieved.
void AdoptAchievements(cSaveDataComponent_Achievements& component)
{
    // The cast gives null for a missing record or one of another class. The merge is then skipped,
    // but the call below still clears the pending flag.
    if (auto* downloaded = dynamic_cast<cSaveDataAchievements*>(component.DownloadedSaveData()))
    {
        // The larger value of each slot is written into the downloaded record, because that is the
        // one swapped in: 40 here and 25 there leaves 40.
        auto& theirs = downloaded->m_AchievementProgressData;
        std::ranges::transform(component.GetSaveData().m_AchievementProgressData, theirs, theirs.begin(),
                               std::ranges::max);
    }
    component.ReplaceSaveDataWithDownloadedData();
}

void KeepWhatBelongsToThisPhone(const cSaveDataPlayer& local, cSaveDataPlayer& downloaded)
{
    downloaded.m_PlayerSettings = local.m_PlayerSettings;
    downloaded.m_iCurrentQuality = local.m_iCurrentQuality;
    downloaded.m_RunStats = local.m_RunStats;
    downloaded.m_PreviousStats = local.m_PreviousStats;
    // -1 stands for never, so a gift given on either phone beats none: 1000 here and -1 there
    // leaves 1000.
    downloaded.m_LastFreeGiftGiven = std::max(downloaded.m_LastFreeGiftGiven, local.m_LastFreeGiftGiven);
    downloaded.m_LastFreeGiftIndex = std::max(downloaded.m_LastFreeGiftIndex, local.m_LastFreeGiftIndex);
    std::ranges::transform(local.m_TutorialState, downloaded.m_TutorialState, downloaded.m_TutorialState.begin(),
                           std::logical_or());
}

// The record with more completed runs wins.
void AdoptPlayer(cSaveDataComponent_Player& component)
{
    auto* downloaded = dynamic_cast<cSaveDataPlayer*>(component.DownloadedSaveData());
    // A tie keeps the local record: with 12 runs on both sides nothing is adopted.
    const bool isAhead = downloaded && downloaded->m_NumberOfRunsCompleted > component.GetNumberOfCompletedRuns();
    if (isAhead)
        KeepWhatBelongsToThisPhone(component.GetSaveData(), *downloaded);
    else
        component.SetDownloadedSaveData(nullptr);
    // With the download dropped this leaves the local record alone and only clears the flag.
    // Without it, Update would come back here on every call.
    component.ReplaceSaveDataWithDownloadedData();

    if (isAhead)
    {
        // This has to follow the swap, so that the adopted record is the one in place when the
        // game is saved.
        cSaveDataManager::m_Instance->SaveGame();
        Hub().m_FreeGiftManager->GetTimeTillNextFreeGift(true);
    }
}
} // namespace

void cAdoptDownloadedProgress::Update()
{
    // Elsewhere the pending flags stay set, so a download that arrives during a run is handled on
    // a later update.
    if (!Hub().m_GameManager || Hub().m_GameManager->m_State != cGameManager::eState::TITLE_SCREEN_MENU)
        return;
    if (Hub().m_Achievements()->HasDataBeenDownloaded())
        AdoptAchievements(*Hub().m_Achievements());
    if (Hub().m_PlayerSave()->HasDataBeenDownloaded())
        AdoptPlayer(*Hub().m_PlayerSave());
}
