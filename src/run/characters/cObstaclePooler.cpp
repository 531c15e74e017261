/*
 * Makes the characters of one side and finds a free one on request. Each starts with its root
 * switched off and becomes free again when cObstacle::FreeObstacle switches that root off.
 */
#include "run/characters/cObstaclePooler.h"

#include "game/cMasterManager.h"
#include "store/collection/cCharacterManager.h"

void cObstaclePooler::Initialise(int objectsAmount)
{
    for (int i = 0; i < objectsAmount; ++i)
        CreateObject();
}

cObstacle& cObstaclePooler::CreateObject()
{
    GameObject& root = Instantiate(m_SourceObject, &Object());
    root.SetActive(false);
    cObstacle& obstacle = *root.GetComponentInChildren<cObstacle>();
    m_PooledObstacles.emplace_back(obstacle);
    obstacle.SetType(m_Type);

    // When the pools are first filled, the opponents have not been chosen yet.
    const cCharacterManager& roster = *Hub().m_CharacterManager;
    const auto* character = m_Type == cObstacle::eType::PLAYER ? roster.EquippedCharacter() : roster.m_EnemyCharacter;
    if (!obstacle.m_CharacterInstance && character && character->m_CharacterModel)
        obstacle.SwitchModel(character->m_CharacterModel);
    return obstacle;
}

cObstacle* cObstaclePooler::GetPooledObstacle()
{
    for (cObstacle* obstacle : m_PooledObstacles)
        if (!obstacle->Object().IsActiveInHierarchy() && obstacle->m_Type == m_Type)
        {
            // This switches on the character's own object, not the root above it. It counts as
            // free until PlaceAt shows the root, so place one before asking for the next.
            obstacle->Object().SetActive(true);
            return obstacle;
        }
    return m_bWillGrow ? &CreateObject() : nullptr;
}
