#pragma once

#include "app/privacy/IPrivacyListener.h"
#include "engine/scene/Component.h"

// Starts the usage-analytics service once the player consents, or need not be asked.
class cFlurrySetup : public Component, public IPrivacyListener
{
public:
    std::string m_iosDevApiKey;
    std::string m_iosStoreApiKey;
    std::string m_googleDevApiKey;
    std::string m_googleStoreApiKey; // the one that this build uses; empty: never start

    void OnConsentGiven(bool bConsented) override;
    void OnConsentBypassed() override { OnConsentGiven(true); }

private:
    void Awake() override;

    bool m_Initialised = false;
};
