/*
 * Runs posted tasks one at a time on a thread of its own, holding the queue's lock only between
 * tasks.
 */
#include "platform/phone/local/UiThread.h"

#include "engine/core/Log.h"

void UiThread::Post(std::function<void()> task)
{
    const std::scoped_lock lock(m_Lock);
    m_Tasks.push({.run = std::move(task)});
    m_Wake.notify_one();
}

void UiThread::Stop()
{
    m_Thread.request_stop();
    m_Thread.join();
}

void UiThread::Run(std::stop_token stop)
{
    m_IsCurrent = true;
    std::unique_lock lock(m_Lock);
    // The wait answers whether a task is there, even after a stop request, so the loop ends only
    // once the queue is empty.
    while (m_Wake.wait(lock, stop, [this] { return !m_Tasks.empty(); }))
    {
        const Task task = std::move(m_Tasks.front());
        m_Tasks.pop();
        // Unlocked, so that the task itself can call Post without a deadlock.
        lock.unlock();
        try
        {
            task.run();
        }
        catch (const std::exception& error)
        {
            Log::Error("On the phone's interface thread: {}", error.what());
        }
        lock.lock();
    }
}
