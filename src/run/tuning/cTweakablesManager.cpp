/*
 * Holds tunable numbers and overwrites them from a remote data set. The set arrives through a
 * registered callback or is already present in Start; either way it is read key by key into the
 * fields, and then the registered consumers are told to copy what they use. Awake publishes this
 * object in Hub, which must happen before a consumer's Awake registers with it.
 */
#include "run/tuning/cTweakablesManager.h"

#include "ads/cFirebaseRemoteConfig.h"
#include "engine/scene/Scene.h"
#include "game/cMasterManager.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"

namespace
{
// Reads a key into a field; a missing key leaves the field as it is.
struct FieldReader
{
    const cRemoteData& data;
    XmlNode root;

    // The present value is the default, so a key dropped from a later data set keeps its last
    // value, not the built-in one. The field's type picks the overload and so how the key is read.
    void operator()(const char* key, int& field) const { field = data.GetIntFromXml(key, root, field); }
    void operator()(const char* key, float& field) const { field = data.GetFloatFromXml(key, root, field); }
    void operator()(const char* key, bool& field) const { field = data.GetBoolFromXml(key, root, field); }
};
} // namespace

void cTweakablesManager::Awake()
{
    Hub().m_TweakablesManager = this;
    Scene::KeepAcrossLoads(Object());
}

void cTweakablesManager::Start()
{
    // Consumers that registered before this point hear of the copy applied below through the
    // broadcast that ends the handler.
    cRemoteDataManager::RegisterComponent(this, &cTweakablesManager::onRemoteDataProcessed, m_RemoteCRCName);

    // The saved or built-in copy counts before any check has announced it.
    if (const cRemoteDataManager* remote = Hub().m_RemoteDataManager)
        if (cRemoteData* set = remote->GetRemoteDataSetWithName(m_RemoteCRCName))
            onRemoteDataProcessed(*set, m_RemoteCRCName);
}

void cTweakablesManager::OnDestroy()
{
    cRemoteDataManager::UnregisterComponent(this);
}

// Only adds an entry and sends nothing, so a consumer must fetch its first values itself, as
// cTimeManager::Awake does. Registering twice means two calls per broadcast.
void cTweakablesManager::RegisterForTweakablesUpdate(ITweakable* usingTweakable)
{
    m_TweakablesToUpdate.emplace_back(usingTweakable);
}

// Tells those registered when the broadcast began; one added during it waits for the next. Null
// entries are skipped but stay in the list.
void cTweakablesManager::UpdateTweakables()
{
    // By index: a consumer may register another.
    for (std::size_t i = 0, count = m_TweakablesToUpdate.size(); i < count; ++i)
        if (ITweakable* consumer = m_TweakablesToUpdate[i])
            consumer->UpdateTweakables();
}

void cTweakablesManager::onRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName)
{
    if (crcName != m_RemoteCRCName)
        return;
    const FieldReader read{remoteData, remoteData.GetNodeFromXML(m_RemoteCRCName)};
    const auto heading = cRemoteData::AddTweakableHeader;

    heading("-----Tweakable Values-----");
    heading("<<Remove Ads>>");
    read("disableAdsPopupTime", m_DisableAdsPopupTime);

    heading("<<Scoring>>");
    read("pointsPass", m_PointsPass);
    read("pointsGoldShot", m_PointsGoldShot);
    read("pointsGreenShot", m_PointsGreenShot);
    read("pointsLevelComplete", m_PointsLevelComplete);
    read("pointsTimeBonus", m_PointsTimeBonus);
    read("pointsTimeAmount", m_PointsTimeAmount);
    read("pointsMultiplierIncrease", m_PointsMultiplierIncrease);

    heading("<<VN Message>>");
    read("VNMessageAfterRuns", m_NumberOfRunsBeforeVNMessage);
    read("VNMessageAfterSessions", m_NumberOfSessionsBeforeVNMessage);
    read("VNMessageAfterUpdateSessions", m_NumberOfPostUpdateSessionsBeforeVNMessage);

    heading("<<Time>>");
    read("timeRewardForGoldShot", m_TimeRewardForGoldShot);
    read("timeRewardForGreenShot", m_TimeRewardForGreenShot);
    read("timeRewardForPass", m_TimeRewardForPass);
    read("timePercentageCarriedOver", m_TimePercentageCarriedOver);
    read("timeRewardPerUnlockedCharacter", m_TimeRewardPerUnlockedCharacter);
    read("timeRewardForContinue", m_TimeRewardForContinue);
    read("timeRewardPercentageForDefender", m_TimeRewardPercentageForDefender);

    heading("<<Token>>");
    read("tokenRewardGoldBand", m_TokenRewardGoldBand);

    heading("<<Rate Me>>");
    read("numberOfRunsForRateMe", m_NumberOfRunsForRateMe);

    heading("<<Lockers>>");
    read("NumberOfLockerLossesToCheat", m_NumberOfLockerLossesToCheat);

    heading("<<Environment>>");
    read("MaxRunningSpeed", m_MaxRunningSpeed);

    heading("<<Show VN Button>>");
    read("showVNButton", m_ShowVNButton);

    // Comes after the last read, so that no consumer copies a mix of old and new values.
    UpdateTweakables();
}

void cTweakablesManager::RefreshFirebaseTweakables(bool bCallUpdate)
{
    // Repeats the broadcast with the fields as they stand; nothing is read into them here.
    if (cFirebaseRemoteConfig::ms_Instance && bCallUpdate)
        UpdateTweakables();
}

void cTweakablesManager::SetDefaultFirebaseTweakables()
{
    RemoteConfig::m_Instance->SetDefaults({});
}
