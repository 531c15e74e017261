#pragma once

#include <functional>

// The one door into the game from other threads, and the way to say "after this call has returned".
namespace MainThread
{
void Post(std::function<void()> task); // from any thread; runs in order at the start of the next frame

// Work on another thread whose result the main thread will see: posted, or left where a frame reads it (a decoded
// video picture). A replay waits for all of it between frames, so that the result arrives in the same frame every
// time; the real game never waits.
class PendingWork
{
public:
    PendingWork();
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork();
};

void WaitForPendingWork(); // for the engine
void RunPosted();          // for the engine
void DropPosted();         // for the engine
} // namespace MainThread
