#pragma once

#include "engine/core/Event.h"
#include "savedata/cSaveDataComponent.h"

struct VirtualItem;

namespace Varnow::SaveData
{
// Loads, saves and deletes the save components on its own object, and counts the saves for the online sync.
class cSaveDataManager : public Component
{
public:
    static constexpr std::string_view m_SaveDataVersionKey = "savedata_ver";

    static inline Ref<cSaveDataManager> m_Instance;
    static Ref<cSaveDataManager> GetInstance() { return m_Instance; }

    static inline Event<> OnGameDataStart;
    static inline Event<> OnGameDataSaved;
    static inline Event<> OnGameDataLoaded;

    std::string m_SaveFilePrefix = "vnsvg01";
    std::string m_FileExtension = "vng";
    bool m_SaveStoredSettingsToo = true;
    bool m_SaveGameOnPurchaseEvent = true;
    std::int32_t m_SaveDataVersion = 0; // the save counter

    // Each answers whether it wrote. A failure is logged, leaves the old file, and is written again until it lands.
    bool SaveGame();
    bool SaveGame(cSaveDataComponent& component);
    bool SaveGame(std::string_view key);

    void LoadSaveGame();
    void LoadSaveGame(cSaveDataComponent& component);
    void LoadSaveGame(std::string_view key);
    void DeleteSave();

    cSaveDataComponent* GetSaveDataComponent(std::string_view key) const;
    std::string GetFileName(const cSaveDataComponent& component) const;
    std::int32_t GetSaveDataVersion() const { return m_SaveDataVersion; }
    void SetSaveDataVersion(std::int32_t versionNum, bool commit);

private:
    static constexpr std::string_view FullSaveName = "the full save";

    void Awake() override;
    void Start() override;
    void RegisterComponents();
    bool CheckKeys() const;
    void OnCurrencyChanged(const VirtualItem& currency, int balance, int amountAdded);

    std::vector<Ref<cSaveDataComponent>> m_SaveDataComponents;
    bool m_RegistrationComplete = false;
    bool m_KeysAreValid = false; // until they are, a save would put fresh records over files that were never read
};
} // namespace Varnow::SaveData

using Varnow::SaveData::cSaveDataManager;
