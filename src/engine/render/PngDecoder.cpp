#include "engine/core/Worker.h"
#include "engine/render/BoxAverage.h"
#include "engine/render/PictureDecoders.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>

namespace
{
constexpr std::size_t PngRoomBesidesPixels = 1 << 20; // text, colour profile and the like, in the file and in memory

// The bytes of a row of `pixels`, with its filter's byte.
std::int64_t RowBytes(const spng_ihdr& header, std::int64_t pixels)
{
    constexpr std::array<std::int64_t, 7> channels = {1, 0, 3, 1, 2, 0, 4}; // by colour type, which the reader checked
    return 1 + (pixels * channels[header.color_type] * header.bit_depth + 7) / 8;
}

// The most bytes that a PNG of its size needs: every row stored uncompressed, twice over to cover interlacing and the
// framing of chunks and blocks, and room for the other chunks. Past it, the file holds padding, which would only cost
// the reader time.
std::size_t LongestPng(const spng_ihdr& header)
{
    return 2 * header.height * std::size_t(RowBytes(header, header.width)) + PngRoomBesidesPixels;
}

// What a decode costs, in the units of PictureUse::pngWork: each a tenth of a nanosecond of a desktop core, fitted to
// the processor time of decodes of ordinary PNGs (photos and screenshots as ImageMagick, PIL, ffmpeg, optipng and
// zopflipng write them, interlaced, grey, flat art, stored) and of the hostile ones that build/bench makes (runs,
// broken or not; empty and private chunks; Paeth over 16-bit samples; interlaced passes) together, so that each
// ordinary kind counts within 0.8 to 1.25 of its time (rows stored uncompressed, or flat ones whose matches reach a
// row back as stb writes them, up to twice) and each hostile kind at least its time. Each byte of a row is
// inflated at what a run of one repeated byte costs, 2.7 ns, as each byte waits for the last: an ordinary encoder's
// matches and literals cost less, and a literal that breaks a run saves nothing. Its filter adds: Sub and Average 1.4
// ns, as each byte of a narrow pixel waits for the one before it, Up 0.5 and Paeth 5.7, over bytes that mislead the
// processor's guesses. Each byte read, of whichever chunk, costs 4.5 ns, what a photo's literals take to decode beyond
// the bytes that they become, and each read 2 more, so a chunk, however empty, costs its framing. The pixels then cost
// by how they become RGBA8 and join the sums: copied, 0.2; given an opaque alpha, 0.9; looked up in a table, 1.9;
// narrowed and reordered by libspng for 16-bit samples or grey with alpha, 2.8; and in an interlaced file, 3 more as
// they are summed out of order, and 11 in the passes before the last, whose pixels libspng spreads over the row one at
// a time. What the count cannot see, the tables that each deflate block's codes build (libspng inflates through zlib,
// and a second inflate to find the blocks would cost more than half the decode again), is bounded by the thread's
// processor time.
constexpr std::array<std::int64_t, 5> WorkPerByteByFilter = {27, 41, 32, 41, 84}; // none, sub, up, average, Paeth
constexpr std::int64_t WorkPerByteRead = 45, WorkPerRead = 20;
constexpr std::int64_t WorkPerInterlacedPixel = 30, WorkPerSpreadPixel = 110;
constexpr std::int64_t WorkPerNanosecond = 10;
// The processor time that a decode may spend: its budget, and a quarter more, so that a busy core still shows the
// costliest ordinary picture, while 4 MiB of empty blocks of dynamic codes, about 1.1 microseconds each, stop there.
constexpr std::int64_t BackstopQuarters = 5;
// How much counted work, 25 microseconds' worth, passes between two looks at the clock, each a call into the kernel
// of under a microsecond. A read of libspng's 8 KiB of data counts more, so the clock is looked at for each 8 KiB of
// blocks inflated.
constexpr std::int64_t WorkBetweenLooks = 250'000;

// The processor time that this thread has spent.
std::int64_t ProcessorNanoseconds()
{
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return std::int64_t(spent.tv_sec) * 1'000'000'000 + spent.tv_nsec;
}

// Where the pixels of a row of this pass of an interlaced file lie across it: the first, and the step to the next.
std::pair<int, int> PassColumns(int pass)
{
    constexpr std::array<int, 7> first = {0, 4, 0, 2, 0, 1, 0}, step = {8, 8, 4, 4, 2, 2, 1};
    return {first[std::size_t(pass)], step[std::size_t(pass)]};
}

// A palette's indices, and grey of a byte or less, become RGBA8 through a table of the colours that their values stand
// for, several times as fast as libspng widens them; the rest through libspng.
bool IsTabled(const spng_ihdr& header)
{
    return header.color_type == SPNG_COLOR_TYPE_INDEXED ||
           (header.color_type == SPNG_COLOR_TYPE_GRAYSCALE && header.bit_depth <= 8);
}

// What a pixel costs as it becomes RGBA8, however it is interlaced.
std::int64_t WorkPerPixel(const spng_ihdr& header)
{
    const bool isEightBit = header.bit_depth == 8;
    std::int64_t work = 28;
    if (IsTabled(header))
        work = 19;
    else if (isEightBit && header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)
        work = 2;
    else if (isEightBit && header.color_type == SPNG_COLOR_TYPE_TRUECOLOR)
        work = 9;
    return work;
}

using Rgba = std::array<std::uint8_t, 4>;

// The colour of each value of a sample: an index past the palette is opaque black, as libspng reads it, and the shade
// of grey that tRNS names is clear.
std::array<Rgba, 256> ColourTable(spng_ctx* png, const spng_ihdr& header)
{
    std::array<Rgba, 256> table;
    table.fill({0, 0, 0, 255});
    spng_trns trns{};
    const bool hasClear = spng_get_trns(png, &trns) == 0;
    spng_plte palette{};
    if (header.color_type == SPNG_COLOR_TYPE_INDEXED && spng_get_plte(png, &palette) == 0)
        for (std::uint32_t i = 0; i < palette.n_entries; ++i)
        {
            const spng_plte_entry& entry = palette.entries[i];
            const bool isClear = hasClear && i < trns.n_type3_entries;
            table[i] = {entry.red, entry.green, entry.blue, isClear ? trns.type3_alpha[i] : std::uint8_t(255)};
        }
    const int most = (1 << header.bit_depth) - 1;
    for (int value = 0; header.color_type == SPNG_COLOR_TYPE_GRAYSCALE && value <= most; ++value)
    {
        const auto shade = std::uint8_t(value * 255 / most);
        table[std::size_t(value)] = {shade, shade, shade,
                                     hasClear && value == trns.gray ? std::uint8_t(0) : std::uint8_t(255)};
    }
    return table;
}

// The samples of `depth` bits at firstX, firstX + stepX, ... of `samples`, packed from the top bit, become their
// colours in `row`.
void LookUp(const std::vector<std::uint8_t>& samples, int depth, const std::array<Rgba, 256>& table, int firstX,
            int stepX, std::vector<std::uint8_t>& row)
{
    const unsigned mask = (1u << depth) - 1;
    for (std::size_t x = std::size_t(firstX), width = row.size() / 4; x < width; x += std::size_t(stepX))
    {
        const std::size_t bit = x * std::size_t(depth);
        const unsigned value = unsigned(samples[bit / 8]) >> (8 - depth - int(bit % 8)) & mask;
        std::memcpy(&row[4 * x], table[value].data(), 4);
    }
}

// The work that a decode has left, spent as it goes: it runs out past the use's budget, once the thread has spent
// more processor time than the budget stands for, or once the game is ending.
class Work
{
public:
    Work(std::int64_t budget, bool isTimed) : m_Left(budget), m_IsTimed(isTimed)
    {
        if (isTimed)
            m_Deadline = ProcessorNanoseconds() + budget / WorkPerNanosecond / 4 * BackstopQuarters;
    }

