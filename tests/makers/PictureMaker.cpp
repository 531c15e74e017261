/*
 * Makes pictures for tests, as pixels or as encoded PNG and JPEG bytes. The painters compute their
 * pixels from the arguments alone, so the same call gives the same picture. Ordinary PNG files go
 * through SpngPng, which drives libspng and answers an empty string when encoding fails. Streams
 * that a normal encoder would not write are put together by hand: DeflateBits collects the
 * compressed bits, ClearPngAround adds the checksum and headers, and Chunk frames each part. Two
 * further functions take a finished PNG apart and put chunks in between.
 */
#include "PictureMaker.h"

#include "app/helpers/Crc32.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

// Keeps the low 32 bits, highest byte first: 258 becomes the bytes 0, 0, 1, 2.
std::string BigEndian(std::size_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers the type as well. An empty chunk is
// therefore still 12 bytes long.
std::string Chunk(std::string_view type, std::string_view data)
{
    const std::string typed = std::string(type) + std::string(data);
    return BigEndian(data.size()) + typed + BigEndian(Crc32().ComputeChecksum(typed));
}

// Asks rowOf for the rows from top to bottom, once each. A plain picture is encoded row by row and
// never held whole. An interlaced one is gathered first, because its passes take pixels from all
// over the picture.
std::string SpngPng(const spng_ihdr& header, const std::function<std::string(int)>& rowOf, SpngWriting writing)
{
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    // The library takes a pointer to a header that is not const, so it gets a copy.
    spng_ihdr written = header;
    // Without this there would be no buffer to fetch at the end.
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, writing.filters);
    spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, writing.level);
    spng_set_ihdr(encoder.get(), &written);
    if (writing.palette)
        spng_set_plte(encoder.get(), &*writing.palette);
    if (writing.clear)
        spng_set_trns(encoder.get(), &*writing.clear);
    const bool isWhole = header.interlace_method != SPNG_INTERLACE_NONE;
    std::string whole;
    for (int y = 0; isWhole && y < int(header.height); ++y)
        whole += rowOf(y);
    // For a plain picture this call only starts the encoding, with no pixels yet, and the rows
    // follow below. The finalize flag has the end of the file written after the last row.
    if (spng_encode_image(encoder.get(), isWhole ? whole.data() : nullptr, whole.size(), SPNG_FMT_PNG,
                          (isWhole ? 0 : SPNG_ENCODE_PROGRESSIVE) | SPNG_ENCODE_FINALIZE))
        return "";
    for (int y = 0; !isWhole && y < int(header.height); ++y)
    {
        const std::string row = rowOf(y);
        // SPNG_EOI is how the library reports that the last row is done, so it is no failure.
        if (const int error = spng_encode_row(encoder.get(), row.data(), row.size()); error && error != SPNG_EOI)
            return "";
    }
    std::size_t length = 0;
    int error = 0;
    // The buffer passes to the caller and came from malloc, hence free. The call also sets the
    // length and the error that the next line reads.
    const std::unique_ptr<char, void (*)(void*)> bytes(
        static_cast<char*>(spng_get_png_buffer(encoder.get(), &length, &error)), std::free);
    return error ? "" : std::string(bytes.get(), length);
}

std::string SpngPng(const spng_ihdr& header, std::string_view samples, SpngWriting writing)
{
    // The samples are packed rows of equal size. For 2 by 2 pixels of 8-bit RGBA, 16 bytes give 8
    // per row, and row 1 starts at byte 8.
    const std::size_t rowBytes = samples.size() / header.height;
    return SpngPng(
        header, [&](int y) { return std::string(samples.substr(std::size_t(y) * rowBytes, rowBytes)); }, writing);
}

