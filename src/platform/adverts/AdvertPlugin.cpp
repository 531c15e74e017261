/*
 * Finds plugin functions by name and keeps the pointers, so that Call and Send need only a map
 * search once an entry is known.
 */
#include "platform/adverts/AdvertPlugin.h"

#include "engine/core/Log.h"

AdvertPlugin::Entry* AdvertPlugin::Find(const char* entry)
{
    const auto known = m_Entries.find(entry);
    // An entry that was missing is searched for again at each request, but without another
    // warning.
    if (known != m_Entries.end())
        return known->second ? known->second : known->second = m_Library.Find<Entry>(entry);

    // Logged once only: some entries are asked for every frame.
    Entry* found = m_Library.Find<Entry>(entry);
    if (!found)
        Log::Warning("AdFramework - entry point {} not found{}", entry,
                     m_Library.IsLoaded() ? "" : ": " + m_Library.Error());
    return m_Entries[entry] = found;
}
