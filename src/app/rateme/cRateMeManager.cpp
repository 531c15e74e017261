/*
 * Keeps the state of the rating prompt in stored settings and leaves the conditions for showing it
 * to the cRateMeRules component on the same object. Start loads the time, build and answer of the
 * last ask, and a changed build clears the time and the answer. CanShowRateMePopup picks a rule by
 * that state and records the ask, while the player's answer arrives later through the
 * PlayerResponse methods.
 */
#include "app/rateme/cRateMeManager.h"

#include "app/QorApp.h"
#include "app/helpers/StoredValues.h"
#include "engine/scene/GameObject.h"

void cRateMeManager::Awake()
{
    if (m_Instance)
        return DestroyImmediate(&Object());
    m_Instance = this;
}

void cRateMeManager::Start()
{
    // The rules are fetched first because the setup may report an upgrade to them. SetupRules
    // comes last, so a launch counter that the upgrade clears still counts this launch.
    m_RateMeRules = Object().GetComponent<cRateMeRules>();
    SetupRateMeManager();
    if (m_RateMeRules)
        m_RateMeRules->SetupRules();
}

void cRateMeManager::SetupRateMeManager()
{
    const int build = QorApp::m_Instance->m_P4Version;
    m_RateMeLastAsked = LoadOrCreateInt(m_RateMeLastAskedKey, 0);
    // On a first launch the default is the current build, so a new install is not taken for an
    // update.
    m_RateMeVersion = LoadOrCreateInt(m_RateMeVersionKey, build);
    m_Status = eRateMeStatus(LoadOrCreateInt(m_RateMeStatusKey, int(eRateMeStatus::NOT_ASKED)));
    if (build != m_RateMeVersion)
        StartAfreshForBuild(build);
}

// This happens at every launch until the player has been asked under the new build; the rules hear of it once.
void cRateMeManager::StartAfreshForBuild(int build)
{
    // m_RateMeVersion keeps the old build here; only UpdateVersionAsked moves it on, which is what
    // ends the repetition.
    m_IsAppUpdate = true;
    m_RateMeLastAsked = 0;
    StoredSettings::SetInt(m_RateMeLastAskedKey, 0);
    UpdateStatus(eRateMeStatus::NOT_ASKED);

    // Without this marker the rules would clear their session count at each launch, and it would
    // never get past 1.
    if (StoredSettings::HasKey(m_RateMeUpgradeCheckVersion) &&
        StoredSettings::GetInt(m_RateMeUpgradeCheckVersion) == build)
        return;
    if (m_RateMeRules)
        m_RateMeRules->OnVersionUpgraded();
    StoredSettings::SetInt(m_RateMeUpgradeCheckVersion, build);
}

bool cRateMeManager::CanShowRateMePopup()
{
    if (!GetRateMeRules() || !PassesRules())
        return false;
    // The status stays NOT_ASKED until the player answers, so a prompt closed without an answer
    // leaves the first-request rules in force.
    UpdateTimeAsked();
    UpdateVersionAsked();
    return true;
}

bool cRateMeManager::PassesRules()
{
    // A denial is tested first and has its own rule. After that only NOT_ASKED goes on, so a
    // player who has rated is not asked again under this build.
    if (HasRatingBeenDenied())
        return m_RateMeRules->PassRulesForReRequest();
    if (!IsWaitingToBeAsked())
        return false;
    return m_IsAppUpdate ? m_RateMeRules->PassRulesForNewVersionRequest() : m_RateMeRules->PassRulesForFirstRequest();
}

void cRateMeManager::PlayerResponse_DoRateMe()
{
    // Saved before the page opens: the player counts as having rated whatever happens there, even
    // if the address is empty and nothing opens.
    UpdateStatus(eRateMeStatus::RATED);
    OpenRateMeViaURL();
}

void cRateMeManager::OpenRateMeViaURL() const
{
    if (const std::string url = QorApp::m_Instance->RATE_APP_URL(); !url.empty())
        Phone::OpenURL(url);
}

int cRateMeManager::GetTimeSinceLastAsked() const
{
    return SecondsSince(m_RateMeLastAsked);
}

void cRateMeManager::UpdateTimeAsked()
{
    m_RateMeLastAsked = StorableNow();
    StoredSettings::SetInt(m_RateMeLastAskedKey, m_RateMeLastAsked);
}

void cRateMeManager::UpdateVersionAsked()
{
    m_RateMeVersion = QorApp::m_Instance->m_P4Version;
    StoredSettings::SetInt(m_RateMeVersionKey, m_RateMeVersion);
}

void cRateMeManager::UpdateStatus(eRateMeStatus status)
{
    m_Status = status;
    StoredSettings::SetInt(m_RateMeStatusKey, int(status));
}

cRateMeButtonResponder::cRateMeButtonResponder()
{
    Answer("DoRateMe", &cRateMeButtonResponder::DoRateMe);
    Answer("DontRateMe", &cRateMeButtonResponder::DontRateMe);
}

void cRateMeButtonResponder::DoRateMe()
{
    if (cRateMeManager::m_Instance)
        cRateMeManager::m_Instance->PlayerResponse_DoRateMe();
}

void cRateMeButtonResponder::DontRateMe()
{
    if (cRateMeManager::m_Instance)
        cRateMeManager::m_Instance->PlayerResponse_DontRateMe();
}
