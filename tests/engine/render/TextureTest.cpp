#include "engine/render/Texture.h"
#include "PictureMaker.h"
#include "app/helpers/Crc32.h"
#include "engine/render/DecodeTexture.h"
#include "engine/storage/Files.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <latch>
#include <thread>

#include <malloc.h>
#include <spng.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

namespace
{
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

// Entropy-coded bits, written as a JPEG's scans hold them: from the top bit, each 0xFF followed by a stuffed zero, and
// the last byte filled out with ones.
class ScanBits
{
public:
    void Put(unsigned value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit)
        {
            m_Byte = std::uint8_t(m_Byte << 1 | (value >> bit & 1));
            if (++m_Count == 8)
                Flush();
        }
    }

    std::string Finish()
    {
        while (m_Count)
            Put(1, 1);
        return std::move(m_Bytes);
    }

private:
    void Flush()
    {
        m_Bytes += char(m_Byte);
        if (m_Byte == 0xFF)
            m_Bytes += '\0';
        m_Byte = 0, m_Count = 0;
    }

    std::string m_Bytes;
    std::uint8_t m_Byte = 0;
    int m_Count = 0;
};

// A grey progressive JPEG of `scans` valid scans that hold next to nothing: one of the mean values, a bit a block, then
// scans of a single coefficient each, first and then refined bit by bit, whose blocks are all skipped by runs of
// empty blocks of a few bits each. Every scan still costs the decoder a pass over every block. Arithmetic coding, which
// spends even less on a block, takes the same layout under its own frame marker.
std::string JpegOfScans(int side, int scans, char frame = '\xC2')
{
    const std::string sides = BigEndian(std::size_t(side) << 16 | std::size_t(side));
    const std::string runTable = std::string(3, '\0') + '\x0F' + std::string(12, '\0') + // 15 codes of four bits, for
                                 std::string("\x00\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0\xD0\xE0", 15);
    std::string jpeg = "\xFF\xD8" + Segment('\xDB', std::string(1, '\0') + std::string(64, '\1')) +
                       Segment(frame, "\x08" + sides + std::string("\x01\x01\x11\x00", 4)) +
                       Segment('\xC4', std::string("\x00\x01", 2) + std::string(15, '\0') + '\0') + // one code, 0
                       Segment('\xC4', '\x10' + runTable);
    const int blocks = (side + 7) / 8 * ((side + 7) / 8);
    for (int scan = 0; scan < scans; ++scan)
    {
        // The coefficient of a scan after the first, and the bit that it refines it to, from 13 down to 0.
        const int band = scan ? 1 + (scan - 1) / 14 : 0, bit = scan ? 13 - (scan - 1) % 14 : 0;
        const char approximation = char(bit == 13 || !scan ? bit : (bit + 1) << 4 | bit);
        ScanBits bits;
        for (int left = blocks; scan == 0 && left > 0; --left)
            bits.Put(0, 1);
        for (int left = blocks; scan > 0 && left > 0; left -= std::min(left, 32767))
        {
            const int run = std::min(left, 32767), length = std::bit_width(unsigned(run)) - 1;
            bits.Put(unsigned(length), 4);
            bits.Put(unsigned(run - (1 << length)), length);
        }
        jpeg +=
            Segment('\xDA', std::string("\x01\x01\x00", 3) + char(band) + char(band) + approximation) + bits.Finish();
    }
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

// As print software writes it: CMYK stored inverted, 255 for no ink, which TurboJPEG writes as YCCK. With K the
// brightest of the three, each of C, M and Y is its colour's share of it.
std::string YcckJpeg(const Picture& picture)
{
    std::vector<std::uint8_t> cmyk(picture.m_Pixels.size());
    for (std::size_t at = 0; at < cmyk.size(); at += 4)
    {
        const std::uint8_t* rgb = &picture.m_Pixels[at];
        const unsigned brightest = std::max({rgb[0], rgb[1], rgb[2]});
        for (int channel = 0; channel < 3; ++channel)
            cmyk[at + std::size_t(channel)] = std::uint8_t(brightest ? rgb[channel] * 255 / brightest : 0);
        cmyk[at + 3] = std::uint8_t(brightest);
    }
    return Jpeg(picture, 0, TJSAMP_444, cmyk, TJPF_CMYK);
}

// With an EXIF block, right after the start, that holds only the orientation, in either byte order.
std::string WithOrientation(std::string_view jpeg, int orientation, bool isLittle = false)
{
    const auto number = [isLittle](unsigned value, int bytes) {
        std::string written;
        for (int i = 0; i < bytes; ++i)
            written += char(value >> 8 * (isLittle ? i : bytes - 1 - i));
        return written;
    };
    const std::string tiff = (isLittle ? "II" : "MM") + number(42, 2) + number(8, 4) + number(1, 2) + number(0x112, 2) +
                             number(3, 2) + number(1, 4) + number(unsigned(orientation), 2) + number(0, 2) +
                             number(0, 4);
    return "\xFF\xD8" + Segment('\xE1', std::string("Exif\0\0", 6) + tiff) + std::string(jpeg.substr(2));
}

// A few bytes that belong to no segment before its tables, as some editors leave them.
std::string WithStrayBytes(std::string jpeg)
{
    return jpeg.insert(jpeg.find("\xFF\xDB"), std::string("\x12\x00\x34\xFF\x00", 5));
}

std::string WithoutEnd(std::string_view jpeg)
{
    return std::string(jpeg.substr(0, jpeg.size() - 2));
}

// Up to its last scan, which never comes: what is there decodes, but not to the whole picture.
std::string CutBeforeTheLastScan(std::string_view jpeg)
{
    return std::string(jpeg.substr(0, jpeg.rfind("\xFF\xDA")));
}

// As a camera writes it: an EXIF block, whose thumbnail is a whole JPEG of its own, right after the start.
std::string WithThumbnail(std::string_view jpeg)
{
    const std::string thumbnail = Jpeg(Quarters({160, 120}));
    return "\xFF\xD8" + Segment('\xE1', std::string("Exif\0\0", 6) + thumbnail) + std::string(jpeg.substr(2));
}

// The second half of its coded data turned to ones, which no code of its tables reads as.
std::string WithDamagedData(std::string jpeg)
{
    const std::size_t scan = jpeg.find("\xFF\xDA"),
                      data = scan + 2 + (std::uint8_t(jpeg[scan + 2]) << 8 | std::uint8_t(jpeg[scan + 3]));
    for (std::size_t at = (data + jpeg.size()) / 2 & ~std::size_t(1); at + 3 < jpeg.size(); at += 2)
        jpeg.replace(at, 2, "\xFF\x00", 2);
    return jpeg;
}

std::string CutShort(std::string_view file)
{
    return std::string(file.substr(0, file.size() / 2));
}

std::string InterlacedPng(const Picture& picture)
{
    const spng_ihdr header{.width = std::uint32_t(picture.m_Size.x),
                           .height = std::uint32_t(picture.m_Size.y),
                           .bit_depth = 8,
                           .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
                           .interlace_method = SPNG_INTERLACE_ADAM7};
    return SpngPng(header, {reinterpret_cast<const char*>(picture.m_Pixels.data()), picture.m_Pixels.size()});
}

// A blank grey PNG of `bits` a pixel, as densely packed as its rows allow.
std::string BlankGreyPng(int side, int bits)
{
    const spng_ihdr header{.width = std::uint32_t(side),
                           .height = std::uint32_t(side),
                           .bit_depth = std::uint8_t(bits),
                           .color_type = SPNG_COLOR_TYPE_GRAYSCALE};
    return SpngPng(header, std::string(std::size_t(side) * std::size_t((side * bits + 7) / 8), '\0'));
}

// A PNG whose header declares `side` by `side`, followed by the data of one of 8 by 8: it ends long before its rows.
std::string PngCutShort(int side)
{
    std::string png = Picture({8, 8}, Rgb(0x336699)).EncodePng();
    const std::string header = "IHDR" + BigEndian(std::size_t(side)) + BigEndian(std::size_t(side)) + png.substr(24, 5);
    return png.substr(0, 12) + header + BigEndian(Crc32().ComputeChecksum(header)) + png.substr(33);
}

// From the start of the program, every block past 64 KiB is mapped afresh and unmapped once freed. Otherwise malloc
// keeps the room of large blocks that earlier tests freed, and serves a decode from it, where the measure below cannot
// see.
[[maybe_unused]] const int g_FreshMappings = mallopt(M_MMAP_THRESHOLD, 64 << 10);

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
// From outside for its use, with any file size so that a large sample is weighed too, and weighed by the count alone,
// as on any machine; with none, the game's own.
std::optional<Picture> DecodeFor(std::string_view bytes, std::optional<PictureUse> use)
{
    if (!use)
        return Picture::Decode(bytes);
    use->largestFile = bytes.size();
    use->isTimed = false;
    return Picture::Decode(bytes, *use);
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

// Grey of fewer bits than a byte comes back as its shades, and the shade that tRNS names is clear, interlaced or not.
TEST(Picture, ReadsGreyOfFewerBitsThanAByteAsItsShades)
{
    constexpr int Side = 37;
    for (const int bits : {1, 2, 4})
        for (const bool hasClear : {false, true})
            for (const std::uint8_t interlace : {SPNG_INTERLACE_NONE, SPNG_INTERLACE_ADAM7})
            {
                const int most = (1 << bits) - 1, rowBytes = (Side * bits + 7) / 8;
                std::string samples(std::size_t(Side * rowBytes), '\0');
                Picture expected({Side, Side});
                for (int y = 0; y < Side; ++y)
                    for (int x = 0; x < Side; ++x)
                    {
                        const int shade = (x * 7 + y * 3) % (most + 1), bit = x * bits;
                        samples[std::size_t(y * rowBytes + bit / 8)] |= char(shade << (8 - bits - bit % 8));
                        const float grey = float(shade) / float(most);
                        expected.Set(x, y, Colour{grey, grey, grey, hasClear && shade == most ? 0.0f : 1.0f});
                    }
                const spng_ihdr header{.width = Side,
                                       .height = Side,
                                       .bit_depth = std::uint8_t(bits),
                                       .color_type = SPNG_COLOR_TYPE_GRAYSCALE,
                                       .interlace_method = interlace};
                const std::optional<spng_trns> clear =
                    hasClear ? std::optional(spng_trns{.gray = std::uint16_t(most)}) : std::nullopt;
                const std::optional<Picture> picture = Picture::Decode(SpngPng(header, samples, {.clear = clear}));
                ASSERT_TRUE(picture) << bits << " bits";
                EXPECT_EQ(picture->m_Pixels, expected.m_Pixels)
                    << bits << " bits, clear " << hasClear << ", interlace " << int(interlace);
            }
}

// A palette's indices and grey of a byte or less are looked up in a table of their colours: what comes back is what
// libspng's own widening gives, at every depth, interlaced or not, with tRNS and an index past the palette.
TEST(Picture, ReadsAPaletteAsLibspngWidensIt)
{
    constexpr int Side = 29;
    spng_plte palette{.n_entries = 11};
    for (std::uint32_t i = 0; i < palette.n_entries; ++i)
        palette.entries[i] = {
            .red = std::uint8_t(i * 23), .green = std::uint8_t(255 - i * 7), .blue = std::uint8_t(i * 41)};
    spng_trns clear{.type3_alpha = {0, 128, 200}};
    for (const int bits : {1, 2, 4, 8})
        for (const std::uint8_t interlace : {SPNG_INTERLACE_NONE, SPNG_INTERLACE_ADAM7})
        {
            const int rowBytes = (Side * bits + 7) / 8;
            std::string samples(std::size_t(Side * rowBytes), '\0');
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) // up to 15: past the palette where the depth allows
                    samples[std::size_t(y * rowBytes + x * bits / 8)] |=
                        char(((x * 5 + y * 3) % 16 & ((1 << bits) - 1)) << (8 - bits - x * bits % 8));
            const spng_ihdr header{.width = Side,
                                   .height = Side,
                                   .bit_depth = std::uint8_t(bits),
                                   .color_type = SPNG_COLOR_TYPE_INDEXED,
                                   .interlace_method = interlace};
            palette.n_entries = std::min(11u, 1u << bits);
            clear.n_type3_entries = std::min(3u, palette.n_entries);
            const std::string png = SpngPng(header, samples, {.clear = clear, .palette = palette});
            const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> reader(spng_ctx_new(0), spng_ctx_free);
            std::vector<std::uint8_t> widened(4 * Side * Side);
            spng_set_png_buffer(reader.get(), png.data(), png.size());
            ASSERT_EQ(spng_decode_image(reader.get(), widened.data(), widened.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS),
                      0);
            const std::optional<Picture> picture = Picture::Decode(png);
            ASSERT_TRUE(picture) << bits << " bits";
            EXPECT_EQ(picture->m_Pixels, widened) << bits << " bits, interlace " << int(interlace);
        }
}

// What an outside picture costs in memory, and what it comes back as for its use.
TEST(Picture, DecodesAPictureFromOutsideAtAboutTheSideAtWhichItIsDrawn)
{
    const PictureUse &Player = PictureUses::Avatar, &Story = PictureUses::Story;
    const struct
    {
        const char* name;
        std::string bytes;
        std::optional<PictureUse> use; // none: the game's own
        std::optional<Size2> decoded;  // none: refused
        std::size_t mostMiB;           // of address space while it decodes
        bool quartered = true;
    } cases[] = {
        {"a share picture as a PNG", Quarters({1200, 630}).EncodePng(), Story, Size2(1200, 630), 5},
        {"a share picture as a progressive JPEG", Jpeg(Quarters({1200, 630}), TJFLAG_PROGRESSIVE), Story,
         Size2(1050, 552), 7},
        {"a camera's JPEG with a thumbnail", WithThumbnail(Jpeg(Quarters({1600, 1200}))), Story, Size2(1200, 900), 6},
        {"a camera's JPEG with a thumbnail, as a player's", WithThumbnail(Jpeg(Quarters({1600, 1200}))), Player,
         Size2(200, 150), 2},
        {"a player's PNG of 1536", Quarters({1536, 1536}).EncodePng(), Player, Size2(192, 192), 2},
        {"a player's interlaced PNG", InterlacedPng(Quarters({1024, 1024})), Player, Size2(128, 128), 2},
        {"a player's baseline JPEG of 2048", Jpeg(Quarters({2048, 2048})), Player, Size2(128, 128), 2},
        {"a player's progressive JPEG of 2048", Jpeg(Quarters({2048, 2048}), TJFLAG_PROGRESSIVE), Player,
         Size2(128, 128), 14},
        {"a phone's photo as a player's", Jpeg(Quarters({4000, 3000})), Player, Size2(250, 188), 2},
        {"a phone's photo as a story's", Jpeg(Quarters({4000, 3000})), Story, Size2(1500, 1125), 9},
        {"a story's JPEG of 4095", Jpeg(Quarters({4095, 4095})), Story, Size2(1024, 1024), 6},
        {"a story's PNG just under 2048", Quarters({2047, 2047}).EncodePng(), Story, Size2(1024, 1024), 6},
        {"a phone's JPEG with more after its end", Jpeg(Quarters({640, 480})) + std::string(4096, '\0'), Player,
         Size2(160, 120), 1},
        {"a JPEG scaled by eighths", Jpeg(Quarters({200, 120})), Player, Size2(150, 90), 1},
        {"the game's own PNG", Quarters({4096, 64}).EncodePng(), std::nullopt, Size2(4096, 64), 2},
        {"a progressive JPEG of 60 scans with next to no data", JpegOfScans(1024, 60), Player, Size2(128, 128), 4,
         false},
        {"a blank PNG as densely packed as a byte a pixel can be", BlankGreyPng(2048, 8), Player, Size2(128, 128), 2,
         false},
        {"a one-colour PNG of 1024 in 415 bytes, a palette of a bit a pixel", OneColourPng(1024), Player,
         Size2(128, 128), 1, false},
        {"a one-colour PNG of 2048", OneColourPng(2048), Player, Size2(128, 128), 1, false},
        {"a blank grey PNG of 2048 a bit a pixel", BlankGreyPng(2048, 1), Player, Size2(128, 128), 1, false},
        {"a player's PNG of 1536 in RGBA-8", Quarters({1536, 1536}).EncodePng(true), Player, Size2(192, 192), 2},
        {"a share picture as a PNG of 2048 whose every row is Paeth-filtered",
         ClearPng(2048, 8, SPNG_FILTER_CHOICE_PAETH), Story, Size2(1024, 1024), 5, false},
        {"a CMYK JPEG, stored inverted under Adobe's marker",
         Files::Read(FixtureFile("fuzz/picture/cmyk_jpeg")).value(), Player, Size2(64, 48), 1},
        {"a YCCK JPEG", YcckJpeg(Quarters({640, 480})), Player, Size2(160, 120), 2},
        {"a JPEG with stray bytes between two segments", WithStrayBytes(Jpeg(Quarters({640, 480}))), Player,
         Size2(160, 120), 1},
        {"a JPEG without its end marker", WithoutEnd(Jpeg(Quarters({640, 480}))), Player, Size2(160, 120), 1},
        {"a progressive JPEG without its end marker", WithoutEnd(Jpeg(Quarters({640, 480}), TJFLAG_PROGRESSIVE)),
         Player, Size2(160, 120), 2},
        {"a player's progressive JPEG of 2048 at full chroma",
         Jpeg(Quarters({2048, 2048}), TJFLAG_PROGRESSIVE, TJSAMP_444), Player, Size2(128, 128), 25},
        {"a progressive share picture of 3840 by 2160 at 4:2:0", Jpeg(Quarters({3840, 2160}), TJFLAG_PROGRESSIVE),
         Story, Size2(1440, 810), 30},
        {"a progressive share picture of 2560 by 1440 at full chroma",
         Jpeg(Quarters({2560, 1440}), TJFLAG_PROGRESSIVE, TJSAMP_444), Story, Size2(1280, 720), 26},
        // Hostile ones
        {"a JPEG past the decoder's side", Jpeg(Quarters({8192, 64})), Player, std::nullopt, 1},
        {"a PNG that declares 4096 by 4096 in a few bytes", PngCutShort(4096), Player, std::nullopt, 2},
        {"a PNG of a bit a pixel that declares 4096 by 4096 in a few KB, which costs what an ordinary one does",
         BlankGreyPng(4096, 1), Player, Size2(128, 128), 1, false},
        {"a progressive JPEG past the room held whole, 2560 by 2560 at full chroma",
         Jpeg(Quarters({2560, 2560}), TJFLAG_PROGRESSIVE, TJSAMP_444), Story, std::nullopt, 1},
        {"a progressive JPEG cut short between two scans",
         CutBeforeTheLastScan(Jpeg(Quarters({640, 480}), TJFLAG_PROGRESSIVE)), Player, std::nullopt, 1},
        {"a PNG of 4096 in 138 KB of 16-bit RGBA whose every row is Paeth-filtered",
         ClearPng(4096, 16, SPNG_FILTER_CHOICE_PAETH), Player, std::nullopt, 2},
        {"the same as a story's", ClearPng(4096, 16, SPNG_FILTER_CHOICE_PAETH), Story, std::nullopt, 5},
        {"an interlaced PNG of 4096 RGBA", ClearPng(4096, 8, SPNG_FILTER_CHOICE_NONE, SPNG_INTERLACE_ADAM7), Player,
         std::nullopt, 2},
        {"a PNG of 4096 of 349,000 empty data chunks",
         WithEmptyChunks(ClearPng(4096, 8, SPNG_FILTER_CHOICE_NONE), 349'000), Player, std::nullopt, 2},
        {"a player's PNG of 2048 of flat colours", Quarters({2048, 2048}).EncodePng(), Player, Size2(128, 128), 2},
        {"the same in RGBA-8", Quarters({2048, 2048}).EncodePng(true), Player, Size2(128, 128), 2},
        {"a player's PNG of 2048 whose every row is Paeth-filtered", ClearPng(2048, 8, SPNG_FILTER_CHOICE_PAETH),
         Player, std::nullopt, 1},
        {"a JPEG whose scan leaves out components", JpegOfOneComponent(4096), Story, std::nullopt, 1},
        {"the found avatar, a progressive JPEG of 1.4 KB that declares 4096 by 4096",
         Files::Read(FixtureFile("fuzz/picture/avatar_progressive_jpeg_4096")).value(), Player, std::nullopt, 1},
        {"a progressive JPEG of 100 scans with next to no data", JpegOfScans(1024, 100), Player, std::nullopt, 1},
        {"an arithmetic-coded progressive JPEG", JpegOfScans(1024, 60, '\xCA'), Player, std::nullopt, 1},
        {"an arithmetic-coded baseline JPEG", JpegOfScans(256, 1, '\xC9'), Story, std::nullopt, 1},
        {"a JPEG whose data is damaged", WithDamagedData(Jpeg(Quarters({512, 512}))), Story, std::nullopt, 3},
        {"a JPEG cut short", CutShort(Jpeg(Quarters({512, 512}))), Story, std::nullopt, 3},
    };
    for (const auto& c : cases)
    {
        EXPECT_LE(PeakGrowthWhile([&] { DecodeFor(c.bytes, c.use); }), c.mostMiB << 20) << c.name;
        const std::optional<Picture> picture = DecodeFor(c.bytes, c.use);
        EXPECT_EQ(picture.has_value(), c.decoded.has_value()) << c.name;
        if (!picture || !c.decoded)
            continue;
        EXPECT_EQ(picture->m_Size, *c.decoded) << c.name;
        for (int quarter = 0; c.quartered && quarter < 4; ++quarter)
        {
            const Colour colour = picture->Get((quarter % 2 * 2 + 1) * picture->m_Size.x / 4,
                                               (quarter / 2 * 2 + 1) * picture->m_Size.y / 4);
            EXPECT_LT(glm::distance(colour.ToVec4(), QuarterColours[quarter].ToVec4()), 0.03f) << c.name << quarter;
        }
    }
}

// Every ordinary kind of PNG that players send shows, as a player's picture and as a share picture: photos as image
// libraries and stb write them, interlaced or stored, screenshots, grey, and flat art, whose runs cost the most.
TEST(Picture, ShowsEveryOrdinaryKindOfPngForEitherUse)
{
    const Picture photo = PhotoLike({1024, 1024});
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a photo of 1024 as stb writes it", photo.EncodePng()},
        {"the same as an image library writes it", LibraryPng(photo)},
        {"the same interlaced", LibraryPng(photo, SPNG_COLOR_TYPE_TRUECOLOR, SPNG_INTERLACE_ADAM7)},
        {"a photo of 1600 that fills 4 MiB", LibraryPng(PhotoLike({1600, 1600}))},
        {"a photo of 780 stored uncompressed",
         LibraryPng(PhotoLike({780, 780}), SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, SPNG_INTERLACE_NONE, 0)},
        {"a phone's screenshot of 1284 by 2778 with a photo in it", LibraryPng(ScreenshotLike({1284, 2778}))},
        {"a grey photo of 2048", LibraryPng(PhotoLike({2048, 2048}), SPNG_COLOR_TYPE_GRAYSCALE)},
        {"flat art of 2048 as an image library writes it", LibraryPng(FlatArt({2048, 2048}))},
        {"the same in RGBA", LibraryPng(FlatArt({2048, 2048}), SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)},
        {"flat colours of 2048 as stb writes them", Quarters({2048, 2048}).EncodePng(true)},
    };
    for (const auto& c : cases)
        for (PictureUse use : {PictureUses::Avatar, PictureUses::Story})
        {
            ASSERT_LE(c.bytes.size(), use.largestFile) << c.name;
            use.isTimed = false;
            EXPECT_TRUE(Picture::Decode(c.bytes, use)) << c.name << ", drawn at " << use.drawnSide;
        }
}

// A PNG that would cost far more than the costliest ordinary one of its use is refused: what the count sees, runs
// broken by literals and rows behind chunks that are not image data, by the count alone; what it cannot see, the tables
// that each deflate block of dynamic codes builds, by the thread's processor time. Empty blocks that fill a player's
// file limit take several times its budget on any desktop core.
TEST(Picture, RefusesAPngThatCostsFarMoreThanAnOrdinaryOne)
{
    const struct
    {
        const char* name;
        std::string bytes;
        PictureUse use;
        bool isCounted = true; // refused by the count alone
    } cases[] = {
        {"a flat run of 4096 broken by a literal every 150 bytes", InterruptedRunsPng(4096, 150), PictureUses::Avatar},
        {"a flat run of 4096 unbroken", InterruptedRunsPng(4096, 259), PictureUses::Avatar},
        {"flat RGBA of 4096 behind 150 KB of private chunks",
         WithPrivateChunks(ClearPng(4096, 8, SPNG_FILTER_CHOICE_NONE), 150'000), PictureUses::Avatar},
        {"16-bit RGBA of 4096 whose every row is Paeth-filtered", ClearPng(4096, 16, SPNG_FILTER_CHOICE_PAETH),
         PictureUses::Story},
        {"interlaced RGBA of 4096", ClearPng(4096, 8, SPNG_FILTER_CHOICE_NONE, SPNG_INTERLACE_ADAM7),
         PictureUses::Story},
        {"4 MB of empty blocks of dynamic codes before the rows", EmptyBlocksPng(1024, 340'000), PictureUses::Avatar,
         false},
    };
    for (const auto& c : cases)
    {
        ASSERT_LE(c.bytes.size(), c.use.largestFile) << c.name;
        PictureUse counted = c.use;
        counted.isTimed = false;
        EXPECT_EQ(Picture::Decode(c.bytes, counted).has_value(), !c.isCounted) << c.name;
        EXPECT_FALSE(Picture::Decode(c.bytes, c.use)) << c.name;
    }
    // What was refused was sound: the same kinds, small, decode whole.
    for (const std::string& small : {InterruptedRunsPng(64, 150), InterruptedRunsPng(64, 259), EmptyBlocksPng(64, 10),
                                     WithPrivateChunks(ClearPng(64, 8, SPNG_FILTER_CHOICE_NONE), 150'000)})
    {
        const std::optional<Picture> picture = Picture::Decode(small, PictureUses::Avatar);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->m_Pixels, std::vector<std::uint8_t>(4 * 64 * 64, 0)); // clear black
    }
}

// The passes of an interlaced file land where a plain one's rows do, at any scale; and opacity weighs the averages.
TEST(Picture, AveragesAPngDownByOpacityWhetherOrNotItIsInterlaced)
{
    Picture noise({37, 21});
    for (std::size_t i = 0; i < noise.m_Pixels.size(); ++i)
        noise.m_Pixels[i] = std::uint8_t(i * 2654435761u >> 13);
    for (const int drawnSide : {0, 16, 9, 1}) // 0: the game's own
    {
        std::optional<PictureUse> use;
        if (drawnSide > 0)
        {
            use = PictureUses::Avatar;
            use->drawnSide = drawnSide;
        }
        const std::optional<Picture> plain = DecodeFor(noise.EncodePng(true), use);
        const std::optional<Picture> interlaced = DecodeFor(InterlacedPng(noise), use);
        ASSERT_TRUE(plain && interlaced) << drawnSide;
        EXPECT_EQ(plain->m_Size, interlaced->m_Size) << drawnSide;
        EXPECT_EQ(plain->m_Pixels, interlaced->m_Pixels) << drawnSide;
    }
    EXPECT_EQ(Picture::Decode(InterlacedPng(noise)).value().m_Pixels, noise.m_Pixels);

    // Opaque red and transparent green, pixel by pixel: the green must not show in the smaller picture.
    const int side = PictureUses::Avatar.drawnSide;
    Picture checks(Size2(2 * side), Rgb(0x00FF00).WithAlpha(0));
    for (int y = 0; y < 2 * side; ++y)
        for (int x = (y % 2); x < 2 * side; x += 2)
            checks.Set(x, y, Rgb(0xFF0000));
    const Picture halved = DecodeFor(checks.EncodePng(true), PictureUses::Avatar).value();
    EXPECT_EQ(halved.m_Size, Size2(side));
    EXPECT_LT(glm::distance(halved.Get(side / 2, side / 2).ToVec4(), Rgb(0xFF0000).WithAlpha(0.5f).ToVec4()), 0.01f);
}

// A phone stores its photo as the sensor lies and says in EXIF how to turn it: each of the eight ways comes back
// upright, with its rows and columns swapped where it is turned a quarter, in either byte order.
TEST(Picture, TurnsAJpegUprightAsItsExifOrientationSays)
{
    const struct
    {
        int orientation;
        std::array<int, 4> shown; // the stored quarters that land top left, top right, bottom left and bottom right
        bool isLittle = false;
    } cases[] = {
        {1, {0, 1, 2, 3}}, {2, {1, 0, 3, 2}}, {3, {3, 2, 1, 0}}, {4, {2, 3, 0, 1}},       {5, {0, 2, 1, 3}},
        {6, {2, 0, 3, 1}}, {7, {3, 1, 2, 0}}, {8, {1, 3, 0, 2}}, {6, {2, 0, 3, 1}, true}, {8, {1, 3, 0, 2}, true},
        {0, {0, 1, 2, 3}}, {9, {0, 1, 2, 3}}, // out of range: as stored
    };
    const std::string stored = Jpeg(Quarters({96, 64}), 0, TJSAMP_444);
    for (const auto& c : cases)
    {
        const std::optional<Picture> shown =
            Picture::Decode(WithOrientation(stored, c.orientation, c.isLittle), PictureUses::Avatar);
        ASSERT_TRUE(shown) << c.orientation;
        const bool isTurned = c.orientation >= 5 && c.orientation <= 8;
        EXPECT_EQ(shown->m_Size, isTurned ? Size2(64, 96) : Size2(96, 64)) << c.orientation;
        for (int quarter = 0; quarter < 4; ++quarter)
        {
            const Colour colour =
                shown->Get((quarter % 2 * 2 + 1) * shown->m_Size.x / 4, (quarter / 2 * 2 + 1) * shown->m_Size.y / 4);
            EXPECT_LT(glm::distance(colour.ToVec4(), QuarterColours[c.shown[std::size_t(quarter)]].ToVec4()), 0.03f)
                << c.orientation << ", quarter " << quarter;
        }
    }
    // A portrait photo as a story comes back as tall as it is shown, at the side at which the story is drawn.
    const std::string portrait = WithOrientation(WithThumbnail(Jpeg(Quarters({4000, 3000}))), 6);
    EXPECT_EQ(Picture::Decode(portrait, PictureUses::Story).value().m_Size, Size2(1125, 1500));
}

// Two friends' progressive pictures that come at once are held whole one after the other, never both together.
TEST(Picture, DecodesPicturesHeldWholeOneAtATime)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep freed memory aside, so the second picture never reuses the first's";
#endif
    const std::string held = Jpeg(Quarters({2048, 2048}), TJFLAG_PROGRESSIVE, TJSAMP_444); // 24 MiB of coefficients
    const auto decode = [&held] { EXPECT_TRUE(Picture::Decode(held, PictureUses::Avatar)); };
    const std::size_t one = PeakGrowthWhile(decode);
    const std::size_t two = PeakGrowthWhile([&] {
        mallopt(M_ARENA_MAX, 1); // a second thread's own arena would reserve 64 MiB that it never touches
        std::latch start(2);
        const auto decodeAtOnce = [&] {
            start.arrive_and_wait();
            decode();
        };
        std::jthread other(decodeAtOnce);
        decodeAtOnce();
    });
    EXPECT_GT(one, std::size_t(20) << 20);
    EXPECT_LT(two, one + (12 << 20)) << "a thread's stack is 8 MiB; a second picture held whole, 24";
}

// A replay weighs a fetched picture by the count alone, as every machine counts it, so that it shows the same on any:
// empty blocks of dynamic codes, which only the clock stops, show there.
using FetchedPicture = EngineTest;

TEST_F(FetchedPicture, IsWeighedInAReplayByTheCountAlone)
{
    TestHost host;
    Restart(host.Settings());
    host.Put("/blocks.png", EmptyBlocksPng(1024, 340'000));
    PictureFetcher fetcher(PictureUses::Avatar);
    PictureFetcher::Fetch fetch = fetcher.Start(host.Url("/blocks.png"));
    for (int frame = 0; frame < 5 && !fetch.IsDone(); ++frame)
    {
        Step();
        fetch.Advance();
    }
    ASSERT_TRUE(fetch.IsDone());
    EXPECT_NE(fetch.Get(), nullptr);
}
