/*
 * Puts together the loading scene, from the quality settings to the loading screen. The order of
 * the calls is the order in which the services wake and start, so moving one can leave a later
 * service without what it reads. AddLongLived, which the other scene files share, marks an object
 * to survive the change of scene.
 */
#include "content/pages/Pages.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/SocialServices.h"
#include "game/cMasterManager.h"
#include "game/cPersistAcrossScenes.h"
#include "game/flow/cLoadingScreen.h"
#include "run/tuning/cTweakablesManager.h"

namespace
{
void AddHub()
{
    auto& hub = Scene::AddObject("MasterManager").AddComponent<cMasterManager>();
    // The levels differ in how edges are smoothed and in the size of reflections; shadows stay on
    // in all three. Medium sets m_SmoothsEdges and leaves the sample count at its default.
    hub.m_LowQualityAsset = {.m_Samples = 1, .m_Shadows = true, .m_ReflectionScale = 0.25f};
    hub.m_MediumQualityAsset = {.m_SmoothsEdges = true, .m_Shadows = true, .m_ReflectionScale = 0.33f};
    hub.m_HighQualityAsset = {.m_Samples = 4, .m_Shadows = true, .m_ReflectionScale = 0.5f};
}
} // namespace

GameObject& AddLongLived(std::string name)
{
    GameObject& object = Scene::AddObject(std::move(name));
    object.AddComponent<cPersistAcrossScenes>();
    return object;
}

void BuildLoadingScene()
{
    AddHub();

    AddAppServices();
    AddRemoteServices(); // before everything that reads a set

    AddSocialServices(); // before the saves load and link
    AddSaveData();       // before audio, analytics, courts and gifts start
    AddStore();

    Scene::AddObject("Tweakables").AddComponent<cTweakablesManager>();

    AddPromptServices();
    AddAdvertServices();

    AddAudio();
    BuildLoadingScreen();
    // Last, so that it starts after all the services above.
    Scene::AddObject("Loader").AddComponent<cLoadingScreen>();
}
