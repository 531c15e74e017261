#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

std::uint32_t ShuffleBagSeed(); // from the local date and time, to the second

// Hands out everything that it holds, in random order, before anything comes again. Copies act as weights.
template <class T>
class cShuffleBag
{
public:
    // Starts a new cycle over all elements, also those already drawn.
    void Add(const T& value, int count = 1)
    {
        if (count > 0)
            m_Elements.insert(m_Elements.end(), static_cast<std::size_t>(count), value);
        Refill();
    }

    // An empty bag gives T's default value.
    T GetNext()
    {
        if (m_Elements.empty())
            return T{};
        if (m_Cursor <= 0)
        {
            m_bFinished = true;
            Refill();
            return m_Elements.front();
        }
        // The standard distributions differ between libraries; this draw is the same on every platform.
        const auto pick = std::uint64_t{m_Random()} * (m_Cursor + 1) >> 32;
        std::swap(m_Elements[pick], m_Elements[m_Cursor]);
        return m_Elements[m_Cursor--];
    }

    void Clear()
    {
        m_Elements.clear();
        m_Cursor = 0;
        m_bFinished = false;
    }

    bool HasFinished() const { return m_bFinished; } // at least one whole cycle was drawn
    int GetNumberOfElements() const { return static_cast<int>(m_Elements.size()); }

private:
    void Refill() { m_Cursor = GetNumberOfElements() - 1; }

    std::vector<T> m_Elements;
    int m_Cursor = 0; // the last element not yet drawn in this cycle
    std::mt19937 m_Random{ShuffleBagSeed()};
    bool m_bFinished = false;
};
