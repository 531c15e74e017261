#include "engine/storage/Files.h"

#include "engine/core/Log.h"
#include "engine/storage/Descriptor.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>

namespace
{
Path g_DataFolder;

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

bool WriteToDisk(const Path& path, std::string_view bytes)
{
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    return file && WriteAll(file, bytes) && fsync(file.Get()) == 0 && file.Close();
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

std::optional<std::string> Files::Read(const Path& path)
{
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!file || error)
        return std::nullopt;

    std::string bytes(size, '\0');
    for (std::size_t done = 0; done < size;)
    {
        const ssize_t count = read(file.Get(), bytes.data() + done, size - done);
        if (count == 0 || (count < 0 && errno != EINTR))
            return std::nullopt;
        done += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

bool Files::Replace(const Path& file, std::string_view bytes)
{
    std::error_code ignored; // a folder that cannot be made shows when the file is opened
    std::filesystem::create_directories(file.parent_path(), ignored);

    const Path temporary = Path(file) += ".tmp";
    if (WriteToDisk(temporary, bytes) && std::rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    Log::Error("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
    Remove(temporary);
    return false;
}

bool Files::Remove(const Path& file)
{
    std::error_code error;
    std::filesystem::remove(file, error);
    return !error;
}

bool Files::MoveAside(const Path& file)
{
    Path aside = Path(file) += ".damaged";
    for (int copy = 2; Exists(aside); ++copy)
        aside = Path(file) += fmt::format(".damaged-{}", copy);
    return std::rename(file.c_str(), aside.c_str()) == 0;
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