std::string OneColourPng(int side)
{
    spng_plte palette{.n_entries = 1};
    palette.entries[0] = {.red = 0x33, .green = 0x66, .blue = 0x99};
    const spng_ihdr header{.width = std::uint32_t(side),
                           .height = std::uint32_t(side),
                           .bit_depth = 1,
                           .color_type = SPNG_COLOR_TYPE_INDEXED};
    // One bit a pixel, rounded up to whole bytes: a side of 10 takes 2 bytes. All bits are zero,
    // so each pixel is the palette's only entry.
    const std::string row(std::size_t(side + 7) / 8, '\0');
    return SpngPng(header, [&](int) { return row; }, {.palette = palette});
}

std::string ClearPng(int side, int bits, int filter, std::uint8_t interlace)
{
    const spng_ihdr header{.width = std::uint32_t(side),
                           .height = std::uint32_t(side),
                           .bit_depth = std::uint8_t(bits),
                           .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
                           .interlace_method = interlace};
    // Four channels of bits / 8 bytes each make bits / 2 bytes a pixel: 4 at 8 bits and 8 at 16.
    const std::string row(std::size_t(side) * std::size_t(bits / 2), '\0');
    return SpngPng(header, [&](int) { return row; }, {.filters = filter});
}

// Cuts the first data chunk in two and puts the empty ones between the halves. The joined data
// stays the same, so a decoder should see the same picture. The PNG must contain a data chunk.
std::string WithEmptyChunks(std::string_view png, int empty)
{
    // The search finds the chunk's type, and the chunk begins with its length four bytes before
    // that.
    const std::size_t at = png.find("IDAT") - 4;
    // Each byte is made unsigned first, as a char from 0x80 up could be negative and spoil the
    // sum.
    const std::size_t length = std::size_t(std::uint8_t(png[at])) << 24 | std::size_t(std::uint8_t(png[at + 1])) << 16 |
                               std::size_t(std::uint8_t(png[at + 2])) << 8 | std::uint8_t(png[at + 3]);
    const std::string_view data = png.substr(at + 8, length);
    std::string split = std::string(png.substr(0, at)) + Chunk("IDAT", data.substr(0, length / 2));
    for (int i = 0; i < empty; ++i)
        split += Chunk("IDAT", "");
    // The old chunk took 12 bytes besides its data, for the length, the type and the checksum.
    // Whatever followed it is kept.
    return split + Chunk("IDAT", data.substr(length / 2)) + std::string(png.substr(at + 12 + length));
}

// Pixels, when given, replace the picture's own and must match its size and the format. The zero
// passed after the width tells the library that the rows are packed without gaps.
std::string Jpeg(const Picture& picture, int flags, int subsampling, const std::vector<std::uint8_t>& pixels,
                 int format)
{
    const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    if (tjCompress2(encoder.get(), pixels.empty() ? picture.m_Pixels.data() : pixels.data(), picture.m_Size.x, 0,
                    picture.m_Size.y, format, &bytes, &length, subsampling, 90, flags) != 0)
        return "";
    std::string jpeg(reinterpret_cast<const char*>(bytes), length);
    // The library allocated these bytes, so they go back through its own function, after the copy
    // is made.
    tjFree(bytes);
    return jpeg;
}

namespace
{
// The same numbers on every run, unlike rand().
std::uint32_t Hash(std::uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    return value ^ value >> 16;
}

// Writes straight into the pixel buffer, so the rectangle has to lie within the picture. Slow
// waves give the shades, and the noise depends only on the place within the rectangle.
void PaintPhoto(Picture& picture, int left, int top, Size2 size, int grain)
{
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            const float u = float(x) / 97.0f, v = float(y) / 131.0f;
            const std::uint32_t noise = Hash(std::uint32_t(y * 65536 + x));
            std::uint8_t* pixel =
                &picture.m_Pixels[4 * (std::size_t(top + y) * std::size_t(picture.m_Size.x) + std::size_t(left + x))];
            for (int channel = 0; channel < 3; ++channel)
            {
                // The waves move at most 55 and 35 from 128, so the shade stays between 38 and 218
                // before the grain is added.
                const float shade = 128 + 55 * std::sin(u + float(channel) * 1.7f) * std::cos(v - float(channel)) +
                                    35 * std::sin((u + v) * 2.3f + float(channel));
                // Each channel takes its own byte of the noise. A grain of 11 gives 0 to 10, less
                // 5, so -5 to 5, and a grain of 0 changes nothing.
                const int grained = int((noise >> (8 * channel) & 255) * unsigned(grain) / 256) - grain / 2;
                pixel[channel] = std::uint8_t(std::clamp(int(shade) + grained, 0, 255));
            }
            pixel[3] = 255;
        }
}
} // namespace

