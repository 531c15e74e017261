/*
 * Sets up what the player keeps and earns: the saves, the store with its courts and characters,
 * and the free gifts. Saves and store are long-lived, and the saves are added first because the
 * store needs them loaded. The gifts are an ordinary object, added with the main scene.
 */
#include "content/courts/Courts.h"
#include "content/figures/Roster.h"
#include "content/scenes/Scenes.h"
#include "savedata/cAdoptDownloadedProgress.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataComponent_Scores.h"
#include "savedata/cSaveDataManager.h"
#include "store/collection/cPitchManager.h"
#include "store/economy/cQorStoreManager.h"
#include "store/gifts/cFreeGiftManager.h"

namespace
{
// Its downloads wait for cAdoptDownloadedProgress.
void SaveAndSync(cSaveDataComponent& component, const std::string& key)
{
    // One key serves both the local save and the database, so changing it would lose touch with
    // what is already stored under the old one.
    component.m_SaveKey = component.m_DBSyncKey = key;
    component.m_DataSyncType = cSaveDataComponent::eDataSyncType::SERIALIZE_WHOLE_CLASS;
    component.m_DataSyncReceivedAction = cSaveDataComponent::eDataSyncReceivedAction::REPLACE_DATA_WHEN_REQUESTED;
}
} // namespace

void AddSaveData()
{
    GameObject& saves = AddLongLived("SaveData");
    saves.AddComponent<cSaveDataManager>();
    SaveAndSync(saves.AddComponent<cSaveDataComponent_Player>(), "player");
    SaveAndSync(saves.AddComponent<cSaveDataComponent_Achievements>(), "achievements");
    // It gets a save key only and does not go through SaveAndSync.
    saves.AddComponent<cSaveDataComponent_Scores>().m_SaveKey = "scores"; // the player document has its own
    saves.AddComponent<cAdoptDownloadedProgress>();
}

void AddStore()
{
    GameObject& store = AddLongLived("Store");
    store.AddComponent<cQorStoreManager>();
    ListCourts(store.AddComponent<cPitchManager>());
    store.AddComponent<cCharacterManager>().m_Characters = LoadRoster();
}

void AddFreeGifts()
{
    constexpr int Minute = 60;
    auto& gifts = Scene::AddObject("FreeGifts").AddComponent<cFreeGiftManager>();
    // The intervals are in seconds: 2 * 60 = 120 for the first, up to 10800 for three hours.
    gifts.m_FreeGiftTimeIntervals = {2 * Minute, 10 * Minute, 30 * Minute, 60 * Minute, 180 * Minute};
    // The weights add up to 10, so a draw in proportion to them gives one key in 5 of 10 cases,
    // two in 3 and three in 2.
    gifts.m_FreeGiftItems = {
        {.m_Amount = 1, .m_Weighting = 5}, {.m_Amount = 2, .m_Weighting = 3}, {.m_Amount = 3, .m_Weighting = 2}};
    // An index into the list above, counted from 0, so 2 means the entry with three. Reordering
    // the list changes the first gift.
    gifts.m_ForceItemIndexOnFirstGift = 2; // enough for the lockers, so that the player sees what keys are for
}
