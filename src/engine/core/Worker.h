#pragma once

#include <chrono>
#include <functional>

// One thread beside the main one for work that would cost a frame: decoding a picture, parsing a downloaded set,
// hashing and writing a download. Jobs run one at a time, in the order in which they were given, and reach the game
// again only through MainThread::Post. A replay waits for them between frames, as for any MainThread::PendingWork, so
// their results arrive in the same frame every time; the real game never waits.
namespace Worker
{
void Run(std::function<void()> job); // from the main thread; an exception that leaves the job is logged

// On the worker, whether the game is ending: a long job asks between its steps and gives up, so that a quit waits for
// no more than a step. Elsewhere false.
bool IsStopping();

// From main, as the process ends without its statics' destructors: drops the jobs not begun, as they would, asks the
// one running to give up and waits for it at most `wait`, so that an open that it holds ends in the record of opens and
// a file that it writes is written or given up. Answers whether the worker is idle.
bool Stop(std::chrono::milliseconds wait);
} // namespace Worker