Picture PhotoLike(Size2 size, int grain)
{
    Picture picture(size);
    PaintPhoto(picture, 0, 0, size, grain);
    return picture;
}

Picture ScreenshotLike(Size2 size)
{
    Picture picture(size, Rgb(0xF4F4F6));
    const auto fill = [&](int left, int top, int right, int bottom, Colour colour) {
        for (int y = top; y < std::min(bottom, size.y); ++y)
            for (int x = left; x < std::min(right, size.x); ++x)
                picture.Set(x, y, colour);
    };
    fill(0, 0, size.x, size.y / 16, Rgb(0x1D1D1F)); // the status and title bars
    // At 1080 by 1920 the photo is 810 high and spans rows 240 to 1049. The first button then
    // starts at row 1146, and the next ones 160 rows apart.
    PaintPhoto(picture, 0, size.y / 8, Size2(size.x, size.x * 3 / 4), 11);
    for (int button = 0; button < 3; ++button)
    {
        const int top = size.y / 8 + size.x * 3 / 4 + size.y / 20 + button * size.y / 12;
        fill(size.x / 24, top, size.x - size.x / 24, top + size.y / 16, Rgb(0xD0D0D8));
    }
    return picture;
}

Picture FlatArt(Size2 size)
{
    Picture picture(size, Rgb(0x336699));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            // The circle is tested first, so it covers the square where they overlap. At 100 by
            // 100, pixel (32, 32) lies in both and comes out in the circle's colour. Edges are not
            // blended, so three colours are all there is.
            const int dx = x - size.x / 2, dy = y - size.y / 2, radius = size.x * 3 / 10;
            if (dx * dx + dy * dy < radius * radius)
                picture.Set(x, y, Rgb(0xFFCC00));
            else if (x < size.x / 3 && y < size.y / 3)
                picture.Set(x, y, Rgb(0xCC3333));
        }
    return picture;
}

std::string LibraryPng(const Picture& picture, std::uint8_t colourType, std::uint8_t interlace, int level)
{
    const spng_ihdr header{.width = std::uint32_t(picture.m_Size.x),
                           .height = std::uint32_t(picture.m_Size.y),
                           .bit_depth = 8,
                           .color_type = colourType,
                           .interlace_method = interlace};
    const auto rowOf = [&](int y) {
        std::string row;
        for (int x = 0; x < picture.m_Size.x; ++x)
        {
            const auto* pixel = reinterpret_cast<const char*>(
                &picture.m_Pixels[4 * (std::size_t(y) * std::size_t(picture.m_Size.x) + std::size_t(x))]);
            // The weights 3, 4 and 1 add up to 8, so white stays 255. A type that is neither grey
            // nor plain RGB gets four bytes a pixel.
            if (colourType == SPNG_COLOR_TYPE_GRAYSCALE)
                row += char((std::uint8_t(pixel[0]) * 3 + std::uint8_t(pixel[1]) * 4 + std::uint8_t(pixel[2])) / 8);
            else
                row.append(pixel, colourType == SPNG_COLOR_TYPE_TRUECOLOR ? 3 : 4);
        }
        return row;
    };
    return SpngPng(header, rowOf, {.level = level});
}

