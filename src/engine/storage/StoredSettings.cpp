#include "engine/storage/StoredSettings.h"

#include "engine/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Worker.h"
#include "engine/storage/Files.h"
#include "engine/storage/Unsaved.h"
#include "engine/storage/WritesInTurn.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <variant>

namespace
{
using Value = std::variant<std::int32_t, std::string>;

std::map<std::string, Value, std::less<>> g_Values;
bool g_Changed; // since the last write was made
WritesInTurn g_Writes;
std::atomic<bool> g_Refused; // by the last write that ran

// The text of the values as a write was made, and where it goes.
struct Snapshot
{
    Path file;
    std::string text;
};

Path File()
{
    return Paths::Data() / "stored_settings.json";
}

void NoteChange()
{
    g_Changed = true;
}

std::shared_ptr<const Snapshot> Take()
{
    Json stored = Json::object();
    for (const auto& entry : g_Values)
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    g_Changed = false;
    return std::make_shared<const Snapshot>(Snapshot{File(), WriteJson(stored)});
}

bool WriteAgain();

bool WriteInTurn(WritesInTurn::Turn turn, const Snapshot& snapshot)
{
    return g_Writes.Run(turn, [&] {
        const bool landed = Files::Replace(snapshot.file, snapshot.text);
        g_Refused = !landed;
        return Unsaved::Note(snapshot.file.string(), landed, WriteAgain);
    });
}

void WriteLater()
{
    Worker::Run([turn = g_Writes.Make(), snapshot = Take()] { WriteInTurn(turn, *snapshot); });
}

// What the disk refused, when Unsaved asks: now at a pause or a quit, and on its back-off on the worker, so that no
// frame waits for the disk. The write on the worker forgets what was owed once it lands.
bool WriteAgain()
{
    if (Application::IsPaused())
        return StoredSettings::Save();
    WriteLater();
    return false;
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

// After the worker's write under way, if any: the one left for it is then left out, as this one is newer.
bool StoredSettings::Save()
{
    if (!g_Changed && g_Writes.AllRan() && !g_Refused)
        return true;
    const WritesInTurn::Turn turn = g_Writes.Make();
    return WriteInTurn(turn, *Take());
}

void StoredSettings::SaveNewChanges()
{
    if (g_Changed)
        WriteLater();
}

void StoredSettings::Load()
{
    g_Values.clear();
    g_Changed = false;
    g_Refused = false;
    const std::optional<std::string> bytes = Files::ReadKept(File());
    if (!bytes)
        return;
    const std::optional<Json> stored = ParseJson(*bytes);
    if (stored && stored->is_object())
        return TakeValues(*stored);
    Log::Error("The stored settings are damaged; {} is moved aside", File().string());
    Files::MoveAside(File());
}
