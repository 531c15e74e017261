#pragma once

#include "engine/scene/Component.h"

namespace Varnow
{
// Decides when the maker's message may be put on screen, and counts launches to that end.
class VNMessageManager : public Component
{
public:
    // What a native message interstitial would implement. There is none: the game shows the message on its own page.
    class VNMessage_NativeInterface
    {
    public:
        virtual ~VNMessage_NativeInterface() = default;
        virtual void InitialiseIntercept(VNMessageManager& manager) = 0;
        virtual void CacheInterstitial() = 0;
        virtual bool ShowInterstitial() = 0;
    };

    static inline Ref<VNMessageManager> m_Instance;
    static Ref<VNMessageManager> GetInstance() { return m_Instance; }

    std::string m_vn_message_noupdate_count = "crc_vn_message_no_update_count";
    std::string m_vn_message_updated_count = "crc_vn_message_updated_count";
    std::string m_vn_message_last_p4_key = "crc_vn_message_last_p4_key";

    bool CanShowInterstitial(bool bForced) const;
    bool IsBusy(bool bIgnoreVNMessage1) const; // false also counts the game's message page
    bool ShowInterstitial(bool /*bForced*/) { return false; }

    // For a native interstitial.
    void InterstitialOpened() { m_InterstitialShowing = true; }
    void InterstitialClosed() { m_InterstitialShowing = false; }
    void SetInterstitialAvailable(std::string_view message) { m_InterstitialAvailable = message == "1"; }
    void MessageClosed() {}

private:
    void Awake() override;
    void Start() override;

    bool m_bAppHasBeenUpdated = false;
    int m_nSessions = 0; // earlier launches since the install, or since the first update
    bool m_InterstitialAvailable = false;
    bool m_InterstitialShowing = false;
    Ref<VNMessage_NativeInterface> m_VNMessage;
};
} // namespace Varnow

using Varnow::VNMessageManager;
