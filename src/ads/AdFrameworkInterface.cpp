/*
 * Runs the native advert plugin through the life of one scene object: an early start on waking,
 * the full start once the privacy question is settled, and the shutdown on quitting. A notice from
 * the plugin only sets a flag, and the next Update asks for the waiting messages. The shared Java
 * trunk is started before the plugin's first message and released after its last.
 */
#include "ads/AdFrameworkInterface.h"

#include "ads/QorAppTrunkInterface.h"
#include "app/QorApp.h"
#include "app/privacy/cPrivacyHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Settings.h"

#include <utility>

std::string AdFrameworkInterface::FRAMEWORK_DLL()
{
    return Settings::Text("advert_plugin");
}

AdFrameworkInterface::AdFrameworkInterface() : m_Plugin(FRAMEWORK_DLL())
{
    Answer("DrainMessageQueue", &AdFrameworkInterface::DrainMessageQueue);
}

void AdFrameworkInterface::Awake()
{
    // A duplicate leaves before it touches the trunk or the plugin, so the trunk's client count
    // stays right.
    if (ms_Instance)
        return DestroyImmediate(&Object());
    ms_Instance = this;
    QorAppTrunkInterface::clientAwake();
    m_Plugin.Send("_AdFramework_preInit", Object().m_Name);
    RegisterPrivacyListener();
}

void AdFrameworkInterface::Update()
{
    // The flag is cleared before the call, so a notice that arrives during the drain sets it again
    // for the next frame.
    if (std::exchange(m_MessageQueueNeedsDraining, false))
        m_Plugin.Send("_AdFramework_drainMessageQueue");
}

void AdFrameworkInterface::OnApplicationPause(bool paused)
{
    QorAppTrunkInterface::clientPause(paused);
}

void AdFrameworkInterface::OnApplicationQuit()
{
    m_Plugin.Send("_AdFramework_kill");
    QorAppTrunkInterface::clientDestroy();
}

void AdFrameworkInterface::RegisterPrivacyListener()
{
    cPrivacyHelper::RegisterListener(this);
}

void AdFrameworkInterface::UnregisterPrivacyListener()
{
    cPrivacyHelper::UnregisterPrivacyListener(this);
}

void AdFrameworkInterface::OnConsentGiven(bool bConsented)
{
    // Goes out before init, so the plugin has the answer when it starts. A later change of mind is
    // still passed on, though Initialise then does nothing.
    m_Plugin.Send("_AdFramework_setGDPRConsent", bConsented);
    Initialise();
}

void AdFrameworkInterface::Initialise()
{
    if (m_InitialiseCalled)
        return;
    m_Plugin.Send("_AdFramework_init", Object().m_Name, m_Google_InitialiserJSON, QorApp::GetUniqueID());
    m_Plugin.Send("_AdFramework_setRewardCallbacks", m_RewardCallbackObject, m_RewardQueuedFunction,
                  m_RewardGivenFunction, m_RewardOfferWallGivenFunction, std::string(), m_AdvertHasAudioFunction,
                  m_BannerAdShowingFunction);
    SetListenToReachability(true);
    m_InitialiseCalled = true;
    m_MessageQueueNeedsDraining = true; // for whatever it queued while starting
}