    // A read of `bytes` of the file, of whichever chunk.
    bool Read(std::size_t bytes) { return Spend(WorkPerRead + std::int64_t(bytes) * WorkPerByteRead); }

    // A row inflated, unfiltered and widened, which costs `work`.
    bool Row(std::int64_t work) { return Spend(work); }

private:
    bool Spend(std::int64_t work)
    {
        m_Left -= work;
        m_SinceLooked += work;
        if (m_IsTimed && m_SinceLooked >= WorkBetweenLooks)
        {
            m_SinceLooked = 0;
            m_IsLate = ProcessorNanoseconds() > m_Deadline;
        }
        return m_Left >= 0 && !m_IsLate && !Worker::IsStopping();
    }

    std::int64_t m_Left, m_Deadline = 0, m_SinceLooked = 0;
    bool m_IsTimed, m_IsLate = false;
};

// Spends what a row of this pass costs: its bytes inflated and unfiltered, and its pixels.
bool SpendOnRow(Work& work, const spng_ihdr& header, const spng_row_info& info, std::pair<int, int> columns)
{
    const std::int64_t pixels = (std::int64_t(header.width) - columns.first + columns.second - 1) / columns.second;
    const std::int64_t bytes = RowBytes(header, pixels);
    const std::int64_t spreading = !header.interlace_method ? 0
                                   : columns.second > 1     ? WorkPerSpreadPixel
                                                            : WorkPerInterlacedPixel;
    return work.Row(bytes * WorkPerByteByFilter[std::min<std::size_t>(info.filter, 4)] +
                    pixels * (WorkPerPixel(header) + spreading));
}

// The file, handed to libspng a read at a time, each paid for.
struct Source
{
    std::string_view bytes;
    Work& work;
    std::size_t at = 0;
};

int Read(spng_ctx*, void* user, void* to, std::size_t length)
{
    Source& source = *static_cast<Source*>(user);
    if (!source.work.Read(length))
        return SPNG_IO_ERROR;
    if (length > source.bytes.size() - source.at)
        return SPNG_IO_EOF;
    std::memcpy(to, source.bytes.data() + source.at, length);
    source.at += length;
    return 0;
}

// Hands each row to `average` as libspng inflates it, with the interlaced passes' rows in the order in which they come,
// for as long as the work lasts.
bool DecodeRows(spng_ctx* png, const spng_ihdr& header, Work& work, BoxAverage& average)
{
    const bool isTabled = IsTabled(header);
    std::vector<std::uint8_t> row(4 * std::size_t(header.width)), samples(isTabled ? header.width : 0);
    std::vector<std::uint8_t>& decoded = isTabled ? samples : row;
    if (spng_decode_image(png, nullptr, 0, isTabled ? SPNG_FMT_PNG : SPNG_FMT_RGBA8,
                          (isTabled ? 0 : SPNG_DECODE_TRNS) | SPNG_DECODE_PROGRESSIVE))
        return false;
    const std::array<Rgba, 256> table = isTabled ? ColourTable(png, header) : std::array<Rgba, 256>{};
    for (;;)
    {
        spng_row_info info{};
        if (spng_get_row_info(png, &info))
            return false;
        const auto columns = header.interlace_method ? PassColumns(info.pass) : std::pair(0, 1);
        if (!SpendOnRow(work, header, info, columns))
            return false;
        if (isTabled && header.interlace_method) // libspng sets only the bits of this pass's samples
            std::fill(samples.begin(), samples.end(), std::uint8_t(0));
        const int error = spng_decode_row(png, decoded.data(), decoded.size());
        if (error && error != SPNG_EOI)
            return false;
        if (isTabled)
            LookUp(samples, header.bit_depth, table, columns.first, columns.second, row);
        average.Add(int(info.row_num), row.data(), columns.first, columns.second);
        if (error == SPNG_EOI)
            return true;
    }
}
} // namespace

// Only the output is held whole, with a row of sums, or the sums of the whole output for an interlaced file; so a
// declared side costs no memory, and the work of the rows that the file really holds is bounded by the use's budget.
std::optional<Picture> DecodePng(std::string_view bytes, const PictureUse& use, bool fromOutside)
{
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(0), spng_ctx_free);
    spng_ctx* png = context.get();
    Work work(fromOutside ? use.pngWork : INT64_MAX, fromOutside && use.isTimed);
    Source source{bytes, work};
    spng_ihdr header{};
    if (!png || spng_set_image_limits(png, Picture::LongestSide, Picture::LongestSide) ||
        spng_set_chunk_limits(png, PngRoomBesidesPixels, PngRoomBesidesPixels) ||
        spng_set_png_stream(png, Read, &source) || spng_get_ihdr(png, &header) || bytes.size() > LongestPng(header))
        return std::nullopt;

    const Size2 size(int(header.width), int(header.height));
    BoxAverage average(size, HalvingsFor(size, use.drawnSide), !header.interlace_method);
    if (!DecodeRows(png, header, work, average))
        return std::nullopt;
    return average.Finish();
}
