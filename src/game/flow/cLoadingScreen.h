#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// Starts the music, lets the loading screen be seen for a moment, then loads the main scene. It needs an object of its
// own, which stays until the load is done.
class cLoadingScreen : public Component
{
public:
    float m_DelayLoadingTime = 0.5f;

    Routine LoadMainScene();

private:
    void Start() override;
    void Update() override;

    float m_Timer = 0;
    bool m_StartedLoad = false;
};
