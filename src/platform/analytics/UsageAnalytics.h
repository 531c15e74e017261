#pragma once

#include "engine/core/Ref.h"

#include <string_view>

// The usage-analytics service, which counts sessions and reports crashes once it has been started.
class UsageAnalytics : public Trackable
{
public:
    enum class LogLevel
    {
        Off,
        Verbose
    };

    static inline Ref<UsageAnalytics> m_Instance; // the one that was made last

    UsageAnalytics() { m_Instance = this; }

    virtual void Start(std::string_view apiKey, bool crashReporting, LogLevel logLevel) = 0;
};
