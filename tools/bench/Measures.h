#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class Playtest;

std::int64_t AllocationCount(); // calls of operator new on this thread so far
double WallMilliseconds();      // since the process was started
double ProcessorMilliseconds(); // of all threads together
double ResidentMiB();
double PeakResidentMiB();

struct Samples : std::vector<double>
{
    double Percentile(std::size_t percent) const; // below 100
    double Median() const { return Percentile(50); }
    double Mean() const;
    double Worst() const;
};

// From now on, each frame's wall time, without the wait for the network and the worker that only a replay has. A frame
// that builds a scene is start-up's: `afterStartUp`, when it is given, also gets every other, the loading screen's too.
void TimeFrames(Playtest& game, Samples& frames, Samples* afterStartUp = nullptr);

// How far the resident memory peaks above where it stood while `work` runs, in a child process whose peak starts
// there, so that what ran before does not count. A child costs a floor of its own, as it touches the pages of code and
// stack that it runs on; that floor, measured with no work, is left out.
double PeakGrowthMiB(const std::function<void()>& work);
