/*
 * Supplies the carousel base with the courts and lets the player equip one. Opening prepares the
 * text that says what each court requires, then starts at the selected court. Showing an entry
 * updates its name, count and requirement, and marks a newly unlocked court as seen in the save.
 */
#include "store/collection/cPitchSelectScreen.h"

#include "engine/storage/Terms.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "store/collection/cPitchManager.h"
#include "store/economy/cQorStoreManager.h"

namespace
{
cPitchManager& Courts()
{
    return *Hub().m_PitchManager;
}

// The price is the number of characters needed, so a court priced at 5 puts that amount into the
// term.
std::string RequirementOf(const cPitchManager::cPitch& pitch)
{
    return Terms::WithAmount("UI/CharacterAmount", Hub().m_StoreManager()->GetItemCost(pitch.m_StoreID, ""));
}
} // namespace

cPitchSelectScreen::cPitchSelectScreen()
    : cCarouselScreen(
          {.height = 0, .restingAngles = RestingAngles, .lockPosition = {-0.133f, 0.279f, -1}, .lockScale = 0.5f})
{
}

void cPitchSelectScreen::OnEnable()
{
    if (!Hub().m_StoreManager() || !Hub().m_PitchManager)
        return;
    // The transform writes into existing elements and adds none, hence the resize. It comes before
    // Open so that RefreshElements finds a text at each index.
    m_Requirements.resize(Count());
    std::ranges::transform(Courts().m_Pitches, m_Requirements.begin(), RequirementOf);
    Open(*m_PitchContainer, Courts().GetPitchIndexWithStoreID(Hub().Courts->SelectedItem()));
}

void cPitchSelectScreen::EquipPitch()
{
    // The manager ignores the request while the court is locked.
    Courts().EquipPitch(SelectedStoreID());
}

int cPitchSelectScreen::Count() const
{
    return static_cast<int>(Courts().m_Pitches.size());
}

GameObject* cPitchSelectScreen::AddModel(int index, GameObject& container)
{
    const ObjectTemplate& model = Courts().m_Pitches[index].m_PitchSelectModel;
    // A court without a model yields null rather than an object.
    return model ? &Instantiate(model, &container) : nullptr;
}

bool cPitchSelectScreen::IsUnlocked(int index) const
{
    return Courts().m_Pitches[index].m_Unlocked;
}

void cPitchSelectScreen::RefreshElements(int index)
{
    const bool isOwned = ShowEntry(index, Courts().m_Pitches[index].m_StoreID, *m_PitchName, *m_PitchCount);
    // An owned court has nothing left to require, so its text is emptied.
    if (m_PitchDescription)
        m_PitchDescription->SetText(isOwned ? std::string_view() : m_Requirements[index]);

    auto& record = Hub().m_PlayerSave()->GetSaveData();
    // The test keeps a court that is still locked from being recorded as unlocked just because it
    // was shown.
    if (record.HasPitchBeenUnlockedAndNotSeen(index))
        record.SetPitchUnlockedAndSeen(index);
}
