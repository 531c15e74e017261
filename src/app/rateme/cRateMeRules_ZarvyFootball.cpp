/*
 * Lets the rating prompt through when a good moment coincides with enough launches under the
 * current build and enough completed runs. The manager calls OnVersionUpgraded before SetupRules,
 * so the first launch of a new build counts as session 1.
 */
#include "app/rateme/cRateMeRules_ZarvyFootball.h"

#include "app/helpers/StoredValues.h"
#include "app/rateme/cRateMeManager.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Player.h"

#include <utility>

void cRateMeRules_ZarvyFootball::SetupRules()
{
    LoadOrCreateInt(m_TimeFirstPlayedKey, StorableNow());
    StoredSettings::SetInt(m_SessionsStartedKey, SaturatingAdd(StoredSettings::GetInt(m_SessionsStartedKey), 1));
}

void cRateMeRules_ZarvyFootball::OnVersionUpgraded()
{
    StoredSettings::SetInt(m_SessionsStartedKey, 0);
    StoredSettings::SetInt(m_TimeFirstPlayedKey, StorableNow());
}

bool cRateMeRules_ZarvyFootball::PassRulesForFirstRequest()
{
    // Cleared before the other conditions are tested, so a good moment in session 1 is spent even
    // though the prompt needs session 2.
    const bool isGoodMoment = std::exchange(m_PassedAdditionalConditions, false);
    return isGoodMoment && StoredSettings::GetInt(m_SessionsStartedKey) >= m_DontShowBeforePlaySessions &&
           Hub().m_PlayerSave()->GetNumberOfCompletedRuns() >= m_MinimumNumberOfRuns;
}

bool cRateMeRules_ZarvyFootball::PassRulesForReRequest()
{
    return cRateMeManager::m_Instance->GetTimeSinceLastAsked() >= m_TimeBetwenRequests;
}
