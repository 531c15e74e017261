/*
 * Brings the stored consent answer and the phone's time zone together and tells each listener
 * whether consent was given, refused or need not be asked. Awake settles this in two steps, first
 * from storage and then from the region; SetConsentGiven settles it when the player answers. The
 * flags and the listener list are static, so a service can register before or after Awake and
 * still hear the outcome.
 */
#include "app/privacy/cPrivacyHelper.h"

#include "app/QorApp.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"

namespace
{
// Lowers only the parts, so the caller must pass a lower-case zone. A part "Europe/" matches
// "europe/paris"; an empty list matches nothing.
bool LiesIn(const std::string& zone, const std::vector<std::string>& region)
{
    return std::ranges::any_of(region, [&](const std::string& part) { return zone.find(ToLower(part)) != zone.npos; });
}
} // namespace

bool cPrivacyHelper::GetConsentChoiceMade()
{
    return StoredSettings::HasKey(m_PrefsConsentKey);
}

bool cPrivacyHelper::GetConsentGiven()
{
    return StoredSettings::GetInt(m_PrefsConsentKey) != 0;
}

void cPrivacyHelper::SetConsentGiven(bool bConsented)
{
    // Stored before the listeners are told, because Tell reads the answer back from the settings.
    StoredSettings::SetInt(m_PrefsConsentKey, bConsented);
    m_bWaitingForConsent = false;
    TellAll();
}

void cPrivacyHelper::RegisterListener(IPrivacyListener* listener)
{
    // Listeners that are gone are dropped here, and one already listed is not told again.
    std::erase_if(m_Listeners, [](const Ref<IPrivacyListener>& each) { return !each; });
    if (std::ranges::find(m_Listeners, listener, &Ref<IPrivacyListener>::Get) != m_Listeners.end())
        return;
    m_Listeners.emplace_back(listener);
    Tell(*listener);
}

void cPrivacyHelper::UnregisterPrivacyListener(IPrivacyListener* listener)
{
    std::erase_if(m_Listeners, [&](const Ref<IPrivacyListener>& each) { return each.Get() == listener; });
}

void cPrivacyHelper::Awake()
{
    // A stored choice comes first: it stands even if the time zone cannot be read.
    m_bWaitingForConsent = !GetConsentChoiceMade();
    TellAll();

    // The region is needed then too, since the settings show its popup again.
    FindRegion();
    // Reached with the flag still set only if nothing is stored, so this pass can only report a
    // bypass.
    if (m_bWaitingForConsent && !m_bShowEuropeanPopup && !m_bShowAmericanPopup)
    {
        m_bWaitingForConsent = false;
        TellAll();
    }
}

void cPrivacyHelper::OnApplicationQuit()
{
    m_bWaitingForConsent = true;
    m_bShowEuropeanPopup = m_bShowAmericanPopup = false;
}

void cPrivacyHelper::FindRegion() const
{
    const std::string zone = ToLower(QorApp::m_Instance->GetNativeTimeZone());
    m_bShowEuropeanPopup = LiesIn(zone, m_EUZoneStrings);
    m_bShowAmericanPopup = LiesIn(zone, m_AmericaZoneStrings);
}

void cPrivacyHelper::TellAll()
{
    for (const Ref<IPrivacyListener>& listener : std::vector(m_Listeners)) // a listener may change the list
        if (listener)
            Tell(*listener);
}

void cPrivacyHelper::Tell(IPrivacyListener& listener)
{
    if (GetConsentChoiceMade())
        listener.OnConsentGiven(GetConsentGiven());
    else if (!m_bWaitingForConsent)
        listener.OnConsentBypassed();
}
