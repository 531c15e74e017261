/*
 * Takes a shirt number from the shared pool, fixes it to the back marker and later hands it back.
 * At most one number is held at a time.
 */
#include "run/looks/cCharacterNumbers.h"

#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "run/characters/cObstacleNumbersManager.h"

void cCharacterNumbers::ChooseRandomNumber(Colour NumberColour)
{
    // The old number goes back first; otherwise the new one would overwrite the only reference to
    // it here.
    GiveNumberBack();
    if (cObstacleNumbersManager* pool = GetObstacleNumbersManager())
        m_PlayerBackNumberInstance = pool->GetRandomNumber(NumberColour);
    if (!m_PlayerBackNumberInstance)
        return;

    GameObject& number = m_PlayerBackNumberInstance->Object();
    number.SetParent(m_BackNumberMarker);
    // Set after the parent, because these values are relative to the marker.
    number.SetLocalPosition({});
    number.SetLocalEuler(HangingAngles);
    number.SetLocalScale(Vec3(1));
}

void cCharacterNumbers::GiveNumberBack()
{
    if (m_PlayerBackNumberInstance && m_ObstacleNumberManager)
        m_ObstacleNumberManager->GiveNumberBack(*m_PlayerBackNumberInstance);
    // Cleared so that a second call cannot return the same number twice.
    m_PlayerBackNumberInstance = nullptr;
}

cObstacleNumbersManager* cCharacterNumbers::GetObstacleNumbersManager()
{
    if (!m_ObstacleNumberManager)
        m_ObstacleNumberManager = Hub().m_ObstacleNumbersManager;
    return m_ObstacleNumberManager;
}
