// What a trailer costs while it plays, from files that the content host could send: the peak of memory, the time that
// the decoder takes to its first picture or its refusal, and the longest frame, each in a process of its own.

#include "Measures.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/video/Mp4Tables.h"
#include "engine/video/VideoPlayer.h"
#include "playtest/Playtest.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace
{
constexpr int Frames = 300; // ten seconds: more than a shipped trailer lasts

Path Fixture(std::string_view name)
{
    return Path(ZARVY_FIXTURE_DIR) / name;
}

Path Shipped()
{
    return Paths::Resource("EmbeddedRemoteData_pancake_peak.mp4");
}

std::string Word(std::size_t value)
{
    std::string word(4, '\0');
    for (std::size_t byte = 0; byte < 4; ++byte)
        word[byte] = char(value >> (24 - 8 * byte));
    return word;
}

std::string Box(std::string_view type, std::string_view contents)
{
    return Word(8 + contents.size()).append(type).append(contents);
}

std::string FullBox(std::string_view type, std::uint8_t version, std::string_view fields)
{
    return Box(type, Word(std::size_t(version) << 24).append(fields));
}

// Puts `bytes` at the end of the last of `path`, each box found after the one before from the movie box on, and
// lengthens them all. The shipped trailers' movie box comes last, so that no chunk moves.
void Insert(std::string& file, std::initializer_list<std::string_view> path, std::string_view bytes)
{
    std::vector<std::size_t> boxes;
    for (std::size_t from = file.rfind("moov") - 4; const std::string_view type : path)
        boxes.push_back(from = file.find(type, from + 4) - 4);
    const auto sizeAt = [&file](std::size_t at) {
        std::size_t size = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            size = size << 8 | std::uint8_t(file[at + byte]);
        return size;
    };
    const std::size_t end = boxes.back() + sizeAt(boxes.back());
    for (const std::size_t box : boxes)
        file.replace(box, 4, Word(sizeAt(box) + bytes.size()));
    file.insert(end, bytes);
}

Path Written(const Path& folder, std::string_view name, const std::string& file)
{
    const Path written = folder / name;
    if (!Files::Replace(written, file))
        throw std::runtime_error("cannot write the trailer");
    return written;
}

std::string ShippedBytes()
{
    return Files::Read(Shipped()).value();
}

// The shipped trailer with an edit list that plays it 28,000 times over.
Path PlayedOverAndOver(const Path& folder)
{
    constexpr std::size_t Plays = 28'000, EditBytes = 12;
    std::string file = ShippedBytes();
    const std::size_t list = file.find("elst", file.rfind("moov")) - 4;
    const std::string edit = file.substr(list + 16, EditBytes);
    std::string edits;
    for (std::size_t play = 1; play < Plays; ++play)
        edits += edit;
    Insert(file, {"moov", "trak", "edts", "elst"}, edits);
    file.replace(list + 12, 4, Word(Plays));
    return Written(folder, "played_over_and_over.mp4", file);
}

// Headers of protection systems in the movie box, each of which the demuxer compares with those before it.
Path SystemHeaders(const Path& folder)
{
    std::string file = ShippedBytes(), headers;
    for (int header = 0; header < 2500; ++header)
        headers += FullBox("pssh", 0, std::string(16, '\x11') + Word(4) + "data");
    Insert(file, {"moov"}, headers);
    return Written(folder, "system_headers.mp4", file);
}

// The pictures protected with a constant key, which makes the table of each sample's key free of bytes, and a table
// that claims a million samples.
Path ConstantKey(const Path& folder)
{
    std::string file = ShippedBytes();
    const std::string key(16, '\x5A');
    const std::string keys = FullBox("tenc", 1, std::string("\0\0\x01\0", 4) + key + '\x10' + key);
    const std::string scheme = FullBox("schm", 0, "cbcs" + Word(1 << 16));
    Insert(file, {"moov", "trak", "mdia", "minf", "stbl", "stsd", "avc1"},
           Box("sinf", Box("frma", "avc1") + scheme + Box("schi", keys)));
    Insert(file, {"moov", "trak", "mdia", "minf", "stbl"}, FullBox("senc", 0, Word(1'000'000)));
    file.replace(file.find("avc1", file.rfind("moov")), 4, "encv");
    return Written(folder, "constant_key.mp4", file);
}

// Indexes of segments after the movie box, each of `references` segments of 16 bytes, each index's segments before
// those of the index before it in the file, as the demuxer inserts references at its slowest.
std::string SegmentIndexes(std::size_t boxes, std::size_t references)
{
    const std::size_t indexBytes = 32 + 12 * references, span = 16 * references;
    std::string indexes;
    for (std::size_t box = 0; box < boxes; ++box)
    {
        const std::size_t first = (boxes - box - 1) * (indexBytes + span);
        std::string fields = Word(1) + Word(1000) + Word((boxes - box - 1) * references) + Word(first);
        fields += std::string(2, '\0') + char(references >> 8) + char(references & 0xFF);
        for (std::size_t reference = 0; reference < references; ++reference)
            fields += Word(16) + Word(1) + Word(0x9000'0000);
        indexes += FullBox("sidx", 0, fields);
    }
    return indexes;
}

// Empty boxes in the movie's user data, which the check reads one by one.
Path ManyBoxes(const Path& folder)
{
    std::string file = ShippedBytes(), empty;
    for (int box = 0; box < 100'000; ++box)
        empty += Word(8) + "free";
    Insert(file, {"moov"}, Box("udta", empty));
    return Written(folder, "many_boxes.mp4", file);
}

// The game at its title, and the trailer on an object of its own, a frame at a time.
void Trailer(benchmark::State& state, std::string_view kind, Path (*trailer)(const Path& folder))
{
    for (auto _ : state)
    {
        const Path folder = std::filesystem::temp_directory_path() / fmt::format("zarvy-trailer-bench-{}", getpid());
        {
            Playtest game(EngineOptions{
                .dataFolder = folder, .seed = 1, .virtualClock = Clock::Moment(std::chrono::seconds(1'780'000'000))});
            game.Step(60);
            const Path file = trailer(folder);
            MainThread::WaitForPendingWork();
            const double before = PeakResidentMiB(), asked = WallMilliseconds();
            Scene::AddObject("Trailer").AddComponent<VideoPlayer>().Play(file);
            MainThread::WaitForPendingWork();
            state.counters[fmt::format("{}: first picture, ms", kind)] = WallMilliseconds() - asked;
            Samples frames;
            TimeFrames(game, frames);
            game.Step(Frames);
            state.counters[fmt::format("{}: peak before, MiB", kind)] = before;
            state.counters[fmt::format("{}: peak with it, MiB", kind)] = PeakResidentMiB();
            state.counters[fmt::format("{}: longest frame, ms", kind)] = frames.Worst();
        }
        std::filesystem::remove_all(folder);
    }
}
} // namespace

BENCHMARK_CAPTURE(Trailer, shipped, "shipped", [](const Path&) { return Shipped(); })->Iterations(1);
BENCHMARK_CAPTURE(Trailer, millions, "millions of samples", [](const Path&) {
    return Fixture("video/millions_of_samples.mp4");
})->Iterations(1);
BENCHMARK_CAPTURE(Trailer, tracks, "three such tracks", [](const Path&) {
    return Fixture("fuzz/trailer/millions_of_samples_in_three_tracks");
})->Iterations(1);
BENCHMARK_CAPTURE(Trailer, hidden, "such a table in user data", [](const Path&) {
    return Fixture("fuzz/trailer/millions_of_samples_in_user_data");
})->Iterations(1);
BENCHMARK_CAPTURE(Trailer, nested, "a movie box nested 100,000 deep", [](const Path&) {
    return Fixture("fuzz/trailer/moov_nested_100000_deep");
})->Iterations(1);
BENCHMARK_CAPTURE(Trailer, searched, "metadata that sound boxes would have searched 89 times", [](const Path&) {
    return Fixture("fuzz/trailer/metadata_searched_over_and_over");
})->Iterations(1);
BENCHMARK_CAPTURE(Trailer, edits, "the shipped one played 28,000 times by its edits", PlayedOverAndOver)->Iterations(1);
BENCHMARK_CAPTURE(Trailer, pssh, "2,500 headers of protection systems", SystemHeaders)->Iterations(1);
BENCHMARK_CAPTURE(Trailer, senc, "a constant key and the keys of a million samples", ConstantKey)->Iterations(1);
BENCHMARK_CAPTURE(Trailer, sidx, "7 indexes of 28,800 segments, the later first", [](const Path& folder) {
    return Written(folder, "indexes.mp4", ShippedBytes() + SegmentIndexes(7, 28'800));
})->Iterations(1);
BENCHMARK_CAPTURE(Trailer, sidx_allowed, "an index of a segment for each of a trailer's samples, the later first",
                  [](const Path& folder) {
                      return Written(folder, "indexes.mp4", ShippedBytes() + SegmentIndexes(Mp4Tables::MostPieces, 1));
                  })
    ->Iterations(1);
BENCHMARK_CAPTURE(Trailer, boxes, "100,000 empty boxes in user data", ManyBoxes)->Iterations(1);
