#pragma once

#include <cstdint>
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

// From now on, each frame's wall time, without the wait for the network and the worker that only a replay has.
void TimeFrames(Playtest& game, Samples& frames);
