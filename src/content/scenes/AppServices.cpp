/*
 * Sets up the services that belong to the application rather than to a scene, each on a long-lived
 * object. The loading scene calls the three public functions at different moments, because adverts
 * and analytics come after the saves and the remote data, while the application object comes near
 * the start. AddPrivacy and AddAdverts do the wiring that takes more than adding a component.
 */
#include "ads/AdFrameworkInterface.h"
#include "ads/AdFrameworkManager.h"
#include "ads/cAnalyticsManager.h"
#include "ads/cFirebaseRemoteConfig.h"
#include "ads/cFlurrySetup.h"
#include "app/QorApp.h"
#include "app/VNMessageManager.h"
#include "app/privacy/cPrivacyHelper.h"
#include "app/rateme/cRateMeManager.h"
#include "app/rateme/cRateMeRules_ZarvyFootball.h"
#include "app/ui/cUIBackButtonManager.h"
#include "content/scenes/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Tables.h"

#include <nlohmann/json.hpp>

namespace
{
void AddPrivacy()
{
    auto& privacy = AddLongLived("Privacy").AddComponent<cPrivacyHelper>();
    ReadTable("privacy_zones.json", [&](const Json& zones) {
        // Both lists are required: `at` throws when the table lacks one.
        zones.at("europe").get_to(privacy.m_EUZoneStrings);
        zones.at("america").get_to(privacy.m_AmericaZoneStrings);
    });
}

void AddAdverts()
{
    GameObject& object = AddLongLived("AdFramework");
    auto& front = object.AddComponent<AdFrameworkInterface>();
    // The callbacks are given as text, an object name and function names, so renaming a handler
    // does not fail to compile; the strings here must be changed with it.
    front.m_RewardCallbackObject = object.m_Name;
    front.m_RewardQueuedFunction = "RewardQueuedCallBack";
    front.m_RewardGivenFunction = "RewardGivenCallBack";
    front.m_AdvertHasAudioFunction = "AdvertHasAudioCallBack";

    auto& manager = object.AddComponent<AdFrameworkManager>();
    manager.m_AdNetworkInterface = front;
    // The name of the set that AddRemoteServices registers as "adverts"; the two must stay the
    // same.
    manager.m_RemoteDataName = "adverts";
}
} // namespace

void AddAppServices()
{
    auto& app = AddLongLived(QorApp::ObjectName).AddComponent<QorApp>();
    app.m_GameName = "Zarvy Basketball";
    // The member takes the text of the file, not its path.
    app.m_VersionXML = Files::Read(Paths::Resource("versions.xml"));

    AddPrivacy();
    AddLongLived("BackButtonManager").AddComponent<cUIBackButtonManager>();
}

void AddPromptServices()
{
    AddLongLived("VNMessageManager").AddComponent<VNMessageManager>();

    GameObject& rateMe = AddLongLived("RateMeManager");
    rateMe.AddComponent<cRateMeManager>();
    rateMe.AddComponent<cRateMeRules_ZarvyFootball>();

    AddNotifications();
}

void AddAdvertServices()
{
    AddAdverts();
    AddLongLived("AnalyticsManager").AddComponent<cAnalyticsManager>();
    AddLongLived("Flurry").AddComponent<cFlurrySetup>().m_googleStoreApiKey = Settings::Text("usage_analytics_key");
    AddLongLived(cFirebaseRemoteConfig::ObjectName).AddComponent<cFirebaseRemoteConfig>();
}
