// What a trailer costs while it plays, from files that the content host could send: the peak of memory, the time that
// the decoder takes to its first picture or its refusal, and the longest frame, each in a process of its own.

#include "Measures.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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

// The shipped trailer with an edit list that plays it 28,000 times over. Its movie box comes last, so that only the
// boxes around the list grow.
Path PlayedOverAndOver(const Path& folder)
{
    constexpr std::size_t Plays = 28'000, EditBytes = 12;
    std::string file = Files::Read(Shipped()).value();
    const auto box = [&file](std::string_view type) { return file.find(type, file.rfind("moov")) - 4; };
    const auto grow = [&file](std::size_t at, std::size_t by) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            value = value << 8 | std::uint8_t(file[at + byte]);
        value += std::uint32_t(by);
        for (std::size_t byte = 0; byte < 4; ++byte)
            file[at + byte] = char(value >> (24 - 8 * byte));
    };
    const std::size_t list = box("elst"), added = (Plays - 1) * EditBytes;
    std::string edits;
    for (std::size_t play = 1; play < Plays; ++play)
        edits += file.substr(list + 16, EditBytes);
    file.insert(list + 16 + EditBytes, edits);
    grow(list + 12, Plays - 1);
    for (const std::size_t around : {box("moov"), box("trak"), box("edts"), list})
        grow(around, added);
    const Path played = folder / "played_over_and_over.mp4";
    if (!Files::Replace(played, file))
        throw std::runtime_error("cannot write the trailer");
    return played;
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
