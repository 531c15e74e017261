// What an outside picture costs to decode: its time, and how far the resident memory peaks while it decodes, for the
// pictures that players and services send and for the hostile ones that the fuzzer keeps.

#include "Measures.h"
#include "app/helpers/Crc32.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spng.h>
#include <turbojpeg.h>

namespace
{
const PictureUse &Avatar = PictureUses::Avatar, &Story = PictureUses::Story;

struct Sample
{
    const char* name;
    std::string bytes;
    PictureUse use;
};

// Two colours a pixel apart everywhere, so that the files are as large as real photos, not flat colour.
Picture Stripes(Size2 size)
{
    Picture picture(size);
    for (std::size_t i = 0; i < picture.m_Pixels.size(); ++i)
        picture.m_Pixels[i] =
            i % 4 == 3 ? 255 : std::uint8_t((i / 4 + i / 4 / std::size_t(size.x)) % 2 * 160 + i % 4 * 30);
    return picture;
}

std::string Jpeg(const Picture& picture, int flags = 0, int subsampling = TJSAMP_420)
{
    const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    if (tjCompress2(encoder.get(), picture.m_Pixels.data(), picture.m_Size.x, 0, picture.m_Size.y, TJPF_RGBA, &bytes,
                    &length, subsampling, 85, flags) != 0)
        return "";
    std::string jpeg(reinterpret_cast<const char*>(bytes), length);
    tjFree(bytes);
    return jpeg;
}

// What stb does not write: samples of a bit or of 16 bits, a palette, interlaced passes, every row with one filter.
std::string SpngPng(spng_ihdr header, const std::string& row, int filters = SPNG_FILTER_CHOICE_ALL,
                    std::optional<spng_plte> palette = {})
{
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    std::string samples;
    for (std::uint32_t y = 0; y < header.height; ++y)
        samples += row;
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, filters);
    spng_set_ihdr(encoder.get(), &header);
    if (palette)
        spng_set_plte(encoder.get(), &*palette);
    if (spng_encode_image(encoder.get(), samples.data(), samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        return "";
    std::size_t length = 0;
    int error = 0;
    const std::unique_ptr<char, void (*)(void*)> bytes(
        static_cast<char*>(spng_get_png_buffer(encoder.get(), &length, &error)), std::free);
    return error ? "" : std::string(bytes.get(), length);
}

// Grey of a bit a pixel, as noise or blank.
std::string GreyBitsPng(int side, bool isNoise)
{
    std::string row(std::size_t(side / 8), '\0');
    for (std::size_t i = 0; isNoise && i < row.size(); ++i)
        row[i] = char(i * 2654435761u >> 13);
    const spng_ihdr header{.width = std::uint32_t(side),
                           .height = std::uint32_t(side),
                           .bit_depth = 1,
                           .color_type = SPNG_COLOR_TYPE_GRAYSCALE};
    return isNoise ? SpngPng(header, row, SPNG_DISABLE_FILTERING) : SpngPng(header, row);
}

// One colour, as an editor writes it: a palette of one entry, a bit a pixel.
std::string OneColourPng(int side)
{
    spng_plte palette{.n_entries = 1};
    palette.entries[0] = {.red = 0x33, .green = 0x66, .blue = 0x99};
    const spng_ihdr header{.width = std::uint32_t(side),
                           .height = std::uint32_t(side),
                           .bit_depth = 1,
                           .color_type = SPNG_COLOR_TYPE_INDEXED};
    return SpngPng(header, std::string(std::size_t(side + 7) / 8, '\0'), SPNG_FILTER_CHOICE_ALL, palette);
}

// Clear RGBA of `bits` a sample, every row with one filter, or interlaced: a few KB that declare 4096 by 4096.
std::string ClearPng(int side, int bits, int filter, std::uint8_t interlace = SPNG_INTERLACE_NONE)
{
    const spng_ihdr header{.width = std::uint32_t(side),
                           .height = std::uint32_t(side),
                           .bit_depth = std::uint8_t(bits),
                           .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
                           .interlace_method = interlace};
    return SpngPng(header, std::string(std::size_t(side) * std::size_t(bits / 2), '\0'), filter);
}

std::string BigEndian(std::size_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// Its first data chunk split in two around `empty` chunks of nothing.
std::string WithEmptyChunks(std::string_view png, int empty)
{
    const auto chunk = [](std::string_view data) {
        const std::string typed = "IDAT" + std::string(data);
        return BigEndian(data.size()) + typed + BigEndian(Crc32().ComputeChecksum(typed));
    };
    const std::size_t at = png.find("IDAT") - 4;
    const std::size_t length = std::size_t(std::uint8_t(png[at])) << 24 | std::size_t(std::uint8_t(png[at + 1])) << 16 |
                               std::size_t(std::uint8_t(png[at + 2])) << 8 | std::uint8_t(png[at + 3]);
    const std::string_view data = png.substr(at + 8, length);
    std::string split = std::string(png.substr(0, at)) + chunk(data.substr(0, length / 2));
    for (int i = 0; i < empty; ++i)
        split += chunk("");
    return split + chunk(data.substr(length / 2)) + std::string(png.substr(at + 12 + length));
}

// With an EXIF block that says it is stored turned a quarter, as every portrait photo from a phone is.
std::string Turned(std::string_view jpeg)
{
    const std::string tiff("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
    const std::string segment = std::string("Exif\0\0", 6) + tiff;
    return "\xFF\xD8\xFF\xE1" + std::string{char((segment.size() + 2) >> 8), char(segment.size() + 2)} + segment +
           std::string(jpeg.substr(2));
}

std::string Kept(std::string_view name)
{
    return Files::Read(Path(ZARVY_FIXTURE_DIR) / "fuzz/picture" / name).value_or("");
}

std::vector<Sample> Kinds()
{
    return {
        {"avatar JPEG at the side at which it is drawn", Jpeg(Stripes(Size2(Avatar.drawnSide))), Avatar},
        {"avatar PNG 2048", Stripes({2048, 2048}).EncodePng(), Avatar},
        {"avatar PNG 2048 RGBA-8", Stripes({2048, 2048}).EncodePng(true), Avatar},
        {"avatar PNG 2048 RGBA-8 of one colour", Picture({2048, 2048}, Rgb(0x336699)).EncodePng(true), Avatar},
        {"avatar PNG 1024 of one colour, 415 bytes", OneColourPng(1024), Avatar},
        {"avatar PNG 2048 of one colour", OneColourPng(2048), Avatar},
        {"avatar JPEG 2048", Jpeg(Stripes({2048, 2048})), Avatar},
        {"avatar progressive JPEG 2048", Jpeg(Stripes({2048, 2048}), TJFLAG_PROGRESSIVE), Avatar},
        {"avatar progressive JPEG 2048 at 4:4:4", Jpeg(Stripes({2048, 2048}), TJFLAG_PROGRESSIVE, TJSAMP_444), Avatar},
        {"avatar photo 4000x3000", Jpeg(Stripes({4000, 3000})), Avatar},
        {"avatar photo 4000x3000 turned by EXIF", Turned(Jpeg(Stripes({4000, 3000}))), Avatar},
        {"avatar CMYK JPEG", Kept("cmyk_jpeg"), Avatar},
        {"avatar PNG 4096 of one colour", Picture({4096, 4096}, Rgb(0x336699)).EncodePng(), Avatar},
        {"avatar PNG 4096 of grey noise a bit a pixel", GreyBitsPng(4096, true), Avatar},
        {"story PNG 1200x630", Stripes({1200, 630}).EncodePng(), Story},
        {"story PNG 2048 Paeth-filtered", ClearPng(2048, 8, SPNG_FILTER_CHOICE_PAETH), Story},
        {"story progressive JPEG 1200x630", Jpeg(Stripes({1200, 630}), TJFLAG_PROGRESSIVE), Story},
        {"story progressive JPEG 3840x2160", Jpeg(Stripes({3840, 2160}), TJFLAG_PROGRESSIVE), Story},
        {"story progressive JPEG 2560x1440 at 4:4:4", Jpeg(Stripes({2560, 1440}), TJFLAG_PROGRESSIVE, TJSAMP_444),
         Story},
        {"story JPEG 4095", Jpeg(Stripes({4095, 4095})), Story},
        {"story photo 4000x3000 turned by EXIF", Turned(Jpeg(Stripes({4000, 3000}))), Story},
        {"hostile: 1.4 KB progressive of 4096", Kept("avatar_progressive_jpeg_4096"), Avatar},
        {"hostile: 60 empty scans", Kept("progressive_jpeg_of_60_empty_scans"), Avatar},
        {"hostile: 100 empty scans", Kept("progressive_jpeg_of_100_empty_scans"), Avatar},
        {"hostile: arithmetic, 100 scans", Kept("arithmetic_jpeg_of_100_scans"), Avatar},
        {"hostile: PNG 4096 cut short", Kept("png_of_4096_cut_short"), Avatar},
        {"hostile: PNG 4096 blank a bit a pixel, 2 KB", GreyBitsPng(4096, false), Avatar},
        {"hostile: PNG 4096 16-bit RGBA, Paeth rows, 138 KB", ClearPng(4096, 16, SPNG_FILTER_CHOICE_PAETH), Avatar},
        {"hostile: PNG 4096 interlaced RGBA", ClearPng(4096, 8, SPNG_FILTER_CHOICE_NONE, SPNG_INTERLACE_ADAM7), Avatar},
        {"hostile: PNG 4096 of 349,000 empty chunks",
         WithEmptyChunks(ClearPng(4096, 8, SPNG_FILTER_CHOICE_NONE), 349'000), Avatar},
        {"hostile: story PNG 4096 16-bit RGBA, Paeth rows", ClearPng(4096, 16, SPNG_FILTER_CHOICE_PAETH), Story},
    };
}

// As the game decodes it: at its use's limits, but with any file size, so that a large sample is weighed too.
std::optional<Picture> Decode(const Sample& sample)
{
    PictureUse use = sample.use;
    use.largestFile = sample.bytes.size();
    return Picture::Decode(sample.bytes, use);
}

double MedianMilliseconds(const Sample& sample)
{
    Samples times;
    for (int run = 0; run < 9; ++run)
    {
        const double start = WallMilliseconds();
        benchmark::DoNotOptimize(Decode(sample));
        times.push_back(WallMilliseconds() - start);
    }
    return times.Median();
}

void Pictures(benchmark::State& state)
{
    // Every block past 64 KiB is mapped afresh and unmapped once freed, or malloc would serve a decode from the room
    // that making the samples freed, which is already resident, and the peak would not show it.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    for (auto _ : state)
    {
        const std::vector<Sample> kinds = Kinds();
        const double ordinary = MedianMilliseconds(kinds.front()); // a player's picture as the lists ask for it
        for (const Sample& sample : kinds)
        {
            const bool shown = Decode(sample).has_value();
            const double milliseconds = MedianMilliseconds(sample);
            state.counters[fmt::format("{} ({}), ms", sample.name, shown ? "shown" : "refused")] = milliseconds;
            state.counters[fmt::format("{}, peak MiB", sample.name)] =
                PeakGrowthMiB([&] { benchmark::DoNotOptimize(Decode(sample)); });
            if (std::string_view(sample.name).starts_with("hostile: PNG"))
                state.counters[fmt::format("{}, ten friends over ten ordinary, ms", sample.name)] =
                    10 * (milliseconds - ordinary);
        }
    }
}
} // namespace

BENCHMARK(Pictures)->Iterations(1);
