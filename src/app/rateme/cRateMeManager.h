#pragma once

#include "app/rateme/cRateMeRules.h"

namespace Varnow
{
// Decides when the player may be asked to rate the game, and remembers the answer until the next update.
class cRateMeManager : public Component
{
public:
    // The values are stored.
    enum class eRateMeStatus
    {
        NOT_ASKED = -1,
        RATED,
        DENIED
    };

    static constexpr std::string_view m_RateMeVersionKey = "RateMeP4Version";
    static constexpr std::string_view m_RateMeStatusKey = "RateMeStatus";
    static constexpr std::string_view m_RateMeLastAskedKey = "RateMeLastAsked";
    static constexpr std::string_view m_RateMeUpgradeCheckVersion = "RateMeUpgradeCheck";

    static inline Ref<cRateMeManager> m_Instance;
    static Ref<cRateMeManager> GetInstance() { return m_Instance; }

    bool CanShowRateMePopup(); // true counts as having asked
    void PlayerResponse_DoRateMe();
    void PlayerResponse_DontRateMe() { UpdateStatus(eRateMeStatus::DENIED); }
    void OpenRateMeViaURL() const;
    void OpenRateMeViaGameCenter() const {}
    cRateMeRules* GetRateMeRules() const { return m_Instance ? m_RateMeRules.Get() : nullptr; }

    bool HasRatingBeenGiven() const { return m_Status == eRateMeStatus::RATED; }
    bool HasRatingBeenDenied() const { return m_Status == eRateMeStatus::DENIED; }
    bool IsWaitingToBeAsked() const { return m_Status == eRateMeStatus::NOT_ASKED; }
    bool IsAppUpdate() const { return m_IsAppUpdate; }
    int GetTimeLastAsked() const { return m_RateMeLastAsked; }
    int GetTimeSinceLastAsked() const;

    void UpdateTimeAsked();
    void UpdateVersionAsked();
    void UpdateStatus(eRateMeStatus status);

private:
    void Awake() override;
    void Start() override;

    void SetupRateMeManager();
    void StartAfreshForBuild(int build);
    bool PassesRules();

    Ref<cRateMeRules> m_RateMeRules;
    int m_RateMeVersion = 0; // the build at the last ask
    eRateMeStatus m_Status = eRateMeStatus::NOT_ASKED;
    int m_RateMeLastAsked = 0; // Unix seconds; 0 is never
    bool m_IsAppUpdate = false;
};

// Lets scene buttons answer the prompt by name.
class cRateMeButtonResponder : public Component
{
public:
    cRateMeButtonResponder();

    void DoRateMe();
    void DontRateMe();
};
} // namespace Varnow

using Varnow::cRateMeButtonResponder;
using Varnow::cRateMeManager;
