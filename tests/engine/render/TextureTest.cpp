#include "engine/render/Texture.h"
#include "app/helpers/Crc32.h"
#include "engine/storage/Files.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
std::string BigEndian(std::size_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string Chunk(std::string_view type, std::string_view data)
{
    const std::string typed = std::string(type) + std::string(data);
    return BigEndian(data.size()) + typed + BigEndian(Crc32().ComputeChecksum(typed));
}

// Our own square PNG, with `extra` between its header and its pixels.
std::string PngWith(std::string_view extra, int side)
{
    const std::string png = Picture({side, side}, Rgb(0x336699)).EncodePng();
    constexpr std::size_t afterHeader = 8 + 25; // the signature and the header chunk
    return png.substr(0, afterHeader) + std::string(extra) + png.substr(afterHeader);
}

// A grey progressive JPEG whose one scan, of the mean values alone, comes `scans` times, each with no data: the decoder
// reads that as all zeros, so every scan costs it a pass over the whole picture.
std::string JpegOfScans(int side, int scans)
{
    const auto segment = [](char marker, std::string_view body) {
        const std::size_t length = body.size() + 2;
        return std::string{'\xFF', marker, char(length >> 8), char(length)} + std::string(body);
    };
    const std::string sides = BigEndian(std::size_t(side) << 16 | std::size_t(side));
    std::string jpeg = "\xFF\xD8" + segment('\xDB', std::string(1, '\0') + std::string(64, '\1')) +
                       segment('\xC2', "\x08" + sides + std::string("\x01\x01\x11\x00", 4)) +
                       segment('\xC4', std::string("\x00\x01", 2) + std::string(15, '\0') + '\0');
    for (int i = 0; i < scans; ++i)
        jpeg += segment('\xDA', std::string("\x01\x01\x00\x00\x00\x00", 6));
    return jpeg + "\xFF\xD9";
}

std::size_t PeakAddressSpace()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmPeak:"))
            return std::stoul(line.substr(7)) * 1024;
    return 0;
}

// How far the address space grows at its peak while `work` runs. It runs in a child process, whose peak starts at its
// size when it is forked, so what the tests did before does not count. Memory that is reserved but never touched counts
// too: that is what a phone without overcommitment refuses.
std::size_t PeakGrowthWhile(const std::function<void()>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        return SIZE_MAX;
    const pid_t child = fork();
    if (child == 0)
    {
        const std::size_t before = PeakAddressSpace();
        work();
        const std::size_t growth = before ? PeakAddressSpace() - before : SIZE_MAX;
        _exit(write(ends[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
    }
    close(ends[1]);
    std::size_t growth = SIZE_MAX;
    if (child < 0 || read(ends[0], &growth, sizeof growth) != sizeof growth)
        growth = SIZE_MAX;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return growth;
}
} // namespace

TEST(Picture, RefusesPngPastTheBoundsOfItsSize)
{
    const struct
    {
        const char* name;
        std::string extra;
        int side; // a big one could hold the extra bytes, so that only the limit on chunks refuses them
        bool decodes;
    } cases[] = {
        {"nothing", "", 8, true},
        {"a short comment", Chunk("tEXt", std::string("Comment\0short", 13)), 8, true},
        {"a comment of two mebibytes", Chunk("tEXt", std::string("Comment\0", 8) + std::string(2 << 20, 'x')), 1024,
         false},
        {"a chunk of padding past what a picture of its size needs", Chunk("paDd", std::string(2 << 20, '\0')), 8,
         false},
    };
    for (const auto& c : cases)
    {
        const std::optional<Picture> picture = Picture::Decode(PngWith(c.extra, c.side));
        EXPECT_EQ(picture.has_value(), c.decodes) << c.name;
        if (picture)
        {
            EXPECT_EQ(picture->Get(7, 7), Rgb(0x336699)) << c.name;
        }
    }
}

TEST(Picture, RefusesPngWhoseDataClaimsMoreThanItsSizeWithoutReservingIt)
{
    const std::string png = Files::Read(FixtureFile("fuzz/picture/idat_longer_than_the_file")).value();
    EXPECT_FALSE(Picture::Decode(png));
    // Its header declares 8 by 8 pixels; the second data chunk claims over a gigabyte.
    EXPECT_LT(PeakGrowthWhile([&] { Picture::Decode(png); }), std::size_t(64) << 20);
}

TEST(Picture, DecodesAJpegAsItsColoursAndRefusesOneOfMoreScansThanAnEncoderWrites)
{
    const std::optional<Picture> photo = Picture::Decode(Files::Read(FixtureFile("fuzz/picture/jpeg")).value());
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->m_Size, Size2(8, 8));
    const struct
    {
        int x, y;
        std::uint32_t rgb;
    } pixels[] = {{0, 0, 0x64D2F7}, {1, 0, 0x65D0FF}, {7, 7, 0xF91E00}}; // the top row comes first
    for (const auto& [x, y, rgb] : pixels)
        EXPECT_LT(glm::distance(photo->Get(x, y).ToVec4(), Rgb(rgb).ToVec4()), 0.02f) << x << ", " << y;

    EXPECT_EQ(Picture::Decode(JpegOfScans(256, 10)).value().m_Size, Size2(256, 256));
    EXPECT_FALSE(Picture::Decode(JpegOfScans(256, 200)));
}
