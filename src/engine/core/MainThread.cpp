/*
 * Queues tasks from other threads for the main one and counts the work still under way elsewhere.
 * One mutex guards both the queue and the count, which PendingWork objects raise and lower by
 * their lifetime.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Guard.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
std::mutex g_Mutex;
std::condition_variable g_AllDone;
std::vector<std::function<void()>> g_Posted;
int g_Pending;

// Swaps the queue for an empty one, so that the tasks run and die outside the lock. A task may
// therefore post again, which waits for the next call, or release a PendingWork, without deadlock.
std::vector<std::function<void()>> TakePosted()
{
    const std::scoped_lock lock(g_Mutex);
    return std::exchange(g_Posted, {});
}
} // namespace

void MainThread::Post(std::function<void()> task)
{
    const std::scoped_lock lock(g_Mutex);
    g_Posted.push_back(std::move(task));
}

MainThread::PendingWork::PendingWork()
{
    const std::scoped_lock lock(g_Mutex);
    ++g_Pending;
}

MainThread::PendingWork::~PendingWork()
{
    const std::scoped_lock lock(g_Mutex);
    if (--g_Pending == 0)
        g_AllDone.notify_all();
}

void MainThread::WaitForPendingWork()
{
    std::unique_lock lock(g_Mutex);
    g_AllDone.wait(lock, [] { return g_Pending == 0; });
}

void MainThread::RunPosted()
{
    for (const auto& task : TakePosted())
        Guard("Posted task", task);
}

void MainThread::DropPosted()
{
    TakePosted();
}
