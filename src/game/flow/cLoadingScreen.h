#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

// Starts the music, lets the loading screen be seen for a moment, then loads the main scene.
class cLoadingScreen : public Component
{
public:
    float m_DelayLoadingTime = 0.5f;

    Routine LoadMainScene();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float m_Timer = 0;
    bool m_StartedLoad = false;
};
