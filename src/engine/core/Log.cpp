/*
 * Hands each line to the installed sink or, when there is none, to standard error, and counts the
 * error lines. One mutex covers the sink and the writing, so lines from several threads come out
 * whole.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace
{
std::mutex g_Mutex;
Log::Sink g_Sink;
std::atomic<int> g_ErrorCount;
} // namespace

void Log::Write(Level level, std::string_view line)
{
    if (level == Level::Error)
        ++g_ErrorCount;
    const std::scoped_lock lock(g_Mutex);
    // The sink runs with the lock held, so it must neither log nor call SetSink itself.
    if (g_Sink)
        return g_Sink(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.empty() ? "" : line.data());
}

int Log::ErrorCount()
{
    return g_ErrorCount;
}

Log::Sink Log::SetSink(Sink sink)
{
    const std::scoped_lock lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}