namespace
{
// Deflate's bits, from the lowest of each byte; a Huffman code goes from its top bit.
class DeflateBits
{
public:
    // Lowest bit first: the value 0b100 in three bits goes out as 0, 0, 1. A count of zero writes
    // nothing, which length codes without extra bits rely on.
    void Put(unsigned value, int count)
    {
        for (int bit = 0; bit < count; ++bit)
            PutBit(value >> bit & 1);
    }
    // Highest bit first, the reverse of Put: the code 0b10 goes out as 1, 0.
    void PutCode(unsigned code, int length)
    {
        for (int bit = length - 1; bit >= 0; --bit)
            PutBit(code >> bit & 1);
    }
    // Fills up the last byte with zero bits. PutBit sets the count back to zero at the eighth bit,
    // which ends the loop, and a full byte gets no padding.
    void Align()
    {
        while (m_Count)
            PutBit(0);
    }
    void PutBytes(std::string_view bytes)
    {
        Align();
        m_Bytes += bytes;
    }
    // Moves the bytes out, so it is the last call on a writer.
    std::string Finish()
    {
        Align();
        return std::move(m_Bytes);
    }

private:
    void PutBit(unsigned bit)
    {
        m_Byte = std::uint8_t(m_Byte | bit << m_Count);
        if (++m_Count == 8)
        {
            m_Bytes += char(m_Byte);
            m_Byte = 0, m_Count = 0;
        }
    }

    std::string m_Bytes;
    // The bits that do not yet fill a byte. Between calls there are 0 to 7 of them, as m_Count
    // says.
    std::uint8_t m_Byte = 0;
    int m_Count = 0;
};

// The rest of a clear RGBA picture of `side` around its deflate data: the zlib stream, its chunks.
std::string ClearPngAround(int side, std::string deflated, std::string_view inflated)
{
    // The Adler-32 checksum that ends a zlib stream, taken over the bytes before compression.
    // Zeros leave a at 1 and add 1 to b each time: 18 of them give a = 1 and b = 18.
    std::uint32_t a = 1, b = 0;
    for (const char byte : inflated)
    {
        a = (a + std::uint8_t(byte)) % 65521;
        b = (b + a) % 65521;
    }
    const std::string stream = "\x78\x01" + deflated + BigEndian(b << 16 | a);
    // The length of 5 is given because the literal holds zero bytes, at the first of which a plain
    // C string would end. The values are 8 bits a channel, RGBA, and no interlacing.
    const std::string header =
        BigEndian(std::size_t(side)) + BigEndian(std::size_t(side)) + std::string("\x08\x06\0\0\0", 5);
    std::string png = "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header);
    // Splits the stream into data chunks of at most 1 MiB, which a decoder joins again.
    for (std::size_t at = 0; at < stream.size(); at += 1 << 20)
        png += Chunk("IDAT", stream.substr(at, 1 << 20));
    return png + Chunk("IEND", "");
}

// Deflate's length codes from 257: the shortest length of each, and its extra bits.
constexpr std::array<int, 29> LengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// A symbol of deflate's fixed codes.
void PutFixed(DeflateBits& bits, int symbol)
{
    // The symbol's range decides the length of its code. A zero byte becomes the 8-bit code 0x30,
    // and 256, the end of a block, becomes seven zero bits.
    if (symbol < 144)
        bits.PutCode(unsigned(0x30 + symbol), 8);
    else if (symbol < 256)
        bits.PutCode(unsigned(0x190 + symbol - 144), 9);
    else if (symbol < 280)
        bits.PutCode(unsigned(symbol - 256), 7);
    else
        bits.PutCode(unsigned(0xC0 + symbol - 280), 8);
}
} // namespace

