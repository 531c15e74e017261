#include "engine/storage/Unsaved.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace
{
// Seconds of play between tries while the disk keeps refusing: the first wait doubles after each try, up to the last.
constexpr double FirstWait = 1;
constexpr double LongestWait = 64;

std::mutex g_Lock; // owners on other threads remember and forget too
std::map<std::string, std::function<bool()>, std::less<>> g_Writes;
double g_Wait = FirstWait;
double g_NextTry = 0;
double g_LastTry = 0;
bool g_FirstRefusal = false;          // since the last try: the back-off starts again, from the engine's clock
std::atomic<bool> g_Landed = false;   // since the last try
thread_local bool t_Retrying = false; // what a try writes itself is no sign that the disk has come back

bool IsRemembered(std::string_view name)
{
    const std::scoped_lock lock(g_Lock);
    return g_Writes.contains(name);
}
} // namespace

void Unsaved::Remember(std::string name, std::function<bool()> writeAgain)
{
    const std::scoped_lock lock(g_Lock);
    if (g_Writes.empty())
    {
        g_Wait = FirstWait;
        g_FirstRefusal = true;
    }
    g_Writes.insert_or_assign(std::move(name), std::move(writeAgain));
}

void Unsaved::Forget(std::string_view name)
{
    const std::scoped_lock lock(g_Lock);
    if (const auto entry = g_Writes.find(name); entry != g_Writes.end())
        g_Writes.erase(entry);
}

bool Unsaved::Note(std::string_view name, bool landed, std::function<bool()> writeAgain)
{
    if (landed)
        Forget(name);
    else
        Remember(std::string(name), std::move(writeAgain));
    return landed;
}

bool Unsaved::Any()
{
    const std::scoped_lock lock(g_Lock);
    return !g_Writes.empty();
}

void Unsaved::WriteAgain()
{
    g_Landed = false;
    std::unique_lock lock(g_Lock);
    const auto writes = g_Writes; // each may remember or forget others, and takes the lock for it
    lock.unlock();
    const struct Retrying
    {
        bool was = std::exchange(t_Retrying, true);
        ~Retrying() { t_Retrying = was; }
    } retrying;
    for (const auto& [name, writeAgain] : writes)
        Guard(name, [&] {
            if (IsRemembered(name) && writeAgain())
                Forget(name);
        });
    lock.lock();
    g_LastTry = Time::SinceStart();
    g_Wait = std::min(g_Wait * 2, LongestWait);
    g_NextTry = g_LastTry + g_Wait;
}

void Unsaved::WriteAgainWhenDue()
{
    std::unique_lock lock(g_Lock);
    const double now = Time::SinceStart();
    if (std::exchange(g_FirstRefusal, false))
    {
        g_LastTry = now;
        g_NextTry = now + g_Wait;
    }
    const bool due = now >= g_NextTry || (g_Landed && now >= g_LastTry + FirstWait); // nor every frame if one lands so
    if (g_Writes.empty() || !due)
        return;
    lock.unlock();
    WriteAgain();
}

void Unsaved::NoteWriteLanded()
{
    if (!t_Retrying)
        g_Landed = true;
}

void Unsaved::Clear()
{
    const std::scoped_lock lock(g_Lock);
    g_Writes.clear();
    g_Wait = FirstWait;
    g_NextTry = g_LastTry = 0;
    g_FirstRefusal = g_Landed = false;
}
