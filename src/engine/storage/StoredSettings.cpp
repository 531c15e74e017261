#include "engine/storage/StoredSettings.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"
#include "engine/storage/Unsaved.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

namespace
{
using Value = std::variant<std::int32_t, std::string>;

std::map<std::string, Value, std::less<>> g_Values;
bool g_Changed;    // since the file was last written
bool g_WriteTried; // since the last change: a full disk is not tried again every frame

Path File()
{
    return Paths::Data() / "stored_settings.json";
}

void NoteChange()
{
    g_Changed = true;
    g_WriteTried = false;
}

template <class T>
T Get(std::string_view key, T fallback)
{
    const auto entry = g_Values.find(key);
    const T* value = entry != g_Values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value)
{
    if (const auto entry = g_Values.find(key); entry != g_Values.end() && entry->second == value)
        return;
    g_Values.insert_or_assign(std::string(key), std::move(value));
    NoteChange();
}

void TakeValues(const Json& stored)
{
    for (const auto& [key, value] : stored.items())
        if (value.is_string())
            g_Values[key] = value.get<std::string>();
        else if (value.is_number_integer())
            g_Values[key] = Saturate(value.get<double>());
}
} // namespace

bool StoredSettings::HasKey(std::string_view key)
{
    return g_Values.contains(key);
}

std::int32_t StoredSettings::GetInt(std::string_view key, std::int32_t fallback)
{
    return Get(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback)
{
    return Get(key, std::string(fallback));
}

void StoredSettings::SetInt(std::string_view key, std::int32_t value)
{
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void StoredSettings::DeleteKey(std::string_view key)
{
    if (g_Values.erase(std::string(key)) > 0)
        NoteChange();
}

void StoredSettings::DeleteAll()
{
    g_Values.clear();
    NoteChange();
}

bool StoredSettings::Save()
{
    if (!g_Changed)
        return true;
    Json stored = Json::object();
    for (const auto& entry : g_Values)
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    g_Changed = !Unsaved::Note(File().string(), Files::Replace(File(), WriteJson(stored)), Save);
    g_WriteTried = true;
    return !g_Changed;
}

void StoredSettings::SaveNewChanges()
{
    if (!g_WriteTried)
        Save();
}

void StoredSettings::Load()
{
    g_Values.clear();
    g_Changed = false;
    const std::optional<std::string> bytes = Files::ReadKept(File());
    if (!bytes)
        return;
    const std::optional<Json> stored = ParseJson(*bytes);
    if (stored && stored->is_object())
        return TakeValues(*stored);
    Log::Error("The stored settings are damaged; {} is moved aside", File().string());
    Files::MoveAside(File());
}
