// What an outside picture costs to decode: its time, and how far the resident memory peaks while it decodes, for the
// pictures that players and services send and for the hostile ones that the fuzzer keeps.

#include "Measures.h"
#include "PictureMaker.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <map>

namespace
{
const PictureUse &Avatar = PictureUses::Avatar, &Story = PictureUses::Story;

// An encoded file with the use whose limits it is decoded under. The name labels the counters, and
// its start decides whether the sample counts as hostile.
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
    // Pixel 0 gets 0, 30, 60 and pixel 1 gets 160, 190, 220, with every fourth byte an opaque
    // alpha. Adding the row number shifts the pattern by a pixel on each row of an even width,
    // which makes a chequerboard; at an odd width such as 4095 it cancels out and leaves upright
    // stripes.
    for (std::size_t i = 0; i < picture.m_Pixels.size(); ++i)
        picture.m_Pixels[i] =
            i % 4 == 3 ? 255 : std::uint8_t((i / 4 + i / 4 / std::size_t(size.x)) % 2 * 160 + i % 4 * 30);
    return picture;
}

// Grey of a bit a pixel, as noise or blank.
std::string GreyBitsPng(int side, bool isNoise)
{
    // Eight pixels share a byte, so the side must be a multiple of eight: 4096 pixels take 512
    // bytes. Left at zero, the row is the blank picture.
    std::string row(std::size_t(side / 8), '\0');
    // The noise is computed from the index, not drawn at random, so each run measures the same
    // file. Byte 1, for example, is 2654435761 >> 13 = 324027, of which the low eight bits, 187,
    // are kept.
    for (std::size_t i = 0; isNoise && i < row.size(); ++i)
        row[i] = char(i * 2654435761u >> 13);
    const spng_ihdr header{.width = std::uint32_t(side),
                           .height = std::uint32_t(side),
                           .bit_depth = 1,
                           .color_type = SPNG_COLOR_TYPE_GRAYSCALE};
    // The one row is handed out for every row index, so the noise varies along a row but not from
    // one row to the next.
    return SpngPng(header, [&](int) { return row; },
                   {.filters = isNoise ? SPNG_DISABLE_FILTERING : SPNG_FILTER_CHOICE_ALL});
}

