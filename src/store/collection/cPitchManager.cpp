/*
 * Keeps the list of courts in step with the economy and the field. CheckForUnlocks gives courts by
 * the number of characters owned, and the store's events then come back through OnPitchStoreEvent,
 * which updates the flags, the count and the save. EquipPitch changes the selection, and
 * UpdatePitchModel carries it to the field's materials.
 */
#include "store/collection/cPitchManager.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Scene.h"
#include "game/cMasterManager.h"
#include "run/court/cFieldManager.h"
#include "run/court/cParticlesManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "store/economy/cQorStoreManager.h"

#include <utility>

void cPitchManager::Awake()
{
    Hub().m_PitchManager = this;
    Scene::KeepAcrossLoads(Object());
    m_StoreIDToIndex.Build(m_Pitches);
    // The list must have an entry by now, as at(0) throws on an empty one.
    if (Hub().Courts)
        Hub().Courts->SetStartingItem(m_Pitches.at(0).m_StoreID);
}

void cPitchManager::Start()
{
    if (Hub().Courts)
        Hub().Courts->Subscribe(this, &cPitchManager::OnPitchStoreEvent);
}

const cPitchManager::cPitch* cPitchManager::EquippedPitch() const
{
    return GetPitchWithStoreID(Hub().Courts->SelectedItem());
}

const cPitchManager::cPitch* cPitchManager::GetPitchWithStoreID(std::string_view id) const
{
    const int index = GetPitchIndexWithStoreID(id);
    // The pointer leads into m_Pitches and holds only until that vector is resized.
    return index < 0 ? nullptr : &m_Pitches[index];
}

// A court's price is a threshold and nothing is paid. With 12 characters, courts priced 5 and 10
// are given and one priced 20 is not. Courts with a positive balance are skipped, so repeated
// calls do not give them again.
void cPitchManager::CheckForUnlocks(int numUnlockedCharacters)
{
    cQorStoreManager& store = *Hub().m_StoreManager();
    for (const cPitch& pitch : m_Pitches)
        if (store.GetItemBalance(pitch.m_StoreID) <= 0 &&
            numUnlockedCharacters >= Saturate(store.GetItemCostAsDouble(pitch.m_StoreID)))
            store.GiveItemForFree(pitch.m_StoreID, 1, "Earned through character unlocked", false);
}

void cPitchManager::OnPitchStoreEvent(cSingleSelectionCategory::EventType eventType, const std::string& itemId)
{
    using enum cSingleSelectionCategory::EventType;
    const int index = GetPitchIndexWithStoreID(itemId);
    // Selecting a court changes no ownership, and an unknown id has no entry to update.
    if (index < 0 || eventType == ALREADY_SELECTED || eventType == NEWLY_SELECTED)
        return;

    m_Pitches[index].m_Unlocked = eventType != NEWLY_LOCKED;
    // Counted afresh, so a repeated event for the same court cannot count it twice.
    m_NumUnlockedPitches = CountUnlocked(m_Pitches);
    if (eventType != NEWLY_LOCKED && Hub().m_PlayerSave())
        Hub().m_PlayerSave()->GetSaveData().SetPitchUnlocked(index);
}

void cPitchManager::EquipPitch(const std::string& id)
{
    // A locked or unknown court leaves the selection as it was; the court's particles are updated
    // either way.
    if (const cPitch* pitch = GetPitchWithStoreID(id); pitch && pitch->m_Unlocked)
        Hub().Courts->Select(id);
    Hub().m_ParticlesManager->UpdateCourt();
}

void cPitchManager::UpdatePitchModel()
{
    // The exchange stores the equipped court and yields the one shown before, so the materials
    // change only when the two differ.
    if (std::exchange(m_ModelPitch, EquippedPitch()) != EquippedPitch())
        Hub().m_FieldManager->UpdatePitchMaterials();
}

void cPitchManager::CheckFallBackShaders(bool showReflections)
{
    // Only the running material switches shader; the three line materials keep theirs.
    for (cPitch& pitch : m_Pitches)
        pitch.m_RunningMaterial->m_Shader = showReflections ? m_CourtShader : m_FallBackCourtShader;
}
