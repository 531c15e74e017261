#include "engine/storage/Unsaved.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <vector>

namespace
{
// Seconds of play between tries while the disk keeps refusing: the first wait doubles after each try, up to the last.
constexpr double FirstWait = 1;
constexpr double LongestWait = 64;

std::map<std::string, std::function<bool()>, std::less<>> g_Writes;
double g_Wait = FirstWait;
double g_NextTry = 0;
double g_LastTry = 0;
std::atomic<bool> g_Landed = false; // since the last try
} // namespace

void Unsaved::Remember(std::string name, std::function<bool()> writeAgain)
{
    if (g_Writes.empty())
    {
        g_Wait = FirstWait;
        g_LastTry = Time::SinceStart();
        g_NextTry = g_LastTry + g_Wait;
    }
    g_Writes.insert_or_assign(std::move(name), std::move(writeAgain));
}

void Unsaved::Forget(std::string_view name)
{
    if (const auto entry = g_Writes.find(name); entry != g_Writes.end())
        g_Writes.erase(entry);
}

bool Unsaved::Any()
{
    return !g_Writes.empty();
}

void Unsaved::WriteAgain()
{
    g_Landed = false;
    std::vector<std::string> names;
    for (const auto& entry : g_Writes)
        names.push_back(entry.first);
    for (const std::string& name : names) // a write may remember or forget others
        if (const auto entry = g_Writes.find(name); entry != g_Writes.end())
            Guard(name, [&, writeAgain = entry->second] {
                if (writeAgain())
                    Forget(name);
            });
    g_LastTry = Time::SinceStart();
    g_Wait = std::min(g_Wait * 2, LongestWait);
    g_NextTry = g_LastTry + g_Wait;
}

void Unsaved::WriteAgainWhenDue()
{
    if (g_Writes.empty())
        return;
    const double now = Time::SinceStart();
    if (now >= g_NextTry || (g_Landed && now >= g_LastTry + FirstWait)) // a write that lands every frame waits too
        WriteAgain();
}

void Unsaved::NoteWriteLanded()
{
    g_Landed = true;
}

void Unsaved::Clear()
{
    g_Writes.clear();
    g_Landed = false;
}