// With an EXIF block that says it is stored turned a quarter, as every portrait photo from a phone is.
std::string Turned(std::string_view jpeg)
{
    // The length is given because the text holds zero bytes, and without it the string would end
    // at the first of them.
    const std::string tiff("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
    const std::string segment = std::string("Exif\0\0", 6) + tiff;
    // The segment's length counts its own two bytes: 6 + 26 + 2 = 34, written high byte first as 0
    // and 34. The start marker is written anew ahead of the segment, so the first two bytes of the
    // picture are dropped; it must have at least those two.
    return "\xFF\xD8\xFF\xE1" + std::string{char((segment.size() + 2) >> 8), char(segment.size() + 2)} + segment +
           std::string(jpeg.substr(2));
}

std::string Kept(std::string_view name)
{
    // A file that cannot be read becomes a sample without bytes, and the run goes on.
    return Files::Read(Path(ZARVY_FIXTURE_DIR) / "fuzz/picture" / name).value_or("");
}

// Builds every sample up front. Names must differ, as they are the keys of the counters. A name
// that starts with the hostile prefix is compared with ordinary samples of the same drawn side, so
// at least one of those has to be in the list for each use that has hostile ones.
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
        {"avatar JPEG 128", Jpeg(Stripes({128, 128})), Avatar},
        {"avatar photo PNG 1024 as stb writes it", PhotoLike({1024, 1024}).EncodePng(), Avatar},
        {"avatar photo PNG 1024 as an image library writes it", LibraryPng(PhotoLike({1024, 1024})), Avatar},
        {"avatar photo PNG 1024 interlaced",
         LibraryPng(PhotoLike({1024, 1024}), SPNG_COLOR_TYPE_TRUECOLOR, SPNG_INTERLACE_ADAM7), Avatar},
        {"avatar photo PNG 1600 that fills 4 MiB", LibraryPng(PhotoLike({1600, 1600})), Avatar},
        {"avatar photo PNG 780 stored uncompressed",
         LibraryPng(PhotoLike({780, 780}), SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, SPNG_INTERLACE_NONE, 0), Avatar},
        {"avatar screenshot PNG 1284x2778", LibraryPng(ScreenshotLike({1284, 2778})), Avatar},
        {"avatar grey photo PNG 2048", LibraryPng(PhotoLike({2048, 2048}), SPNG_COLOR_TYPE_GRAYSCALE), Avatar},
        {"avatar flat art PNG 2048", LibraryPng(FlatArt({2048, 2048})), Avatar},
        {"avatar flat art PNG 2048 RGBA", LibraryPng(FlatArt({2048, 2048}), SPNG_COLOR_TYPE_TRUECOLOR_ALPHA), Avatar},
        {"story PNG 1200x630", Stripes({1200, 630}).EncodePng(), Story},
        {"story PNG 2048 Paeth-filtered", ClearPng(2048, 8, SPNG_FILTER_CHOICE_PAETH), Story},
        {"story progressive JPEG 1200x630", Jpeg(Stripes({1200, 630}), TJFLAG_PROGRESSIVE), Story},
        {"story progressive JPEG 3840x2160", Jpeg(Stripes({3840, 2160}), TJFLAG_PROGRESSIVE), Story},
        {"story progressive JPEG 2560x1440 at 4:4:4", Jpeg(Stripes({2560, 1440}), TJFLAG_PROGRESSIVE, TJSAMP_444),
         Story},
        {"story JPEG 4095", Jpeg(Stripes({4095, 4095})), Story},
        {"story photo 4000x3000 turned by EXIF", Turned(Jpeg(Stripes({4000, 3000}))), Story},
        {"story photo PNG 2300 that fills 8 MiB", LibraryPng(PhotoLike({2300, 2300})), Story},
        {"story progressive photo JPEG 3840x2160 of 6.7 MB", Jpeg(PhotoLike({3840, 2160}, 256), TJFLAG_PROGRESSIVE),
         Story},
        {"story flat art PNG 2896 RGBA", LibraryPng(FlatArt({2896, 2896}), SPNG_COLOR_TYPE_TRUECOLOR_ALPHA), Story},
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
        {"hostile: PNG 2048 run broken by a literal every 150 bytes", InterruptedRunsPng(2048, 150), Avatar},
        {"hostile: PNG 4096 run broken by a literal every 150 bytes", InterruptedRunsPng(4096, 150), Avatar},
        {"hostile: PNG 4096 behind 150 KB of private chunks",
         WithPrivateChunks(ClearPng(4096, 8, SPNG_FILTER_CHOICE_NONE), 150'000), Avatar},
        {"hostile: PNG of 4 MB of empty blocks of dynamic codes", EmptyBlocksPng(1024, 340'000), Avatar},
        {"hostile: story PNG 4096 16-bit RGBA, Paeth rows", ClearPng(4096, 16, SPNG_FILTER_CHOICE_PAETH), Story},
        {"hostile: story PNG 4096 run broken by a literal every 150 bytes", InterruptedRunsPng(4096, 150), Story},
        {"hostile: story PNG of 8 MB of empty blocks of dynamic codes", EmptyBlocksPng(1024, 680'000), Story},

    };
}

// As the game decodes it: at its use's limits, but with any file size, so that a large sample is weighed too.
std::optional<Picture> Decode(const Sample& sample)
{
    // Changed in a copy, so the sample keeps the limits it was listed with.
    PictureUse use = sample.use;
    use.largestFile = sample.bytes.size();
    return Picture::Decode(sample.bytes, use);
}

// The middle one of nine runs, so that a few runs slowed by other load do not move the result.
double MedianMilliseconds(const Sample& sample)
{
    Samples times;
    for (int run = 0; run < 9; ++run)
    {
        const double start = WallMilliseconds();
        // The picture is a temporary that dies at the end of this statement, so the time includes
        // freeing it. DoNotOptimize keeps the compiler from dropping a decode whose result nobody
        // reads.
        benchmark::DoNotOptimize(Decode(sample));
        times.push_back(WallMilliseconds() - start);
    }
    return times.Median();
}

bool IsHostile(const Sample& sample)
{
    // Only the start of the name counts, so a hostile story sample is named "hostile: story ...",
    // not the other way round.
    return std::string_view(sample.name).starts_with("hostile: ");
}

void Pictures(benchmark::State& state)
{
    // Every block past 64 KiB is mapped afresh and unmapped once freed, or malloc would serve a decode from the room
    // that making the samples freed, which is already resident, and the peak would not show it.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    for (auto _ : state)
    {
        // Made once for all measurements, so the cost of encoding the samples is in none of the
        // times.
        const std::vector<Sample> kinds = Kinds();
        std::vector<double> times;
        std::map<int, std::pair<double, const char*>> costliest; // by the side at which its use draws it
        for (const Sample& sample : kinds)
        {
            // This decode is outside the timed runs. It only tells whether the picture is
            // accepted, which goes into the counter's label.
            const bool shown = Decode(sample).has_value();
            times.push_back(MedianMilliseconds(sample));
            state.counters[fmt::format("{} ({}), ms", sample.name, shown ? "shown" : "refused")] = times.back();
            // The child starts with the samples already in memory, so the growth is what decoding
            // adds to the encoded bytes. The counter shows -1 if the child could not be measured.
            state.counters[fmt::format("{}, peak MiB", sample.name)] =
                PeakGrowthMiB([&] { benchmark::DoNotOptimize(Decode(sample)); });
            // The first look-up of a side creates its entry with 0 ms and no name, which the first
            // ordinary sample then replaces. Both names are references, so assigning to them
            // updates the map.
            auto& [most, name] = costliest[sample.use.drawnSide];
            if (!IsHostile(sample) && times.back() > most)
                most = times.back(), name = sample.name;
        }
        // Each hostile kind beside what the costliest ordinary picture of its use takes.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (IsHostile(kinds[i]))
            {
                // Looked up in a second pass, since the costliest is known only once all samples
                // are timed. times and kinds share their order, so index i is the same sample in
                // both: 30 ms beside an ordinary 20 ms gives 1.5.
                const auto& [most, name] = costliest[kinds[i].use.drawnSide];
                state.counters[fmt::format("{}, times the costliest ordinary, {} ({:.1f} ms)", kinds[i].name, name,
                                           most)] = times[i] / most;
            }
    }
}
} // namespace

// One iteration is enough, as the function repeats its own timed runs; more would encode every
// sample again and overwrite the same counters.
BENCHMARK(Pictures)->Iterations(1);
