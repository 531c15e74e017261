/*
 * Registers for the consent answer on waking, then starts usage analytics at most once, if a store
 * key is set.
 */
#include "ads/cFlurrySetup.h"

#include "app/privacy/cPrivacyHelper.h"
#include "platform/analytics/UsageAnalytics.h"

#include <utility>

void cFlurrySetup::Awake()
{
    cPrivacyHelper::RegisterListener(this);
}

void cFlurrySetup::OnConsentGiven(bool bConsented)
{
    // A refusal returns before the flag is set, so a later yes can still start the service.
    if (!bConsented || std::exchange(m_Initialised, true))
        return;
    if (!m_googleStoreApiKey.empty())
        UsageAnalytics::m_Instance->Start(m_googleStoreApiKey, true, UsageAnalytics::LogLevel::Verbose);
}
