#pragma once

// What the two prompt managers share in keeping their state.

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"

// The stored integer; `initial` is stored first when there is none.
inline int LoadOrCreateInt(std::string_view key, int initial)
{
    if (!StoredSettings::HasKey(key))
        StoredSettings::SetInt(key, initial);
    return StoredSettings::GetInt(key, initial);
}

// Moments are stored as whole Unix seconds in 32 bits.
inline int StorableNow()
{
    return Saturate(Clock::UnixSeconds());
}

inline int SecondsSince(int storedMoment)
{
    return Saturate(std::int64_t{StorableNow()} - storedMoment);
}
