#include "engine/storage/Files.h"

#include "engine/core/Log.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Unsaved.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <mutex>
#include <set>

namespace
{
constexpr std::string_view TemporarySuffix = ".tmp"; // of what Replace writes before its rename

Path g_DataFolder;

std::mutex g_Lock; // other threads write files too: the local services, the caches of downloads
std::function<bool(Files::Step, const Path&)> g_Fault;
int g_FaultError = EIO;
std::function<std::optional<std::uintmax_t>(const Path&)> g_FakeSpace;
std::set<Path> g_Failing;   // whose last write failed
std::atomic<bool> g_Halted; // since a file of the player's could not be read: nothing is written
std::exception_ptr g_Halt;  // the first UnreadableFile

// True, as from a broken disk, when a test makes this step of `file` fail.
bool Fails(Files::Step step, const Path& file)
{
    const std::scoped_lock lock(g_Lock);
    if (!g_Fault || !g_Fault(step, file))
        return false;
    errno = g_FaultError;
    return true;
}

// Bytes free on the folder's disk; none when it cannot say.
std::optional<std::uintmax_t> AvailableSpace(const Path& folder)
{
    {
        const std::scoped_lock lock(g_Lock);
        if (g_FakeSpace)
            return g_FakeSpace(folder);
    }
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    return error ? std::nullopt : std::optional(space.available);
}

// A signal that interrupts the open, as on a network or user-space file system, says nothing of the file.
int OpenToRead(const Path& path)
{
    int file = -1;
    do
        file = Fails(Files::Step::Read, path) ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (file < 0 && errno == EINTR);
    return file;
}

// Answers 0 with the whole file in `bytes`, or the error that stopped it: ENOENT for a missing file. An open or a read
// that is interrupted, or a read that is short, is taken up again, and a file that grows while it is read is read to
// its end.
int ReadWhole(const Path& path, std::string& bytes)
{
    const Descriptor file(OpenToRead(path));
    struct stat status = {};
    if (!file || fstat(file.Get(), &status) != 0)
        return errno;

    bytes.assign(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), '\0');
    std::size_t done = 0;
    for (char more[4096];;)
    {
        const bool isFull = done == bytes.size();
        const ssize_t count =
            isFull ? read(file.Get(), more, sizeof more) : read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return errno;
        if (count > 0 && isFull)
            bytes.append(more, static_cast<std::size_t>(count));
        done += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    bytes.resize(done);
    return 0;
}

// Answers 0 with at most the file's last `limit` bytes in `bytes`, or the error that stopped it. A read that is
// interrupted or short is taken up again; what the file gains meanwhile is left, and a file that shrinks ends it.
int ReadEnd(const Path& path, std::size_t limit, std::string& bytes)
{
    const Descriptor file(OpenToRead(path));
    struct stat status = {};
    if (!file || fstat(file.Get(), &status) != 0)
        return errno;

    const auto size = static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0));
    const std::uintmax_t count = std::min<std::uintmax_t>(size, limit);
    const auto start = static_cast<off_t>(size - count);
    bytes.assign(static_cast<std::size_t>(count), '\0');
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t got =
            pread(file.Get(), bytes.data() + done, bytes.size() - done, start + static_cast<off_t>(done));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return errno;
        done += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    }
    bytes.resize(done);
    return 0;
}

bool WriteAll(const Descriptor& file, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

// Answer 0, or the error of the step that failed, taken before a descriptor's closing can change it.
int WriteToDisk(const Path& temporary, std::string_view bytes, const Path& file)
{
    using Files::Step;
    Descriptor out(Fails(Step::Open, file) ? -1
                                           : open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    const bool written = out && !Fails(Step::Write, file) && WriteAll(out, bytes) && !Fails(Step::Sync, file) &&
                         fsync(out.Get()) == 0 && out.Close();
    return written ? 0 : errno;
}

// Until the folder is synced, a power cut may forget the rename.
int SyncFolder(const Path& file)
{
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened && !Fails(Files::Step::SyncFolder, file) && fsync(opened.Get()) == 0)
        return 0;
    return opened && errno == EINVAL ? 0 : errno; // a file system that cannot sync a folder keeps its renames anyway
}

// Logs a file's first failure, and its first write that lands after one, so that a full disk is not a line a try.
void NoteOutcome(const Path& file, bool landed, int error)
{
    std::unique_lock lock(g_Lock);
    const bool changed = landed ? g_Failing.erase(file) > 0 : g_Failing.insert(file).second;
    lock.unlock();
    if (landed)
        Unsaved::NoteWriteLanded();
    if (changed && landed)
        Log::Info("Wrote {} again", file.string());
    else if (changed)
        Log::Error("Cannot write {}: {}", file.string(), std::generic_category().message(error));
}

// In the build tree the resources lie beside the programs, and one folder above the tests.
Path FindResources()
{
    const Path program = Paths::Program();
    for (const char* place : {"resources", "../resources"})
        if (Files::Exists(program / place / "settings.json"))
            return (program / place).lexically_normal();
    return (program / "../share/zarvy-basketball").lexically_normal();
}
} // namespace

