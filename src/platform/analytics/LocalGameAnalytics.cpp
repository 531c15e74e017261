/*
 * Turns the game's events into JSON records and makes its own reports on frame rate and errors.
 * Each event goes through Record, which drops it until Initialise has run and otherwise appends it
 * to the analytics file. Initialise also subscribes CountFrame, which adds up frames until a
 * period is full, reports on it and starts the next. Remote values are not kept here but asked of
 * the remote-configuration service.
 */
#include "platform/analytics/LocalGameAnalytics.h"

#include "engine/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace
{
constexpr float ReportPeriod = 120;     // seconds
constexpr float CriticalFrameRate = 20; // frames a second
} // namespace

void LocalGameAnalytics::Initialise()
{
    // A second call must not subscribe or open a session again. The flag is set before the first
    // Record, which drops everything without it.
    if (std::exchange(m_Initialised, true))
        return;
    Record("session", {{"build", Application::Version()}});
    StartPeriod();
    Application::OnFrameStart.Subscribe(this, &LocalGameAnalytics::CountFrame);
}

// Locally there is one file of remote values, which the remote-configuration service reads.
bool LocalGameAnalytics::IsRemoteConfigReady() const
{
    const RemoteConfig* values = RemoteConfig::m_Instance;
    return m_Initialised && values && values->LastFetch().status == RemoteConfig::FetchStatus::Success;
}

std::string LocalGameAnalytics::GetRemoteValue(std::string_view key, std::string fallback) const
{
    // Being ready implies that the instance is there, so it needs no check of its own.
    return IsRemoteConfigReady() ? RemoteConfig::m_Instance->Value(key).value_or(fallback) : fallback;
}

void LocalGameAnalytics::SetErrorReports(bool enabled)
{
    m_ReportsErrors = enabled;
    // Starts afresh, so that the next report does not count errors from before the switch.
    StartPeriod();
}

void LocalGameAnalytics::SetFrameRateReports(bool average, bool critical)
{
    m_ReportsAverageRate = average;
    m_ReportsCriticalRate = critical;
    StartPeriod();
}

void LocalGameAnalytics::DesignEvent(std::string_view name, std::optional<float> value, const Fields& fields)
{
    Json details{{"name", name}};
    if (value)
        details["value"] = *value;
    Record("design", std::move(details), fields);
}

void LocalGameAnalytics::BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                       std::string_view itemId, std::string_view cartType, const Fields& fields)
{
    Record("business",
           {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}, {"cart", cartType}},
           fields);
}

void LocalGameAnalytics::ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progression,
                                          std::optional<int> score, const Fields& fields)
{
    Json details{{"status", EnumName(status)}, {"progression", progression}};
    if (score)
        details["score"] = *score;
    Record("progression", std::move(details), fields);
}

void LocalGameAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                       std::string_view itemType, std::string_view itemId, const Fields& fields)
{
    Record("resource",
           {{"flow", EnumName(flow)},
            {"currency", currency},
            {"amount", amount},
            {"itemType", itemType},
            {"itemId", itemId}},
           fields);
}

void LocalGameAnalytics::Record(std::string_view kind, Json details, const Fields& fields) const
{
    if (!m_Initialised)
        return;
    details["dimension01"] = m_Dimension01;
    // Nested, so that the game's own names cannot replace the record's keys.
    if (!fields.empty())
        details["fields"] = fields;
    AnalyticsFile::Append("game-analytics", kind, details);
}

void LocalGameAnalytics::CountFrame()
{
    ++m_PeriodFrames;
    m_PeriodSeconds += Time::DeltaTime();
    if (m_PeriodSeconds < ReportPeriod)
        return;

    // 1800 frames in 120 s give 15 a second, which is critical; 3600 give 30, which is not. The
    // period is full here, so the divisor is not 0.
    const float rate = float(m_PeriodFrames) / m_PeriodSeconds;
    if (m_ReportsAverageRate)
        DesignEvent("FrameRate:Average", rate, {});
    if (m_ReportsCriticalRate && rate < CriticalFrameRate)
        DesignEvent("FrameRate:Critical", rate, {});
    // With 5 errors at the start of the period and 7 now, it reports 2.
    if (const int errors = Log::ErrorCount() - m_ErrorsBeforePeriod; m_ReportsErrors && errors > 0)
        Record("errors", {{"count", errors}});
    // Comes last, as it clears the sums that the reports use.
    StartPeriod();
}

void LocalGameAnalytics::StartPeriod()
{
    m_PeriodSeconds = 0;
    m_PeriodFrames = 0;
    m_ErrorsBeforePeriod = Log::ErrorCount();
}
