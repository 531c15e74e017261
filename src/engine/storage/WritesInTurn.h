#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

// The writes of one file, made on its owner's thread and run on the worker or on the owner's. Whichever thread runs
// them, they land in the order in which they were made: a write waits for one that is running, and one that a later
// write overtook before it began is left out, since that one holds newer contents.
class WritesInTurn
{
public:
    using Turn = std::uint64_t;

    Turn Make() { return ++m_Made; }                // on the owner's thread
    bool AllRan() const { return m_Ran == m_Made; } // on the owner's thread; whether or not they landed

    // Answers what `write` answers, or true for a write that was left out.
    template <class Write>
    bool Run(Turn turn, const Write& write)
    {
        const std::scoped_lock lock(m_Running);
        if (turn < m_Begun)
            return true;
        m_Begun = turn;
        const bool landed = write();
        m_Ran = turn;
        return landed;
    }

private:
    std::mutex m_Running;        // held while one writes
    Turn m_Made = 0;             // on the owner's thread alone
    Turn m_Begun = 0;            // under m_Running
    std::atomic<Turn> m_Ran = 0; // the last one made of those that have run
};
