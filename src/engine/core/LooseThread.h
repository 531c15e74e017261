#pragma once

#include <functional>
#include <memory>
#include <thread>

// A thread that may be inside a library call that nothing can cut short, such as the demuxer's on a hostile file. Its
// owner asks it to stop in its own way before it goes; the going then waits a moment for it and, if it has not ended,
// lets it go, so that a quit waits for no library. What it runs must own all that it touches.
class LooseThread
{
public:
    explicit LooseThread(std::function<void()> body);
    ~LooseThread();

    LooseThread(const LooseThread&) = delete;
    LooseThread& operator=(const LooseThread&) = delete;

    // From main, once the game has written what it owes: answers `status` when every thread let go ends within a
    // moment. Otherwise the process ends here with that status and its output flushed, without the destructors of the
    // statics and libraries that such a thread may still be inside.
    static int EndProcess(int status);

private:
    std::shared_ptr<bool> m_HasEnded; // under the threads' lock
    std::thread m_Thread;
};
