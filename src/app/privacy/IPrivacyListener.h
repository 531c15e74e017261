#pragma once

// A service that waits for the player's consent to data collection. Its implementer must be Trackable.
class IPrivacyListener
{
public:
    virtual ~IPrivacyListener() = default;
    virtual void OnConsentGiven(bool bConsented) = 0; // the stored answer, and each new one
    virtual void OnConsentBypassed() = 0;             // this player need not be asked
};
