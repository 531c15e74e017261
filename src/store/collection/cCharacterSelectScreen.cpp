/*
 * Supplies the carousel base with the roster: how many characters there are, the figure for each,
 * whether it is unlocked and what its labels say. Opening starts at the equipped character and
 * subscribes to the economy's events, and disabling ends the subscription. An unlock of the
 * character at the target position redraws its labels, and the redraw also brings the roster's own
 * unlocked flag up to date.
 */
#include "store/collection/cCharacterSelectScreen.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/pages/cPage.h"
#include "store/collection/CharacterFigure.h"

#include <utility>

namespace
{
// Needs the hub's character manager to be set, as the pointer is followed without a test.
cCharacterManager& Roster()
{
    return *Hub().m_CharacterManager;
}
} // namespace

cCharacterSelectScreen::cCharacterSelectScreen()
    : cCarouselScreen(
          {.height = -89, .restingAngles = {0, FigureYaw, 0}, .lockPosition = {0.13f, 0.81f, 0.4f}, .lockScale = 0.4f})
{
}

void cCharacterSelectScreen::OnEnable()
{
    // Returning here also skips the subscription, so a screen opened without a store hears no
    // events.
    if (!Hub().m_StoreManager())
        return;
    m_Page = m_Panel->Object().GetComponentInParent<cPage>();
    Open(*m_CharacterContainer, Roster().GetCharacterIndexWithStoreID(Hub().Characters->SelectedItem()));
    Roster().EnterCharacterScreen();
    if (m_CharacterOwned)
        m_CharacterOwned->SetText("Owned");
    m_bDoOnceOnEnable = true;
    Hub().Characters->Subscribe(this, &cCharacterSelectScreen::OnCharacterStoreEvent);
}

void cCharacterSelectScreen::OnDisable()
{
    // Disabling can come when the master manager is already gone, so its instance is tested before
    // Hub() is used.
    if (cMasterManager::m_Instance && Hub().Characters)
        Hub().Characters->Unsubscribe(this);
}

void cCharacterSelectScreen::Update()
{
    cCarouselScreen::Update();
    // The exchange clears the flag as it reads it, so the idles start once per opening, in the
    // first update and after the base has done its own.
    if (std::exchange(m_bDoOnceOnEnable, false))
        for (GameObject* figure : m_Characters)
            PlayIdle(*figure);
}

void cCharacterSelectScreen::OnCharacterStoreEvent(cSingleSelectionCategory::EventType eventType, const std::string& id)
{
    using enum cSingleSelectionCategory::EventType;
    // Selections and locks cause no redraw.
    if (eventType == ALREADY_UNLOCKED || eventType == NEWLY_UNLOCKED)
        RefreshElement(id, true);
}

// The labels go by the balance, which is never behind the event.
void cCharacterSelectScreen::RefreshElement(std::string_view id, bool /*isOwned*/)
{
    // The labels describe the target entry only, so an unlock of another character leaves them
    // alone.
    if (Roster().GetCharacterIndexWithStoreID(id) == m_Target)
        RefreshElements(m_Target);
}

void cCharacterSelectScreen::EquipCharacter()
{
    Roster().EquipCharacter(SelectedStoreID());
}

int cCharacterSelectScreen::Count() const
{
    return Roster().GetNumOfCharacters();
}

GameObject* cCharacterSelectScreen::AddModel(int index, GameObject& container)
{
    return AddCharacterFigure(Roster().m_Characters[index], container);
}

bool cCharacterSelectScreen::IsUnlocked(int index) const
{
    return Roster().m_Characters[index].m_Unlocked;
}

void cCharacterSelectScreen::RefreshElements(int index)
{
    cCharacterManager::cCharacterItem& character = Roster().m_Characters[index];
    // ShowEntry tells whether the character is owned. Or-ing that in corrects a flag that is still
    // false, but never takes back one that is true.
    character.m_Unlocked |= ShowEntry(index, character.m_StoreID, *m_CharacterName, *m_CharacterCount);
    LetGoAtEnd(index);
}

// A page that slides would bring the figures beside it into view.
float cCharacterSelectScreen::VisibleMargin() const
{
    return m_Page && m_Page->IsInTransition() ? 0.1f : cCarouselScreen::VisibleMargin();
}
