#include "engine/core/Worker.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace
{
thread_local std::stop_token t_Stop; // the worker's own, on the worker

// Jobs not yet begun are dropped when the game ends; the one running is asked to give up (Worker::IsStopping).
class WorkerThread
{
public:
    static WorkerThread& Get()
    {
        static WorkerThread thread;
        return thread;
    }

    void Add(std::function<void()> job)
    {
        const std::scoped_lock lock(m_Mutex);
        m_Jobs.push_back({std::move(job), MainThread::PendingWork()});
        m_Added.notify_one();
    }

    bool Stop(std::chrono::milliseconds wait)
    {
        m_Thread.request_stop();
        std::unique_lock lock(m_Mutex);
        return m_Ended.wait_for(lock, wait, [this] { return !m_IsRunning; });
    }

private:
    struct Job
    {
        std::function<void()> run;
        MainThread::PendingWork pending;
    };

    WorkerThread() : m_Thread([this](std::stop_token stop) { Run(stop); }) {}

    void Run(std::stop_token stop)
    {
        t_Stop = stop;
        std::unique_lock lock(m_Mutex);
        // The wait answers true once a stop is asked while jobs remain, so the stop is looked at apart.
        while (m_Added.wait(lock, stop, [this] { return !m_Jobs.empty(); }) && !stop.stop_requested())
        {
            Job job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            m_IsRunning = true;
            lock.unlock();
            RunOne(job.run);
            job = {};
            lock.lock();
            m_IsRunning = false;
            m_Ended.notify_all();
        }
    }

    // A fatal error belongs to the main thread, which a job reaches only through what it posts, so here it is logged
    // too.
    static void RunOne(const std::function<void()>& job)
    {
        try
        {
            job();
        }
        catch (const std::exception& error)
        {
            Log::Error("Worker: {}", error.what());
        }
    }

    std::mutex m_Mutex; // guards m_Jobs and m_IsRunning
    std::condition_variable_any m_Added, m_Ended;
    std::deque<Job> m_Jobs;
    bool m_IsRunning = false; // a job has begun and not returned
    std::jthread m_Thread;    // last, so that it stops before the rest goes
};
} // namespace

void Worker::Run(std::function<void()> job)
{
    WorkerThread::Get().Add(std::move(job));
}

bool Worker::Stop(std::chrono::milliseconds wait)
{
    return WorkerThread::Get().Stop(wait);
}

bool Worker::IsStopping()
{
    return t_Stop.stop_requested();
}
