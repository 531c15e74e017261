#pragma once

#include "app/rateme/cRateMeRules.h"

// Asks a returning player with a few runs behind them, at a good moment; after a denial, once a day.
class cRateMeRules_ZarvyFootball : public cRateMeRules
{
public:
    static constexpr std::string_view m_TimeFirstPlayedKey = "RateMe_FirstPlayedTime";
    static constexpr std::string_view m_SessionsStartedKey = "RateMe_SessionsStarted";

    int m_TimeBetwenRequests = 86400; // seconds
    int m_DontShowBeforePlaySessions = 2;
    int m_MinimumNumberOfRuns = 5;
    bool m_PassedAdditionalConditions = false; // the good moment; the next test for a first request uses it up

    void SetHasPassedAdditionalConditions(bool status) { m_PassedAdditionalConditions = status; }

    void SetupRules() override;
    void OnVersionUpgraded() override;
    bool PassRulesForFirstRequest() override;
    bool PassRulesForNewVersionRequest() override { return PassRulesForFirstRequest(); }
    bool PassRulesForReRequest() override;
};
