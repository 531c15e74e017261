/*
 * Fills the bags of skin and hair colours from the configured lists and looks up the enemy team's
 * kit.
 */
#include "run/looks/cColoursManager.h"

#include "game/cMasterManager.h"
#include "store/collection/cCharacterManager.h"

void cColoursManager::Awake()
{
    if (!cMasterManager::m_Instance)
        return;
    Hub().m_ColoursManager = this;
    for (Colour skin : m_SkinColours)
        m_RandomSkinColour.Add(skin);
    for (Colour hair : m_HairColours)
        m_RandomHairColour.Add(hair);
}

const cTeamColours& cColoursManager::GetEnemyTeamColour() const
{
    // Static, so the returned reference stays valid after the call.
    static constexpr cTeamColours NoTeamYet;
    const auto* enemy = Hub().m_CharacterManager->m_EnemyCharacter;
    return enemy ? enemy->m_TeamColours : NoTeamYet;
}
