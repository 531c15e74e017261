#pragma once

#include "engine/storage/Files.h"
#include "platform/analytics/UsageAnalytics.h"

// Writes each session to the analytics file. A marker file lives as long as the session, so one that is still there at
// the next start tells of a crash.
class LocalUsageAnalytics : public UsageAnalytics
{
public:
    ~LocalUsageAnalytics() override;

    void Start(std::string_view apiKey, bool crashReporting, LogLevel logLevel) override;

private:
    void BeginSession(bool crashReporting);

    Path m_Marker; // empty while crashes are not watched for
};
