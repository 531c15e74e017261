/*
 * Deletes the save files, then the stored settings, and finally resets the game service's
 * achievements.
 */
#include "savedata/cResetData.h"

#include "engine/storage/StoredSettings.h"
#include "savedata/cSaveDataManager.h"
#include "social/gameservice/cNativeSocial.h"

void cResetData::ResetData()
{
    cSaveDataManager::m_Instance->DeleteSave();
    StoredSettings::DeleteAll();
    cNativeSocial::Agent().ResetAchievements();
}
