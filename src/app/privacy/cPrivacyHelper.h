#pragma once

#include "app/privacy/IPrivacyListener.h"
#include "engine/scene/Component.h"

// Decides, from the stored choice and the phone's time zone, whether the player must be asked for consent, and hands
// the answer to the services that wait for it.
class cPrivacyHelper : public Component
{
public:
    static constexpr std::string_view m_PrefsConsentKey = "PREFS_PRIVACY_CONSENT_GIVEN";

    static inline bool m_bShowEuropeanPopup = false;
    static inline bool m_bShowAmericanPopup = false;
    static inline bool m_bWaitingForConsent = true;

    // A time zone whose id contains one of these, in any case, lies in the region.
    std::vector<std::string> m_EUZoneStrings;
    std::vector<std::string> m_AmericaZoneStrings;

    static bool GetConsentChoiceMade();
    static bool GetConsentGiven();
    static bool GetConsentRequired() { return m_bWaitingForConsent; }
    static void SetConsentGiven(bool bConsented);

    static void RegisterListener(IPrivacyListener* listener); // answered at once if the answer is known
    static void UnregisterPrivacyListener(IPrivacyListener* listener);

private:
    void Awake() override;
    void OnApplicationQuit() override;

    void FindRegion() const;
    static void TellAll();
    static void Tell(IPrivacyListener& listener);

    static inline std::vector<Ref<IPrivacyListener>> m_Listeners;
};
