/*
 * Rebuilds the display each time the screen is enabled, from the character that the manager holds
 * as last awarded. That award must therefore be recorded before the screen opens.
 */
#include "store/collection/cCharacterUnlockedScreen.h"

#include "engine/ui/Text.h"
#include "game/cGlobalData.h"
#include "game/cMasterManager.h"
#include "store/collection/CharacterFigure.h"
#include "store/economy/cQorStoreManager.h"

void cCharacterUnlockedScreen::OnEnable()
{
    if (!Hub().m_CharacterManager || !Hub().m_StoreManager() || !m_CharacterContainer)
        return;
    // One figure is added per opening, so removing the first child is enough to clear the former
    // one.
    if (!m_CharacterContainer->Children().empty())
        Destroy(m_CharacterContainer->Children().front());

    m_DisplayedItem = Hub().m_CharacterManager->LastAwardedCharacter();
    GameObject* figure = m_DisplayedItem ? AddCharacterFigure(*m_DisplayedItem, *m_CharacterContainer) : nullptr;
    // With no award, or no figure for it, the screen switches itself off.
    if (!figure)
        return Object().SetActive(false);

    figure->SetLocalPosition({0, -260, -150});
    figure->SetLocalScale(Vec3(m_CharacterScale));
    // The layer is set through the whole hierarchy, so the figure's parts follow it.
    SetLayerRecursively(figure, cGlobalData::Layer_UI);
    if (m_TeamName)
        m_TeamName->SetText(Hub().m_StoreManager()->GetItemName(m_DisplayedItem->m_StoreID, false));
}

void cCharacterUnlockedScreen::SetLayerRecursively(GameObject* obj, int newLayer)
{
    if (obj)
        cGlobalData::SetLayerRecursively(*obj, newLayer);
}
