#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

using Path = std::filesystem::path;

// Whole files as strings of bytes. Nothing here throws.
namespace Files
{
bool Exists(const Path& file);
std::optional<std::string> Read(const Path& file); // none when it is missing or cannot be read

// Replaces the file whole or not at all (temporary file, fsync, rename, fsync of the folder), making its folder first.
// A file's first failure is logged, and so is its first write that lands after one.
[[nodiscard]] bool Replace(const Path& file, std::string_view bytes);

bool Remove(const Path& file);    // true when it is gone afterwards
bool MoveAside(const Path& file); // keeps a damaged file as <name>.damaged, .damaged-2 and so on

// The steps of Replace, for tests that make one of them fail: while `fails` answers true, that step fails as a full or
// broken disk would. An empty one ends it.
enum class Step
{
    Open,
    Write,
    Sync,
    Rename,
    SyncFolder
};
void InjectFault(std::function<bool(Step, const Path& file)> fails);
} // namespace Files

namespace Paths
{
const Path& Data();                   // the player's persistent folder
Path Resource(std::string_view name); // a read-only file that ships with the game, such as "audio/pickup.wav"
Path Program();                       // the folder of the running program

void SetData(Path folder); // for the engine
} // namespace Paths
