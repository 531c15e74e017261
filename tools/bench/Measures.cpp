/*
 * Takes the readings of time, allocations and memory that the benchmarks report. Times come from
 * clock_gettime, memory figures from /proc/self/status, and the allocation count from a replaced
 * operator new. TimeFrames hooks into a game so that each frame adds its length to the caller's
 * samples, while PeakGrowthMiB runs work in forked children and gets their figures back through a
 * pipe.
 */
#include "Measures.h"

#include "engine/core/MainThread.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <numeric>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// One count per thread, so operator new can raise it without a lock.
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
    // The number follows its label: `VmRSS: 2048 kB` gives 2 MiB. A label that is absent gives 0.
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
    // Nine samples have their median at index 9 * 50 / 100 = 4, the fifth smallest. An empty set
    // throws.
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

void TimeFrames(Playtest& game, Samples& frames, Samples* afterStartUp)
{
    // The hook holds on to both sample sets, so they must outlive the frames that the game runs.
    game.m_AroundFrame = [&frames, afterStartUp](const std::function<void()>& step) {
        MainThread::WaitForPendingWork();
        // Copied before the step, which may change the scene.
        const std::string scene = Scene::Current();
        const double start = WallMilliseconds();
        step();
        frames.push_back(WallMilliseconds() - start);
        if (afterStartUp && Scene::Current() == scene)
            afterStartUp->push_back(frames.back());
    };
}

namespace
{
double PeakGrowthInChildMiB(const std::function<void()>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0)
    {
        const double before = PeakResidentMiB();
        work();
        const double growth = PeakResidentMiB() - before;
        // _exit skips the exit handlers and static destructors that the child inherited.
        _exit(write(ends[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
    }
    // While the parent held this end open, read would wait forever for a child that died before
    // writing.
    close(ends[1]);
    double growth = -1;
    if (child < 0 || read(ends[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return growth;
}
} // namespace

double PeakGrowthMiB(const std::function<void()>& work)
{
    const double floor = PeakGrowthInChildMiB([] {});
    const double growth = PeakGrowthInChildMiB(work);
    // Growth of 0.5 over a floor of 0.75 counts as 0, which keeps -1 for a failed measurement.
    return floor < 0 || growth < 0 ? -1 : std::max(growth - floor, 0.0);
}
