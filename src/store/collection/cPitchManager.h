#pragma once

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "store/collection/StoreIndex.h"
#include "store/economy/cSingleSelectionCategory.h"

// The courts. None is bought: each is given once the player owns as many characters as its price says.
class cPitchManager : public Component
{
public:
    struct cPitch
    {
        std::string m_StoreID;
        ObjectTemplate m_PitchSelectModel;
        bool m_Unlocked = false;
        SharedMaterial m_RunningMaterial;
        SharedMaterial m_LineWhite;
        SharedMaterial m_LineRed;
        SharedMaterial m_LineBlue;
    };

    SharedShader m_CourtShader;         // with reflections
    SharedShader m_FallBackCourtShader; // without
    std::vector<cPitch> m_Pitches;      // in carousel order; every player starts with the first

    const cPitch* EquippedPitch() const;
    const cPitch* GetPitchWithStoreID(std::string_view id) const;
    int GetPitchIndexWithStoreID(std::string_view id) const { return m_StoreIDToIndex.Find(id); }
    int GetNumUnlockedPitches() const { return m_NumUnlockedPitches; }

    void CheckForUnlocks(int numUnlockedCharacters);
    void EquipPitch(const std::string& id);
    void UpdatePitchModel();
    void CheckFallBackShaders(bool showReflections);

private:
    void Awake() override;
    void Start() override;
    void OnPitchStoreEvent(cSingleSelectionCategory::EventType eventType, const std::string& itemId);

    const cPitch* m_ModelPitch = nullptr; // the one that the field shows
    int m_NumUnlockedPitches = 0;
    StoreIndex m_StoreIDToIndex;
};
