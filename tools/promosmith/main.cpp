/*
 * Takes one output folder and fills its trailers and stories subfolders; a standard exception is
 * printed and ends the run with code 1.
 */
#include "Stories.h"
#include "Trailer.h"

#include <cstdio>

namespace
{
std::filesystem::path EmptyFolder(const std::filesystem::path& folder)
{
    // Deletes all that the folder held, so that nothing from an earlier run stays behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

int main(int argc, char** argv)
try
{
    if (argc != 2)
        throw std::invalid_argument("usage: promosmith OUTPUT_FOLDER");
    const std::filesystem::path output = argv[1];
    const std::filesystem::path trailers = EmptyFolder(output / "trailers");
    CometHopper().Write(trailers);
    PancakePeak().Write(trailers);
    WriteStoryImages(EmptyFolder(output / "stories"));
    return 0;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "promosmith: %s\n", error.what());
    return 1;
}
