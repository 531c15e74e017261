#include "engine/render/Texture.h"
#include "app/helpers/Crc32.h"
#include "engine/storage/Files.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/wait.h>
#include <turbojpeg.h>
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

std::string Segment(char marker, std::string_view body)
{
    const std::size_t length = body.size() + 2;
    return std::string{'\xFF', marker, char(length >> 8), char(length)} + std::string(body);
}

// A grey progressive JPEG whose one scan, of the mean values alone, comes `scans` times, each with no data: the decoder
// reads that as all zeros, so every scan costs it a pass over the whole picture.
std::string JpegOfScans(int side, int scans)
{
    const std::string sides = BigEndian(std::size_t(side) << 16 | std::size_t(side));
    std::string jpeg = "\xFF\xD8" + Segment('\xDB', std::string(1, '\0') + std::string(64, '\1')) +
                       Segment('\xC2', "\x08" + sides + std::string("\x01\x01\x11\x00", 4)) +
                       Segment('\xC4', std::string("\x00\x01", 2) + std::string(15, '\0') + '\0');
    for (int i = 0; i < scans; ++i)
        jpeg += Segment('\xDA', std::string("\x01\x01\x00\x00\x00\x00", 6));
    return jpeg + "\xFF\xD9";
}

// A baseline JPEG in colour whose one scan, with no data, holds the first of its three components alone: the decoder
// keeps the coefficients of every component for the scans that it expects to follow.
std::string JpegOfOneComponent(int side)
{
    const std::string sides = BigEndian(std::size_t(side) << 16 | std::size_t(side));
    const std::string components("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    const std::string table = '\x01' + std::string(15, '\0') + '\0'; // one code, of one bit, for a zero
    return "\xFF\xD8" + Segment('\xDB', std::string(1, '\0') + std::string(64, '\1')) +
           Segment('\xC0', "\x08" + sides + components) + Segment('\xC4', '\x00' + table) +
           Segment('\xC4', '\x10' + table) + Segment('\xDA', std::string("\x01\x01\x00\x00\x3F\x00", 6)) + "\xFF\xD9";
}

constexpr Colour QuarterColours[] = {Rgb(0xE0401A), Rgb(0x2A9D4B), Rgb(0x2B59C3), Rgb(0xF2C14E)};

// Four quarters of their own colour, whose centres keep it however far the picture is scaled.
Picture Quarters(Size2 size)
{
    Picture picture(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            picture.Set(x, y, QuarterColours[(2 * y >= size.y) * 2 + (2 * x >= size.x)]);
    return picture;
}

std::string Jpeg(const Picture& picture, int flags = 0)
{
    const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    if (tjCompress2(encoder.get(), picture.m_Pixels.data(), picture.m_Size.x, 0, picture.m_Size.y, TJPF_RGBA, &bytes,
                    &length, TJSAMP_420, 90, flags) != 0)
        return "";
    std::string jpeg(reinterpret_cast<const char*>(bytes), length);
    tjFree(bytes);
    return jpeg;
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

TEST(Picture, DecodesAPictureFromOutsideAtAboutTheSideAtWhichItIsDrawn)
{
    const struct
    {
        const char* name;
        std::string bytes;
        int drawnSide;
        std::optional<Size2> decoded; // none: refused
    } cases[] = {
        {"a JPEG eight times the side", Jpeg(Quarters({1024, 512})), 128, Size2(128, 64)},
        {"a large JPEG", Jpeg(Quarters({4096, 2048})), 1024, Size2(1024, 512)},
        {"a JPEG under twice the side", Jpeg(Quarters({200, 120})), 128, Size2(200, 120)},
        {"a progressive JPEG", Jpeg(Quarters({1024, 1024}), TJFLAG_PROGRESSIVE), 128, Size2(128, 128)},
        {"a PNG", Quarters({1024, 768}).EncodePng(), 128, Size2(128, 96)},
        {"a JPEG past eight times the side", Jpeg(Quarters({2048, 64})), 128, std::nullopt},
        // These are held whole while they decode, whatever they are scaled to.
        {"a progressive JPEG past a side of 1024", Jpeg(Quarters({2048, 64}), TJFLAG_PROGRESSIVE), 1024, std::nullopt},
        {"a PNG past a side of 1024", Quarters({2048, 64}).EncodePng(), 1024, std::nullopt},
        {"a JPEG whose scan leaves out components", JpegOfOneComponent(4096), 1024, std::nullopt},
        {"the found avatar, a progressive JPEG of 1.4 KB that declares 4096 by 4096",
         Files::Read(FixtureFile("fuzz/picture/avatar_progressive_jpeg_4096")).value(), 128, std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_LT(PeakGrowthWhile([&] { Picture::Decode(c.bytes, c.drawnSide); }), std::size_t(16) << 20) << c.name;
        const std::optional<Picture> picture = Picture::Decode(c.bytes, c.drawnSide);
        EXPECT_EQ(picture.has_value(), c.decoded.has_value()) << c.name;
        if (!picture || !c.decoded)
            continue;
        EXPECT_EQ(picture->m_Size, *c.decoded) << c.name;
        for (int quarter = 0; quarter < 4; ++quarter)
        {
            const Colour colour = picture->Get((quarter % 2 * 2 + 1) * picture->m_Size.x / 4,
                                               (quarter / 2 * 2 + 1) * picture->m_Size.y / 4);
            EXPECT_LT(glm::distance(colour.ToVec4(), QuarterColours[quarter].ToVec4()), 0.03f) << c.name << quarter;
        }
    }

    // Opaque red and transparent green, pixel by pixel: the green must not show in the smaller picture.
    Picture checks({256, 256}, Rgb(0x00FF00).WithAlpha(0));
    for (int y = 0; y < 256; ++y)
        for (int x = (y % 2); x < 256; x += 2)
            checks.Set(x, y, Rgb(0xFF0000));
    const Picture halved = Picture::Decode(checks.EncodePng(true), 128).value();
    EXPECT_EQ(halved.m_Size, Size2(128, 128));
    EXPECT_LT(glm::distance(halved.Get(64, 64).ToVec4(), Rgb(0xFF0000).WithAlpha(0.5f).ToVec4()), 0.01f);
}
