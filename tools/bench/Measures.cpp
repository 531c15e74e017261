#include "Measures.h"

#include "engine/core/MainThread.h"
#include "playtest/Playtest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <numeric>
#include <string>

namespace
{
thread_local std::int64_t g_Allocations;

double Milliseconds(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double StatusMiB(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == field)
            status >> kibibytes;
    return kibibytes / 1024;
}

// Loading the libraries comes before any of our code. It keeps one thread busy, so its processor time is its length.
const double g_ProcessStart = Milliseconds(CLOCK_MONOTONIC) - Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
} // namespace

void* operator new(std::size_t size)
{
    ++g_Allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

// Not inlined, or g++ takes the call of free for a mismatch with new.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

std::int64_t AllocationCount()
{
    return g_Allocations;
}

double WallMilliseconds()
{
    return Milliseconds(CLOCK_MONOTONIC) - g_ProcessStart;
}

double ProcessorMilliseconds()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMiB()
{
    return StatusMiB("VmRSS:");
}

double PeakResidentMiB()
{
    return StatusMiB("VmHWM:");
}

double Samples::Percentile(std::size_t percent) const
{
    std::vector<double> sorted = *this;
    std::ranges::sort(sorted);
    return sorted.at(size() * percent / 100);
}

double Samples::Mean() const
{
    return std::accumulate(begin(), end(), 0.0) / double(size());
}

double Samples::Worst() const
{
    return std::ranges::max(*this);
}

void TimeFrames(Playtest& game, Samples& frames)
{
    game.m_AroundFrame = [&frames](const std::function<void()>& step) {
        MainThread::WaitForPendingWork();
        const double start = WallMilliseconds();
        step();
        frames.push_back(WallMilliseconds() - start);
    };
}
