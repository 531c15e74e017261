#include "platform/analytics/LocalUsageAnalytics.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsFile.h"

#include <nlohmann/json.hpp>

namespace
{
constexpr std::string_view Service = "usage-analytics";
}

LocalUsageAnalytics::~LocalUsageAnalytics()
{
    if (!m_Marker.empty())
        Files::Remove(m_Marker);
}

void LocalUsageAnalytics::Start(std::string_view /*apiKey*/, bool crashReporting, LogLevel logLevel)
{
    if (crashReporting)
    {
        m_Marker = Paths::Data() / "session.open";
        if (const std::optional<std::string> build = Files::Read(m_Marker))
            AnalyticsFile::Append(Service, "crash", {{"build", *build}});
        std::ignore = Files::Replace(m_Marker, Application::Version());
    }
    AnalyticsFile::Append(Service, "session", {{"build", Application::Version()}});
    if (logLevel == LogLevel::Verbose)
        Log::Info("Usage analytics: session started");
}
