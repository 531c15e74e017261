#pragma once

#include "game/flow/cGameManager.h"

// Belongs on the success page: gives the game manager its frames back, so that it sees the tap that goes on.
class cTapToContinue : public Component
{
    void OnEnable() override;
};

// Shows or hides an object by the game state at the moment when this component is enabled.
class cEnableOnGameState : public Component
{
public:
    cGameManager::eState m_EnableOnState = cGameManager::eState::ALLOW_NOTIFICATIONS_SCREEN;
    cGameManager::eState m_EnableOnSecondaryState = cGameManager::eState::NONE;
    Ref<GameObject> m_ObjectToEnable;
    bool m_bEnableObject = true;  // what the object becomes in those states; in any other, the opposite
    bool m_bDayCompleted = false; // leaves it alone in those states

private:
    void OnEnable() override;
};
