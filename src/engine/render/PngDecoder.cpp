#include "engine/render/BoxAverage.h"
#include "engine/render/PictureDecoders.h"

#include <spng.h>

#include <array>

namespace
{
constexpr std::size_t PngRoomBesidesPixels = 1 << 20; // text, colour profile and the like, in the file and in memory

// The most bytes that a PNG of its size needs: every row stored uncompressed, twice over to cover interlacing and the
// framing of chunks and blocks, and room for the other chunks. Past it, the file holds padding, which would only cost
// the reader time.
std::size_t LongestPng(const spng_ihdr& header)
{
    constexpr std::array<std::size_t, 7> channels = {1, 0, 3, 1, 2, 0, 4}; // by colour type, which the reader checked
    const std::size_t rowBytes = 1 + (header.width * channels[header.color_type] * header.bit_depth + 7) / 8;
    return 2 * header.height * rowBytes + PngRoomBesidesPixels;
}

// Deflate packs at most 1032 bytes of rows into a byte, so no picture of a byte a pixel or more is denser than this,
// past a small one's framing. One of fewer bits a pixel can be eight times as dense: a few kilobytes could then declare
// 4096 by 4096, whose rows take long to widen however little they hold, and only a nearly blank picture is that dense.
bool IsDenserThanAPicture(const spng_ihdr& header, std::size_t bytes)
{
    constexpr std::size_t MostPixelsPerByte = 1024, PixelsOfAnySmallPicture = 512 * 512;
    return std::size_t(header.width) * header.height > PixelsOfAnySmallPicture + MostPixelsPerByte * bytes;
}

// Where the pixels of a row of this pass of an interlaced file lie across it: the first, and the step to the next.
std::pair<int, int> PassColumns(int pass)
{
    constexpr std::array<int, 7> first = {0, 4, 0, 2, 0, 1, 0}, step = {8, 8, 4, 4, 2, 2, 1};
    return {first[std::size_t(pass)], step[std::size_t(pass)]};
}

// libspng widens grey of fewer than 8 bits to RGBA a sample at a time, five times as slowly as any other kind, where it
// reads it as 8-bit grey as fast as the rest.
bool IsNarrowGrey(const spng_ihdr& header)
{
    return header.color_type == SPNG_COLOR_TYPE_GRAYSCALE && header.bit_depth < 8;
}

// The shade of narrow grey, at 8 bits, that its tRNS chunk makes transparent; none of them when it has none.
int ClearGrey(spng_ctx* png, const spng_ihdr& header)
{
    spng_trns trns{};
    return spng_get_trns(png, &trns) ? 256 : trns.gray * 255 / ((1 << header.bit_depth) - 1);
}

// 8-bit grey at the start of `row` becomes RGBA, from the end, so that no shade is written over before it is read.
void WidenGrey(std::vector<std::uint8_t>& row, int clearGrey)
{
    for (std::size_t x = row.size() / 4; x-- > 0;)
    {
        const std::uint8_t shade = row[x];
        row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = shade;
        row[4 * x + 3] = shade == clearGrey ? 0 : 255;
    }
}

// Hands each row to `average` as libspng inflates it, with the interlaced passes' rows in the order in which they come.
bool DecodeRows(spng_ctx* png, const spng_ihdr& header, BoxAverage& average)
{
    std::vector<std::uint8_t> row(4 * std::size_t(header.width));
    const bool isNarrowGrey = IsNarrowGrey(header);
    const int format = isNarrowGrey ? SPNG_FMT_G8 : SPNG_FMT_RGBA8;
    if (spng_decode_image(png, nullptr, 0, format, (isNarrowGrey ? 0 : SPNG_DECODE_TRNS) | SPNG_DECODE_PROGRESSIVE))
        return false;
    const int clearGrey = isNarrowGrey ? ClearGrey(png, header) : 0;
    for (;;)
    {
        spng_row_info info{};
        if (spng_get_row_info(png, &info))
            return false;
        const int error = spng_decode_row(png, row.data(), row.size());
        if (error && error != SPNG_EOI)
            return false;
        if (isNarrowGrey)
            WidenGrey(row, clearGrey);
        const auto [firstX, stepX] = header.interlace_method ? PassColumns(info.pass) : std::pair(0, 1);
        average.Add(int(info.row_num), row.data(), firstX, stepX);
        if (error == SPNG_EOI)
            return true;
    }
}
} // namespace

// Only the output is held whole, with a row of sums, or the sums of the whole output for an interlaced file; so a
// declared side costs time for the rows that the file really holds, and no memory.
std::optional<Picture> DecodePng(std::string_view bytes, int drawnSide, bool fromOutside)
{
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(0), spng_ctx_free);
    spng_ctx* png = context.get();
    spng_ihdr header{};
    if (!png || spng_set_image_limits(png, Picture::LongestSide, Picture::LongestSide) ||
        spng_set_chunk_limits(png, PngRoomBesidesPixels, PngRoomBesidesPixels) ||
        spng_set_png_buffer(png, bytes.data(), bytes.size()) || spng_get_ihdr(png, &header) ||
        bytes.size() > LongestPng(header) || (fromOutside && IsDenserThanAPicture(header, bytes.size())))
        return std::nullopt;

    const Size2 size(int(header.width), int(header.height));
    BoxAverage average(size, HalvingsFor(size, drawnSide), !header.interlace_method);
    if (!DecodeRows(png, header, average))
        return std::nullopt;
    return average.Finish();
}
