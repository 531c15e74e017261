/*
 * Adds up frame time until the delay has passed, then starts a single routine that changes the
 * scene.
 */
#include "game/flow/cLoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/audio/cAudioManager.h"

void cLoadingScreen::Start()
{
    Log::Info("Start Loading Main Scene");
    cAudioManager::m_Instance->PlayMusic(cAudioManager::eMusic::MAIN_MUSIC);
}

void cLoadingScreen::Update()
{
    if (m_StartedLoad)
        return;
    m_Timer += Time::DeltaTime();
    m_StartedLoad = m_Timer > m_DelayLoadingTime;
    if (m_StartedLoad)
        StartRoutine(LoadMainScene());
}

Routine cLoadingScreen::LoadMainScene()
{
    // The routine belongs to this object, which must outlive its own scene to reach the Destroy
    // below.
    Scene::KeepAcrossLoads(Object());
    Scene::Load("MainScene");
    while (Scene::IsLoading())
        co_await NextFrame();
    Log::Info("Loading MainScene complete");
    Destroy(&Object());
}
