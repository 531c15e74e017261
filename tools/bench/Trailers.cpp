// What a trailer costs while it plays, from files that the content host could send: the peak of memory and the
// longest frame, each in a process of its own.

#include "Measures.h"
#include "engine/core/Log.h"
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

// The game at its title, and the trailer on an object of its own, a frame at a time.
void Trailer(benchmark::State& state, std::string_view kind, Path trailer)
{
    for (auto _ : state)
    {
        const Path folder = std::filesystem::temp_directory_path() / fmt::format("zarvy-trailer-bench-{}", getpid());
        {
            Playtest game(EngineOptions{
                .dataFolder = folder, .seed = 1, .virtualClock = Clock::Moment(std::chrono::seconds(1'780'000'000))});
            game.Step(60);
            const double before = PeakResidentMiB();
            Scene::AddObject("Trailer").AddComponent<VideoPlayer>().Play(trailer);
            Samples frames;
            for (int frame = 0; frame < Frames; ++frame)
            {
                const double start = WallMilliseconds();
                game.Step();
                frames.push_back(WallMilliseconds() - start);
            }
            state.counters[fmt::format("{}: peak before, MiB", kind)] = before;
            state.counters[fmt::format("{}: peak with it, MiB", kind)] = PeakResidentMiB();
            state.counters[fmt::format("{}: longest frame, ms", kind)] = frames.Worst();
        }
        std::filesystem::remove_all(folder);
    }
}
} // namespace

BENCHMARK_CAPTURE(Trailer, shipped, "shipped", Paths::Resource("EmbeddedRemoteData_pancake_peak.mp4"))->Iterations(1);
BENCHMARK_CAPTURE(Trailer, millions, "millions of samples", Fixture("video/millions_of_samples.mp4"))->Iterations(1);
BENCHMARK_CAPTURE(Trailer, tracks, "three such tracks", Fixture("fuzz/trailer/millions_of_samples_in_three_tracks"))
    ->Iterations(1);
BENCHMARK_CAPTURE(Trailer, hidden, "such a table in user data",
                  Fixture("fuzz/trailer/millions_of_samples_in_user_data"))
    ->Iterations(1);
