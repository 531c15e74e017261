#pragma once

#include "engine/scene/GameObject.h"

// Shows the player's keys only while there is one to win. It must sit on an object that is active from the start.
class cInGameUIManager : public Component
{
public:
    Ref<GameObject> m_Keys;

    void EnableRunning() { m_Keys->SetActive(false); }
    void EnableShooting() { m_Keys->SetActive(true); }

private:
    void Awake() override;
};
