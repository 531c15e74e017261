#pragma once

#include "engine/storage/Tables.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

using Path = std::filesystem::path;

// Whole files as strings of bytes. Nothing here throws but ReadKept.
namespace Files
{
bool Exists(const Path& file);
std::optional<std::string> Read(const Path& file);             // none when it is missing or cannot be read
std::optional<std::string> Read(const Path& file, int& error); // and then `error` says why: ENOENT when it is missing
// Its last `limit` bytes, or all of it when it is shorter, for a log that may have grown to any size; else as Read.
std::optional<std::string> ReadTail(const Path& file, std::size_t limit, int& error);

// For a file that holds what the player earned or chose: none when it is missing. One that is there and cannot be read
// is not damage, so it throws UnreadableFile, and from then on until the next engine starts nothing is written,
// removed or moved aside, so that the game stops with the player's files as they were.
std::optional<std::string> ReadKept(const Path& file);

// Replaces the file whole or not at all (temporary file, fsync, rename, fsync of the folder), making its folder first.
// A file's first failure is logged, and so is its first write that lands after one.
[[nodiscard]] bool Replace(const Path& file, std::string_view bytes);
// Where Replace writes a file's new bytes before it renames them over the file, so that a kill between the two leaves
// them there: the file itself is whole, old or new.
Path TemporaryFor(const Path& file);
// Removes what writes that a kill cut short left of the files in `folder` whose names begin with `prefix`: their
// temporary files, and nothing else. Call it only while none of those files can be being replaced, as at launch,
// before their owner writes the first of them.
void RemoveTemporaries(const Path& folder, std::string_view prefix);

// Whether a cache may put `bytes` more into the folder's disk and still leave RoomForSaves free there, so that what it
// downloads never takes the room that the player's saves need. False when the disk cannot say.
bool HasRoomFor(const Path& folder, std::uintmax_t bytes);
inline constexpr std::uintmax_t RoomForSaves = 64 << 20; // bytes: saves, settings and their temporary copies

bool Remove(const Path& file);    // true when it is gone afterwards
bool MoveAside(const Path& file); // keeps a damaged file as <name>.damaged, .damaged-2 and so on

// The steps of Replace, Read and Remove, for tests that make one of them fail: while `fails` answers true, that step
// fails with `error`, as a full or broken disk would. An empty one ends it.
enum class Step
{
    Open,
    Write,
    Sync,
    Rename,
    SyncFolder,
    Read,
    Remove
};
void InjectFault(std::function<bool(Step, const Path& file)> fails, int error = EIO);
// For tests that need a disk of a known size: while it is set, HasRoomFor takes what `available` answers for the folder
// that it asks about, in bytes, for what that disk has free; none is a disk that cannot say. An empty one ends it.
void FakeAvailableSpace(std::function<std::optional<std::uintmax_t>(const Path& folder)> available);

bool IsHalted(); // since an UnreadableFile: a writer of its own writes nothing either
// For the engine, after each frame: throws the UnreadableFile that halted the layer again, in case a catch took it for
// an ordinary error and carried on.
void ThrowIfHalted();
void Resume(); // for the engine, when it starts: writes are allowed again after an UnreadableFile
} // namespace Files

// A file of the player's that is there and cannot be read. Its message names the file, gives the system's reason and
// says that nothing was changed.
struct UnreadableFile : FatalError
{
    UnreadableFile(const Path& file, int error);
};

namespace Paths
{
const Path& Data();                   // the player's persistent folder
Path Resource(std::string_view name); // a read-only file that ships with the game, such as "audio/pickup.wav"
Path Program();                       // the folder of the running program

void SetData(Path folder); // for the engine
} // namespace Paths
