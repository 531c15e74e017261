#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small values that outlive the process. Changes reach the disk at the end of their frame.
namespace StoredSettings
{
bool HasKey(std::string_view key);
std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0); // `fallback` also for a value of another kind
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, std::int32_t value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();
bool Save(); // now, if anything changed; false while a change has not reached the disk, which is then tried again

void Load();           // for the engine; a damaged file is moved aside
void SaveNewChanges(); // for the engine, at the end of a frame
} // namespace StoredSettings
