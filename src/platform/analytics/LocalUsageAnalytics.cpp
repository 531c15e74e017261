#include "platform/analytics/LocalUsageAnalytics.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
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

// Started while the first scene wakes, before the game has read the player's files, it writes in the first frame: a
// launch that stops on a file that cannot be read leaves the data folder as it was.
void LocalUsageAnalytics::Start(std::string_view /*apiKey*/, bool crashReporting, LogLevel logLevel)
{
    if (Time::FrameCount() > 0)
        BeginSession(crashReporting);
    else
        MainThread::Post([self = Ref<LocalUsageAnalytics>(this), crashReporting] {
            if (self)
                self->BeginSession(crashReporting);
        });
    if (logLevel == LogLevel::Verbose)
        Log::Info("Usage analytics: session started");
}

void LocalUsageAnalytics::BeginSession(bool crashReporting)
{
    if (crashReporting)
    {
        m_Marker = Paths::Data() / "session.open";
        if (const std::optional<std::string> build = Files::Read(m_Marker))
            AnalyticsFile::Append(Service, "crash", {{"build", *build}});
        std::ignore = Files::Replace(m_Marker, Application::Version());
    }
    AnalyticsFile::Append(Service, "session", {{"build", Application::Version()}});
}
