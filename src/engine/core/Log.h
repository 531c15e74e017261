#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The log, on standard error. Any thread may write to it.
namespace Log
{
enum class Level
{
    Info,
    Warning,
    Error
};

using Sink = std::function<void(Level, std::string_view line)>;

void Write(Level level, std::string_view line);
int ErrorCount();        // error lines since the process started
Sink SetSink(Sink sink); // sends lines there instead (empty: to standard error); answers the previous sink

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
} // namespace Log
