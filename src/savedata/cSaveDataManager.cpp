#include "savedata/cSaveDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/Unsaved.h"
#include "platform/inventory/StoreEvents.h"

#include <set>
#include <utility>

void cSaveDataManager::Awake()
{
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;
    SetSaveDataVersion(StoredSettings::GetInt(m_SaveDataVersionKey), false);
}

void cSaveDataManager::Start()
{
    if (m_SaveGameOnPurchaseEvent)
        StoreEvents::OnCurrencyBalanceChanged.Subscribe(this, &cSaveDataManager::OnCurrencyChanged);
    RegisterComponents();
    m_KeysAreValid = CheckKeys();
    if (!m_KeysAreValid)
        return;
    LoadSaveGame();
    OnGameDataStart.Raise();
}

void cSaveDataManager::RegisterComponents()
{
    if (std::exchange(m_RegistrationComplete, true))
        return;
    for (const auto& component : Object().Components())
        if (auto* saved = dynamic_cast<cSaveDataComponent*>(component.get()))
            m_SaveDataComponents.emplace_back(saved);
}

bool cSaveDataManager::CheckKeys() const
{
    std::set<std::string_view> seen;
    for (const cSaveDataComponent* component : m_SaveDataComponents)
    {
        if (component->m_SaveKey.empty())
            Log::Error("Save Data must have a key set");
        else if (!seen.insert(component->m_SaveKey).second)
            Log::Error("A duplicate save game component with game key {} has been found", component->m_SaveKey);
        else
            continue;
        return false;
    }
    return true;
}

// Every component is written, whatever an earlier one did; the save counts only once all of them have landed. Until
// then the full save is owed, and written again with the records as they are by then.
bool cSaveDataManager::SaveGame()
{
    if (!m_KeysAreValid)
        return false;
    bool savedAll = true;
    for (cSaveDataComponent* component : m_SaveDataComponents)
        if (component)
            savedAll = SaveGame(*component) && savedAll;
    if (!savedAll)
    {
        for (cSaveDataComponent* component : m_SaveDataComponents)
            if (component)
                Unsaved::Forget(GetFileName(*component)); // the full save writes them again
        Unsaved::Remember(std::string(FullSaveName),
                          [self = Ref<cSaveDataManager>(this)] { return !self || self->SaveGame(); });
        return false;
    }
    Unsaved::Forget(FullSaveName);
    SetSaveDataVersion(SaturatingAdd(m_SaveDataVersion, 1), false);
    const bool committed = !m_SaveStoredSettingsToo || StoredSettings::Save(); // a refusal is tried again there
    OnGameDataSaved.Raise();
    return committed;
}

bool cSaveDataManager::SaveGame(cSaveDataComponent& component)
{
    if (!m_KeysAreValid)
        return false;
    const std::string fileName = GetFileName(component);
    return Unsaved::Note(fileName, component.SaveFile(fileName),
                         [self = Ref<cSaveDataManager>(this), saved = Ref<cSaveDataComponent>(&component)] {
                             return !self || !saved || self->SaveGame(*saved);
                         });
}

bool cSaveDataManager::SaveGame(std::string_view key)
{
    cSaveDataComponent* component = GetSaveDataComponent(key);
    return component && SaveGame(*component);
}

void cSaveDataManager::LoadSaveGame()
{
    for (cSaveDataComponent* component : m_SaveDataComponents)
        if (component)
            LoadSaveGame(*component);
    OnGameDataLoaded.Raise();
}

// Only a file that the system says is not there is missing. One whose look-up fails otherwise, as on a failing disk, is
// read, and stops the game if it cannot be, in place of being taken for a first launch and written over.
void cSaveDataManager::LoadSaveGame(cSaveDataComponent& component)
{
    const std::string fileName = GetFileName(component);
    std::error_code error;
    if (std::filesystem::status(Paths::Data() / fileName, error).type() == std::filesystem::file_type::not_found)
        component.FileNotFound();
    else
        component.LoadFile(fileName);
}

void cSaveDataManager::LoadSaveGame(std::string_view key)
{
    if (cSaveDataComponent* component = GetSaveDataComponent(key))
        LoadSaveGame(*component);
}

// What the disk refused before is not written again: it would bring the deleted save back. A removal that it refuses
// is owed in its place, under the record's name, so that the next launch does not find the save again; a later save of
// the record supersedes it.
void cSaveDataManager::DeleteSave()
{
    Unsaved::Forget(FullSaveName);
    for (cSaveDataComponent* component : m_SaveDataComponents)
        if (component)
        {
            const std::string fileName = GetFileName(*component);
            Unsaved::Note(fileName, component->DeleteFile(fileName),
                          [file = Paths::Data() / fileName] { return Files::Remove(file); });
        }
}

cSaveDataComponent* cSaveDataManager::GetSaveDataComponent(std::string_view key) const
{
    for (cSaveDataComponent* component : m_SaveDataComponents)
        if (component && component->m_SaveKey == key)
            return component;
    return nullptr;
}

std::string cSaveDataManager::GetFileName(const cSaveDataComponent& component) const
{
    return fmt::format("{}_{}.{}", m_SaveFilePrefix, component.m_SaveKey, m_FileExtension);
}

void cSaveDataManager::SetSaveDataVersion(std::int32_t versionNum, bool commit)
{
    m_SaveDataVersion = versionNum;
    StoredSettings::SetInt(m_SaveDataVersionKey, versionNum);
    if (commit)
        StoredSettings::Save();
}

void cSaveDataManager::OnCurrencyChanged(const VirtualItem& /*currency*/, int /*balance*/, int /*amountAdded*/)
{
    if (m_SaveGameOnPurchaseEvent)
        SaveGame();
}
