/*
 * Passes the analytics service's "ab_remote_data" value to the "remote_data" asset set as its
 * variant.
 */
#include "remotedata/cGameAnalyticsHelper.h"

#include "game/cMasterManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "remotedata/cRemoteAssetData.h"
#include "remotedata/cRemoteDataManager.h"

void cGameAnalyticsHelper::Awake()
{
    Hub().m_GameAnalyticsHelper = this;
}

void cGameAnalyticsHelper::Start()
{
    // The manager registers its sets in its own Start, so the set is found only if that has
    // already run.
    m_RemoteAssetData =
        dynamic_cast<cRemoteAssetData*>(Hub().m_RemoteDataManager->GetRemoteDataSetWithName("remote_data"));
}

bool cGameAnalyticsHelper::RefreshABStatus()
{
    const GameAnalytics* service = GameAnalytics::m_Instance;
    if (!service || !service->IsRemoteConfigReady() || !m_RemoteAssetData)
        return false;
    m_RemoteAssetData->SetVariantSuffix(service->GetRemoteValue("ab_remote_data", ""));
    return true;
}