namespace
{
// The last block, of fixed codes: `inflated` bytes of zeros, a literal and then a match a byte back, again and again,
// each `every` bytes.
void PutRuns(DeflateBits& bits, std::size_t inflated, int every)
{
    // Written lowest bit first: a 1 for the last block, then the type for fixed codes.
    bits.Put(0b011, 3);
    for (std::size_t at = 0; at < inflated;)
    {
        PutFixed(bits, 0);
        // The literal comes first, as a match needs a byte to look back at. For 600 bytes and an
        // `every` of 258 the rounds cover 258, 258 and 84. A match reaches 258 bytes at most, so
        // `every` may not exceed 259.
        const std::size_t run = std::min<std::size_t>(std::size_t(every - 1), inflated - at - 1);
        at += 1 + run;
        // Deflate has no match shorter than three bytes, so a short rest is written out as
        // literals.
        if (run < 3)
        {
            for (std::size_t i = 0; i < run; ++i)
                PutFixed(bits, 0);
            continue;
        }
        std::size_t code = 0;
        // Finds the last base that is not above the run. A run of 257 stops at index 27, whose
        // base is 227, so symbol 284 goes out with 30 in its five extra bits. A run of 258 has a
        // symbol of its own.
        while (code + 1 < LengthBase.size() && std::size_t(LengthBase[code + 1]) <= run)
            ++code;
        PutFixed(bits, 257 + int(code));
        bits.Put(unsigned(run) - unsigned(LengthBase[code]), LengthExtra[code]);
        bits.PutCode(0, 5); // a byte back
    }
    PutFixed(bits, 256);
}
} // namespace

// Puts blocks that produce no output before the real data. Each one describes a full set of codes
// and then ends at once, so it costs a decoder work for 92 bits of input.
std::string EmptyBlocksPng(int side, std::size_t blocks)
{
    // Each row has a filter byte and four bytes a pixel: a side of 2 gives 2 * 9 = 18 bytes.
    const std::string inflated(std::size_t(side) * (1 + 4 * std::size_t(side)), '\0');
    DeflateBits bits;
    for (std::size_t block = 0; block < blocks; ++block)
    {
        bits.Put(0b100, 3);                              // not the last; dynamic codes
        bits.Put(0, 5), bits.Put(0, 5), bits.Put(14, 4); // 257 lengths, 1 distance, 18 code length codes
        // The format fixes this odd order. Symbol 1 is the 18th in it, which is why 18 lengths are
        // sent. One code of one bit and two of two bits use up the code space exactly.
        for (const int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1})
            bits.Put(symbol == 18 ? 1 : symbol == 0 || symbol == 1 ? 2 : 0, 3); // 18: 0, 0: 10, 1: 11
        bits.PutCode(0, 1), bits.Put(138 - 11, 7);                              // 138 zeros
        bits.PutCode(0, 1), bits.Put(118 - 11, 7);                              // 118 more: none for 0 to 255
        bits.PutCode(0b11, 2);                                                  // one bit for the end of the block
        bits.PutCode(0b10, 2);                                                  // and no distance
        bits.PutCode(0, 1);                                                     // the end of the block
    }
    PutRuns(bits, inflated.size(), 258);
    return ClearPngAround(side, bits.Finish(), inflated);
}

// The smaller `every` is, the more symbols the same picture takes: at 4, each literal is followed
// by a match of three, and at 3 or less there are only literals.
std::string InterruptedRunsPng(int side, int every)
{
    const std::string inflated(std::size_t(side) * (1 + 4 * std::size_t(side)), '\0');
    DeflateBits bits;
    PutRuns(bits, inflated.size(), every);
    return ClearPngAround(side, bits.Finish(), inflated);
}

std::string WithPrivateChunks(std::string_view png, std::size_t bytes)
{
    // The header chunk must stay first, so the new ones go right behind it. Its 25 bytes are 13 of
    // data and the 12 around them.
    constexpr std::size_t afterHeader = 8 + 25; // the signature and the header chunk
    std::string chunks;
    // At most 65536 bytes go into a chunk: 100000 become one of 65536 and one of 34464, and zero
    // adds none. The lower-case first letter of the type marks a chunk that a decoder may skip.
    for (std::size_t left = bytes; left > 0; left -= std::min<std::size_t>(left, 1 << 16))
        chunks += Chunk("prVt", std::string(std::min<std::size_t>(left, 1 << 16), '\x5A'));
    return std::string(png.substr(0, afterHeader)) + chunks + std::string(png.substr(afterHeader));
}
