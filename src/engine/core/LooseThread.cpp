#include "engine/core/LooseThread.h"

#include "engine/core/Log.h"
#include "engine/core/Worker.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace
{
// How long a going waits for its thread, and the process for those let go. The costliest step of an ordinary trailer
// on its thread, opening a two-minute 1920x1080 H.264 file and decoding its first picture, took 16 to 22 ms on a busy
// machine, and each picture after it 7 ms; five times that lets such a step end, and a quit still ends within a second.
constexpr std::chrono::milliseconds Moment(100);

struct Threads
{
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0; // threads whose body has not returned, let go or not
};

// Never destroyed: a thread let go may still end while the process runs its statics' destructors.
Threads& AllThreads()
{
    static Threads& threads = *new Threads;
    return threads;
}
} // namespace

LooseThread::LooseThread(std::function<void()> body) : m_HasEnded(std::make_shared<bool>(false))
{
    Threads& threads = AllThreads();
    {
        const std::scoped_lock lock(threads.mutex);
        ++threads.running;
    }
    const auto end = [hasEnded = m_HasEnded, &threads] {
        const std::scoped_lock lock(threads.mutex);
        *hasEnded = true;
        --threads.running;
        threads.ended.notify_all();
    };
    try
    {
        m_Thread = std::thread([body = std::move(body), end] {
            body();
            end();
        });
    }
    catch (...)
    {
        end();
        throw;
    }
}

LooseThread::~LooseThread()
{
    Threads& threads = AllThreads();
    std::unique_lock lock(threads.mutex);
    const bool hasEnded = threads.ended.wait_for(lock, Moment, [this] { return *m_HasEnded; });
    lock.unlock();
    if (hasEnded)
        m_Thread.join();
    else
    {
        Log::Warning("A thread inside a library call is let go");
        m_Thread.detach();
    }
}

int LooseThread::EndProcess(int status)
{
    Threads& threads = AllThreads();
    {
        std::unique_lock lock(threads.mutex);
        if (threads.ended.wait_for(lock, Moment, [&threads] { return threads.running == 0; }))
            return status;
    }
    Log::Warning("The game ends without waiting for the threads still inside a library call");
    if (!Worker::Stop(Moment))
        Log::Warning("The game ends while the worker's job still runs");
    std::fflush(nullptr); // standard output, which the C++ streams write through
    std::_Exit(status);
}
