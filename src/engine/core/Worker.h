#pragma once

#include <functional>

// One thread beside the main one for work that would cost a frame: decoding a picture, parsing a downloaded set,
// hashing and writing a download. Jobs run one at a time, in the order in which they were given, and reach the game
// again only through MainThread::Post. A replay waits for them between frames, as for any MainThread::PendingWork, so
// their results arrive in the same frame every time; the real game never waits.
namespace Worker
{
void Run(std::function<void()> job); // from the main thread; an exception that leaves the job is logged
} // namespace Worker
