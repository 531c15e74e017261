#pragma once

#include "engine/scene/GameObject.h"

// Shows a marker while a court is unlocked that the player has not yet looked at.
class cNewPitchExclamation : public Component
{
public:
    Ref<GameObject> m_ExclamationMarker;
    float m_RefreshRate = 1; // seconds

private:
    void OnEnable() override { Refresh(); }
    void Update() override;
    void Refresh();

    float m_Timer = 0;
};
