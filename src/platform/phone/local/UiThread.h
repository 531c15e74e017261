#pragma once

#include "engine/core/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <queue>
#include <thread>

// The phone's user-interface thread. It runs its tasks in order, and all that are left before it stops.
class UiThread
{
public:
    void Post(std::function<void()> task); // from any thread
    void Stop();
    static bool IsCurrent() { return m_IsCurrent; }

private:
    struct Task
    {
        MainThread::PendingWork pending;
        std::function<void()> run;
    };

    void Run(std::stop_token stop);

    static inline thread_local bool m_IsCurrent = false;

    std::mutex m_Lock;
    std::condition_variable_any m_Wake;
    std::queue<Task> m_Tasks;
    std::jthread m_Thread{std::bind_front(&UiThread::Run, this)};
};