bool Files::Exists(const Path& file)
{
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

bool Files::HasRoomFor(const Path& folder, std::uintmax_t bytes)
{
    Path existing = folder;
    while (!Exists(existing) && existing.has_relative_path())
        existing = existing.parent_path(); // a cache's folder is made with its first file
    const std::optional<std::uintmax_t> available = AvailableSpace(existing);
    return available && *available >= RoomForSaves && *available - RoomForSaves >= bytes;
}

std::optional<std::string> Files::Read(const Path& file)
{
    int ignored = 0;
    return Read(file, ignored);
}

std::optional<std::string> Files::Read(const Path& file, int& error)
{
    std::string bytes;
    error = ReadWhole(file, bytes);
    return error == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<std::string> Files::ReadTail(const Path& file, std::size_t limit, int& error)
{
    std::string bytes;
    error = ReadEnd(file, limit, bytes);
    return error == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<std::string> Files::ReadKept(const Path& file)
{
    std::string bytes;
    const int error = ReadWhole(file, bytes);
    if (error == ENOENT)
        return std::nullopt;
    if (error == 0)
        return bytes;
    const UnreadableFile unreadable(file, error);
    const std::scoped_lock lock(g_Lock);
    if (!g_Halt)
        g_Halt = std::make_exception_ptr(unreadable);
    g_Halted = true;
    throw unreadable;
}

bool Files::Replace(const Path& file, std::string_view bytes)
{
    if (g_Halted)
        return false;
    std::error_code ignored; // a folder that cannot be made shows when the file is opened
    std::filesystem::create_directories(file.parent_path(), ignored);

    const Path temporary = TemporaryFor(file);
    int error = WriteToDisk(temporary, bytes, file);
    if (error == 0)
        error =
            Fails(Step::Rename, file) || std::rename(temporary.c_str(), file.c_str()) != 0 ? errno : SyncFolder(file);
    const bool landed = error == 0;
    if (!landed)
        Remove(temporary);
    NoteOutcome(file, landed, error);
    return landed;
}

Path Files::TemporaryFor(const Path& file)
{
    return Path(file) += TemporarySuffix;
}

void Files::RemoveTemporaries(const Path& folder, std::string_view prefix)
{
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        const bool isTemporary = name.size() >= prefix.size() + TemporarySuffix.size() && name.starts_with(prefix) &&
                                 name.ends_with(TemporarySuffix);
        std::error_code ignored;
        if (isTemporary && entry->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            Remove(entry->path());
    }
}

bool Files::Remove(const Path& file)
{
    if (g_Halted || Fails(Step::Remove, file))
        return false;
    std::error_code error;
    std::filesystem::remove(file, error);
    return !error;
}

bool Files::MoveAside(const Path& file)
{
    if (g_Halted)
        return false;
    Path aside = Path(file) += ".damaged";
    for (int copy = 2; Exists(aside); ++copy)
        aside = Path(file) += fmt::format(".damaged-{}", copy);
    return std::rename(file.c_str(), aside.c_str()) == 0;
}

void Files::InjectFault(std::function<bool(Step, const Path& file)> fails, int error)
{
    const std::scoped_lock lock(g_Lock);
    g_Fault = std::move(fails);
    g_FaultError = error;
}

void Files::FakeAvailableSpace(std::function<std::optional<std::uintmax_t>(const Path& folder)> available)
{
    const std::scoped_lock lock(g_Lock);
    g_FakeSpace = std::move(available);
}

bool Files::IsHalted()
{
    return g_Halted;
}

void Files::ThrowIfHalted()
{
    if (!g_Halted)
        return;
    const std::scoped_lock lock(g_Lock);
    std::rethrow_exception(g_Halt);
}

void Files::Resume()
{
    const std::scoped_lock lock(g_Lock);
    g_Halt = nullptr;
    g_Halted = false;
}

UnreadableFile::UnreadableFile(const Path& file, int error)
    : FatalError(fmt::format("Cannot read {}: {}. Nothing was changed: the game stops here so that it does not write "
                             "over what you earned. Start it again once the file can be read.",
                             file.string(), std::generic_category().message(error)))
{
}

const Path& Paths::Data()
{
    return g_DataFolder;
}

Path Paths::Resource(std::string_view name)
{
    static const Path folder = FindResources();
    return folder / name;
}

Path Paths::Program()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

void Paths::SetData(Path folder)
{
    g_DataFolder = std::move(folder);
}
