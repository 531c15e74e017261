#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small values that outlive the process. The changes of a frame are written on the worker, from a copy taken at the
// frame's end, in the order in which they were made; a pause or a quit writes what is owed before it returns.
namespace StoredSettings
{
bool HasKey(std::string_view key);
std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0); // `fallback` also for a value of another kind
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, std::int32_t value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();
// Now, on this thread, if anything is not yet on the disk; false while a change has not reached it, which is then tried
// again. It may wait for a write on the worker to end.
bool Save();

void Load();           // for the engine; a damaged file is moved aside
void SaveNewChanges(); // for the engine, at the end of a frame: on the worker
} // namespace StoredSettings
