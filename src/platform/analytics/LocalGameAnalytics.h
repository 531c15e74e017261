/*
 * Keeps what the local event service needs between calls: whether it has started, which reports
 * are on, and the sums of the running report period.
 */
#pragma once

#include "engine/core/Json.h"
#include "platform/analytics/GameAnalytics.h"

// Writes the game's events, and a report on errors and frame rate every two minutes, to the analytics file.
class LocalGameAnalytics : public GameAnalytics
{
public:
    void Initialise() override;
    // Goes into the records written from now on; earlier ones keep the old value.
    void SetCustomDimension01(std::string_view value) override { m_Dimension01 = value; }
    void SetErrorReports(bool enabled) override;
    void SetFrameRateReports(bool average, bool critical) override;
    bool IsRemoteConfigReady() const override;
    std::string GetRemoteValue(std::string_view key, std::string fallback) const override;

    void DesignEvent(std::string_view name, std::optional<float> value, const Fields& fields) override;
    void BusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                       std::string_view cartType, const Fields& fields) override;
    void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression,
                          std::optional<int> score, const Fields& fields) override;
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId, const Fields& fields) override;

private:
    // Takes the details by value, since it adds the dimension and the fields to them.
    void Record(std::string_view kind, Json details, const Fields& fields = {}) const;
    // Runs at the start of each frame once initialised.
    void CountFrame();
    void StartPeriod();

    bool m_Initialised = false;
    std::string m_Dimension01;
    bool m_ReportsErrors = false;
    bool m_ReportsAverageRate = false;
    bool m_ReportsCriticalRate = false;

    float m_PeriodSeconds = 0;
    int m_PeriodFrames = 0;
    // The log's error count when the period began; the present count less this one gives the
    // period's errors.
    int m_ErrorsBeforePeriod = 0;
};
