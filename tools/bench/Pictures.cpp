// What an outside picture costs to decode: its time, and how far the resident memory peaks while it decodes, for the
// pictures that players and services send and for the hostile ones that the fuzzer keeps.

#include "Measures.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spng.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

namespace
{
constexpr int PlayerSide = 128, StorySide = 1024;

struct Sample
{
    const char* name;
    std::string bytes;
    int drawnSide;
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

std::string Jpeg(const Picture& picture, int flags = 0)
{
    const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    if (tjCompress2(encoder.get(), picture.m_Pixels.data(), picture.m_Size.x, 0, picture.m_Size.y, TJPF_RGBA, &bytes,
                    &length, TJSAMP_420, 85, flags) != 0)
        return "";
    std::string jpeg(reinterpret_cast<const char*>(bytes), length);
    tjFree(bytes);
    return jpeg;
}

// Grey of a bit a pixel, as noise or blank, which stb does not write.
std::string GreyBitsPng(int side, bool isNoise)
{
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = std::uint32_t(side),
                     .height = std::uint32_t(side),
                     .bit_depth = 1,
                     .color_type = SPNG_COLOR_TYPE_GRAYSCALE};
    std::string samples(std::size_t(side) * std::size_t(side / 8), '\0');
    for (std::size_t i = 0; isNoise && i < samples.size(); ++i)
        samples[i] = char(i * 2654435761u >> 13);
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_ihdr(encoder.get(), &header);
    if (spng_encode_image(encoder.get(), samples.data(), samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        return "";
    std::size_t length = 0;
    int error = 0;
    const std::unique_ptr<char, void (*)(void*)> bytes(
        static_cast<char*>(spng_get_png_buffer(encoder.get(), &length, &error)), std::free);
    return error ? "" : std::string(bytes.get(), length);
}

std::string Kept(std::string_view name)
{
    return Files::Read(Path(ZARVY_FIXTURE_DIR) / "fuzz/picture" / name).value_or("");
}

std::vector<Sample> Kinds()
{
    return {
        {"avatar JPEG 128", Jpeg(Stripes({128, 128})), PlayerSide},
        {"avatar PNG 2048", Stripes({2048, 2048}).EncodePng(), PlayerSide},
        {"avatar JPEG 2048", Jpeg(Stripes({2048, 2048})), PlayerSide},
        {"avatar progressive JPEG 2048", Jpeg(Stripes({2048, 2048}), TJFLAG_PROGRESSIVE), PlayerSide},
        {"avatar photo 4000x3000", Jpeg(Stripes({4000, 3000})), PlayerSide},
        {"avatar PNG 4096 of one colour", Picture({4096, 4096}, Rgb(0x336699)).EncodePng(), PlayerSide},
        {"avatar PNG 4096 of grey noise a bit a pixel", GreyBitsPng(4096, true), PlayerSide},
        {"story PNG 1200x630", Stripes({1200, 630}).EncodePng(), StorySide},
        {"story progressive JPEG 1200x630", Jpeg(Stripes({1200, 630}), TJFLAG_PROGRESSIVE), StorySide},
        {"story JPEG 4095", Jpeg(Stripes({4095, 4095})), StorySide},
        {"hostile: 1.4 KB progressive of 4096", Kept("avatar_progressive_jpeg_4096"), PlayerSide},
        {"hostile: 60 empty scans", Kept("progressive_jpeg_of_60_empty_scans"), PlayerSide},
        {"hostile: 100 empty scans", Kept("progressive_jpeg_of_100_empty_scans"), PlayerSide},
        {"hostile: arithmetic, 100 scans", Kept("arithmetic_jpeg_of_100_scans"), PlayerSide},
        {"hostile: PNG 4096 cut short", Kept("png_of_4096_cut_short"), PlayerSide},
        {"hostile: PNG 4096 blank a bit a pixel, 2 KB", GreyBitsPng(4096, false), PlayerSide},
    };
}

// In a child process, whose peak starts where the parent's resident memory stood: the others' peaks do not count.
double PeakGrowthMiB(const Sample& sample)
{
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0)
    {
        const double before = PeakResidentMiB();
        benchmark::DoNotOptimize(Picture::Decode(sample.bytes, PictureUse{sample.drawnSide, sample.bytes.size()}));
        const double growth = PeakResidentMiB() - before;
        _exit(write(ends[1], &growth, sizeof growth) == sizeof growth ? 0 : 1);
    }
    close(ends[1]);
    double growth = -1;
    if (child < 0 || read(ends[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return growth;
}

double MedianMilliseconds(const Sample& sample)
{
    Samples times;
    for (int run = 0; run < 9; ++run)
    {
        const double start = WallMilliseconds();
        benchmark::DoNotOptimize(Picture::Decode(sample.bytes, PictureUse{sample.drawnSide, sample.bytes.size()}));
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
        for (const Sample& sample : Kinds())
        {
            const bool shown =
                Picture::Decode(sample.bytes, PictureUse{sample.drawnSide, sample.bytes.size()}).has_value();
            state.counters[fmt::format("{} ({}), ms", sample.name, shown ? "shown" : "refused")] =
                MedianMilliseconds(sample);
            state.counters[fmt::format("{}, peak MiB", sample.name)] = PeakGrowthMiB(sample);
        }
}
} // namespace

BENCHMARK(Pictures)->Iterations(1);
