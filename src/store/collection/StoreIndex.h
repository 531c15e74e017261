#pragma once

#include "engine/storage/Tables.h"

#include <algorithm>
#include <map>
#include <vector>

// Finds the entries of a collection (characters or courts) by store item id.
class StoreIndex
{
public:
    // Also locks every entry: the category then reports which of them are owned.
    template <class Entry>
    void Build(std::vector<Entry>& entries)
    {
        for (Entry& entry : entries)
        {
            entry.m_Unlocked = false;
            if (!m_Indices.emplace(entry.m_StoreID, static_cast<int>(m_Indices.size())).second)
                throw FatalError("The store item " + entry.m_StoreID + " is listed twice");
        }
    }

    int Find(std::string_view id) const // -1 when it is not there
    {
        const auto found = m_Indices.find(id);
        return found == m_Indices.end() ? -1 : found->second;
    }

private:
    std::map<std::string, int, std::less<>> m_Indices;
};

// Counted afresh after each event, because a grant that is still to be reported is also part of a new observer's
// replay.
template <class Entry>
int CountUnlocked(const std::vector<Entry>& entries)
{
    return static_cast<int>(std::ranges::count(entries, true, &Entry::m_Unlocked));
}
