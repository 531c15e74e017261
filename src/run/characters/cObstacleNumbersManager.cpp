/*
 * Moves shirt numbers between a list of free ones and their wearers. Lending takes a number out of
 * the list, colours it and shows it; giving it back hides it, hangs it under this object again and
 * appends it to the list.
 */
#include "run/characters/cObstacleNumbersManager.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"

void cObstacleNumbersManager::Awake()
{
    if (!cMasterManager::m_Instance)
        return;
    Hub().m_ObstacleNumbersManager = this;
    SetupNumbers();
    m_NumberPropertyBlock.SetColour("_Color", White);
}

void cObstacleNumbersManager::SetupNumbers()
{
    m_Numbers.clear();
    for (GameObject* child : Object().Children())
    {
        m_Numbers.emplace_back(child->GetComponent<Renderer>());
        child->SetActive(false);
    }
    m_RandomNumbers = m_Numbers;
}

Renderer* cObstacleNumbersManager::GetRandomNumber(Colour NumberColour)
{
    if (m_RandomNumbers.empty())
        return nullptr;
    // The number given back last is at the end of the list, and the upper bound is not drawn: with
    // five free, the index is 0 to 3.
    const auto pick = m_RandomNumbers.begin() + Random::Range(0, static_cast<int>(m_RandomNumbers.size()) - 1);
    // Taken before the erase, which makes pick invalid.
    Renderer& number = **pick;
    m_RandomNumbers.erase(pick);

    m_NumberPropertyBlock.SetColour("_Color", NumberColour);
    number.m_Properties = m_NumberPropertyBlock;
    number.Object().SetActive(true);
    return &number;
}

void cObstacleNumbersManager::GiveNumberBack(Renderer& numberRenderer)
{
    numberRenderer.Object().SetActive(false);
    numberRenderer.Object().SetParent(&Object());
    m_RandomNumbers.emplace_back(numberRenderer);
}
