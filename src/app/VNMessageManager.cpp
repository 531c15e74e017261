/*
 * Counts launches and tells whether the message may be shown. Start works out the count from the
 * stored build number, and CanShowInterstitial compares it with the tunable limits, so before
 * Start has run the count is still 0.
 */
#include "app/VNMessageManager.h"

#include "ads/AdFrameworkManager.h"
#include "app/QorApp.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"
#include "remotedata/cRemoteDataManager.h"
#include "run/tuning/cTweakablesManager.h"

void VNMessageManager::Awake()
{
    // The first component stays the shared instance; a later one destroys its own object and
    // leaves m_Instance alone.
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;
    if (m_VNMessage)
        m_VNMessage->InitialiseIntercept(*this);
}

// Launches are counted in two series: from the install to the first update, and from then on for good.
void VNMessageManager::Start()
{
    const int build = QorApp::m_Instance->m_P4Version;
    const bool launchedBefore = StoredSettings::HasKey(m_vn_message_last_p4_key);
    // The updated count is first written on the launch that detects an update, so its presence
    // alone marks a past update.
    const bool updatedBefore = launchedBefore && StoredSettings::HasKey(m_vn_message_updated_count);
    const bool sameBuild = launchedBefore && StoredSettings::GetInt(m_vn_message_last_p4_key) == build;

    m_bAppHasBeenUpdated = updatedBefore || (launchedBefore && !sameBuild);
    const std::string& series = m_bAppHasBeenUpdated ? m_vn_message_updated_count : m_vn_message_noupdate_count;
    // A series begins at 0. Installing build 10 stores 0 and its second launch 1; the first launch
    // of build 11 starts the other series at 0, and the next gives 1, even if that is build 12.
    m_nSessions = updatedBefore || sameBuild ? SaturatingAdd(StoredSettings::GetInt(series), 1) : 0;

    StoredSettings::SetInt(series, m_nSessions);
    StoredSettings::SetInt(m_vn_message_last_p4_key, build);
}

bool VNMessageManager::CanShowInterstitial(bool bForced) const
{
    if (IsBusy(false) || AdFrameworkManager::m_Instance->IsActive() || bForced)
        return false;

    const cTweakablesManager& tunables = *Hub().m_TweakablesManager;
    const int sessionsNeeded = m_bAppHasBeenUpdated ? tunables.m_NumberOfPostUpdateSessionsBeforeVNMessage
                                                    : tunables.m_NumberOfSessionsBeforeVNMessage;
    return StoredSettings::GetInt("prefs_key_runs_per_session") >= tunables.m_NumberOfRunsBeforeVNMessage &&
           m_nSessions >= sessionsNeeded && Hub().m_RemoteDataManager->HasGotNewVNMessage();
}

bool VNMessageManager::IsBusy(bool bIgnoreVNMessage1) const
{
    return m_InterstitialShowing ||
           (!bIgnoreVNMessage1 && Hub().m_UIMAnager->IsPageActive(cPage::ePage::VN_MESSAGE_SCREEN));
}
