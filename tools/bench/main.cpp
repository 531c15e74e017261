// Measures the real game at 540x960, played through the playtest driver, and prints a table.
// --benchmark_filter=Drawing/high, for instance, prints the rows of one benchmark.

#include "Measures.h"
#include "desktop/OffscreenContext.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"
#include "playtest/Player.h"
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"
#include "run/cRunManager.h"
#include "run/tuning/cDifficultyManager.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using eQuality = cMasterManager::eQuality;

// A fresh install, with its sounds loaded and every frame's cost written down.
class Session
{
public:
    // The four lists grow together in Measure, so that an index means the same frame in each. A
    // frame that Measure leaves out is missing from all four.
    struct Frames
    {
        Samples wall, processor, allocations, drawCalls;
    };

    // The folder must exist with its settings before the player starts, since the engine's options
    // name both. The hook goes in last, because it is a member of the player; whatever the
    // player's constructor does is therefore in no sample.
    explicit Session(bool draws)
    {
        const Path settings = m_Folder / "settings.json";
        if (!Files::Replace(settings, R"({"time_zone": "Asia/Tokyo"})"))
            throw std::runtime_error("cannot write to the temporary folder");
        if (draws)
            m_Context.emplace(); // before the game, as the window is
        m_Player.emplace(EngineOptions{.dataFolder = m_Folder / "data",
                                       .settingsFile = settings,
                                       .seed = 1,
                                       .virtualClock = Clock::Moment(std::chrono::seconds(1'780'000'000)),
                                       .sound = AudioDevice::Output::Memory});
        // The screen gets a pointer into m_Context, not a copy, so the context has to outlive the
        // player. The order of the members below sees to that as well.
        if (draws)
            Screen::SetGraphics(&m_Context->GetGraphics());
        m_Player->m_AroundFrame = std::bind_front(&Session::Measure, this);
    }

    // The player goes first, so that the game is gone before its folder is removed. Removing the
    // folder is also what makes the next session in this process a fresh install, because the name
    // depends on the process alone.
    ~Session()
    {
        m_Player.reset();
        std::filesystem::remove_all(m_Folder);
    }

    Player* operator->() { return &*m_Player; }
    // Hands over the samples since the last call and starts again from none. The benchmarks call
    // it without using the result to drop the frames of a warm-up.
    Frames TakeFrames() { return std::exchange(m_Frames, {}); }

    // Needs a session that was made with `draws`, as the context is empty otherwise. glFinish
    // waits until the commands have been carried out; without it a frame's time would cover little
    // more than handing them over.
    void Draw()
    {
        m_Context->GetGraphics().Draw();
        glFinish();
    }

    bool m_OnlyRunningFrames = false;

private:
    // Runs around each frame in place of a plain step, and has to call `step` itself or the game
    // stands still. Time covers the step and the drawing, but allocations are counted before Draw,
    // so they are the step's alone.
    void Measure(const std::function<void()>& step)
    {
        MainThread::WaitForPendingWork(); // only a replay waits for the network, so that is no part of a frame
        const double wall = WallMilliseconds(), processor = ProcessorMilliseconds();
        const std::int64_t allocations = AllocationCount();
        step();
        const std::int64_t allocated = AllocationCount() - allocations;
        if (m_Context)
            Draw();
        // The state is read after the step: the frame that enters RUNNING counts, and the one that
        // leaves it does not. The frame has been played and drawn by then, and only its samples
        // are dropped.
        if (m_OnlyRunningFrames && Hub().m_RunManager->m_State != cRunManager::eState::RUNNING)
            return;
        m_Frames.wall.push_back(WallMilliseconds() - wall);
        m_Frames.processor.push_back(ProcessorMilliseconds() - processor);
        m_Frames.allocations.push_back(double(allocated));
        m_Frames.drawCalls.push_back(m_Context ? m_Context->GetGraphics().DrawCalls() : 0);
    }

    // Members are built in this order and destroyed in reverse: the folder's name is there for the
    // constructor, and the player goes before the context that it draws with. The process number
    // keeps benchmarks that run in different processes out of each other's files.
    Path m_Folder = std::filesystem::temp_directory_path() / fmt::format("zarvy-bench-{}", getpid());
    std::optional<OffscreenContext> m_Context;
    std::optional<Player> m_Player;
    Frames m_Frames;
};

// Held at one difficulty, because nobody survives the five-hundredth level as it really is.
void PlayLevels(Session& session, int count)
{
    // `reached` refers to the manager's own count, so the line below writes to the game. A count
    // of 7 goes back to 6 before NextLevel, while 3 stays 3, so the first levels still get harder
    // as usual.
    constexpr int HardestLevel = 6;
    for (int level = 0; level < count; ++level)
    {
        session->PlayLevel(level % 2 ? Player::Shooting::Green : Player::Shooting::Gold);
        int& reached = Hub().m_DifficultyManager->m_CurrentNumberOfRuns;
        reached = std::min(reached, HardestLevel);
        session->NextLevel();
    }
}

// The loading screen waits half a second on purpose.
void StartUp(benchmark::State& state)
{
    for (auto _ : state)
    {
        Session session(true);
        const double ready = WallMilliseconds();
        session->Step();
        // The clock is read once the session stands, and the frame's own time is added: ready at
        // 400 ms with a first frame of 50 ms gives 450. Taking the samples here also keeps that
        // frame out of the loop below.
        const double firstFrame = ready + session.TakeFrames().wall.front();
        session->WaitUntil("the title", [](const Observation& seen) { return seen.HasPage("TITLE_SCREEN"); });
        double title = firstFrame;
        // The driver plays frames without waiting for a display, so a quick one is counted at the
        // length that it would have on screen. At 60 frames a second, one of 5 ms adds 16.7 and
        // one of 40 ms adds 40.
        for (const double frame : session.TakeFrames().wall)
            title += std::max(frame, 1000.0 / Application::TargetFrameRate());
        state.counters["first frame, ms"] = firstFrame;
        state.counters["title, ms"] = title;
    }
}

bool IsTrailerPlaying()
{
    return Hub().m_CrossPromoVideoPlayer->GetVideoTexture() != nullptr;
}

// One long session, whose steps build on each other: the carousel, 500 levels, then a trailer. The
// peak is the process's highest so far and cannot fall, so the last figure includes all that came
// before; the growth compares current memory and may be negative.
void Memory(benchmark::State& state)
{
    constexpr int RunsBeforeTrailers = 3;
    for (auto _ : state)
    {
        Session session(true);
        session->ReachTitle();
        session->Press("CHARACTER_SELECT_ENTER");
        for (int figure = 1; figure < 72; ++figure)
            session->Press("Next");
        session->Wait(1);
        session->ReachTitle();
        session->StartRun();
        PlayLevels(session, 2);
        state.counters["peak after the carousel, MiB"] = PeakResidentMiB();

        // Drawing every frame would take an hour; a few in each level still show a leak in the back end.
        session->m_AroundFrame = [&session, frame = 0](const std::function<void()>& step) mutable {
            // This hook replaces Measure, so no more samples are kept; four numbers a frame over
            // hundreds of levels would themselves count as growth. Frames 199, 398 and so on are
            // drawn.
            step();
            if (++frame % 199 == 0)
                session.Draw();
        };
        // With the two levels above, this makes 50, and the next call brings it to 500. Growth is
        // taken from here, so that what fills up in the first levels does not pass for a leak.
        PlayLevels(session, 48);
        const double early = ResidentMiB();
        PlayLevels(session, 450);
        state.counters["growth from level 50 to 500, MiB"] = ResidentMiB() - early;

        for (int run = 0; run < RunsBeforeTrailers; ++run)
        {
            session->ReachTitle();
            session->StartRun();
        }
        session->ReachTitle();
        session->WaitUntil("a trailer", [](const Observation&) { return IsTrailerPlaying(); });
        session->Wait(8);
        state.counters["peak at the end, with video, MiB"] = PeakResidentMiB();
    }
}

// Without a context nothing is drawn, so the time is that of the game's step. The samples of the
// title and of the run's start are dropped before the filter goes on, as it applies only to frames
// still to come.
void Logic(benchmark::State& state)
{
    for (auto _ : state)
    {
        Session session(false);
        session->ReachTitle();
        session->StartRun();
        session.TakeFrames();
        session.m_OnlyRunningFrames = true;
        PlayLevels(session, 20);
        const Session::Frames frames = session.TakeFrames();
        state.counters["median running frame, ms"] = frames.wall.Median();
        state.counters["allocations in the median frame"] = frames.allocations.Median();
    }
}

void Drawing(benchmark::State& state, eQuality quality)
{
    for (auto _ : state)
    {
        Session session(true);
        session->ReachTitle();
        // The quality changes in a running game, and the half second after it is thrown away, so
        // that the cost of the switch is not in the title's mean.
        Hub().SetQuality(quality);
        session->Wait(0.5f);
        session.TakeFrames();
        session->Wait(2);
        state.counters["title: processor, ms a frame"] = session.TakeFrames().processor.Mean();

        session->StartRun();
        PlayLevels(session, 2);
        // Holds all since the title was measured, including the start of the run and the frames
        // between levels, since the filter is off. A slow start can therefore set the worst frame
        // but hardly moves the median.
        const Session::Frames frames = session.TakeFrames();
        state.counters["levels: processor, ms a frame"] = frames.processor.Mean();
        state.counters["levels: median frame, ms"] = frames.wall.Median();
        state.counters["levels: 95th percentile, ms"] = frames.wall.Percentile(95);
        state.counters["levels: worst frame, ms"] = frames.wall.Worst();
    }
}

// No samples are taken until the end, so the worst is over the title, the pages, the levels and
// the failed run together. The waits leave time for each page to be drawn both while shown and
// after it is told to hide.
void DrawCalls(benchmark::State& state)
{
    for (auto _ : state)
    {
        Session session(true);
        session->ReachTitle();
        for (int page = 1; page <= int(cPage::ePage::DEBUG_MENU_SCREEN); ++page)
        {
            Hub().m_UIMAnager->ShowPage(cPage::ePage(page));
            session->Wait(0.8f);
            Hub().m_UIMAnager->HidePage(cPage::ePage(page));
            session->Wait(0.4f);
        }
        session->ReachTitle();
        session->StartRun();
        PlayLevels(session, 4);
        session->FailRun();
        state.counters["worst frame of any screen"] = session.TakeFrames().drawCalls.Worst();
    }
}

// Each benchmark plays once and reports counters; this prints them as rows of a Markdown table.
class TableReporter : public benchmark::BenchmarkReporter
{
    // Returning true lets the run go on, and printing nothing keeps the library's own heading out
    // of the table, whose heading comes from RunAll in the parent process.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Counters are a sorted map, so a benchmark's rows come in the order of their names, not
        // of their measuring. The function's name includes the captured case, as in Drawing/low,
        // but not the count of iterations.
        for (const Run& run : runs)
            for (const auto& [measure, counter] : run.counters)
                fmt::print("| {:<15} | {:<34} | {:>8.4g} |\n", run.run_name.function_name, measure, counter.value);
        std::fflush(stdout);
    }
};

// Start-up time and peak memory are those of a process, so no benchmark may follow another in the same one.
bool RunInNewProcess(std::string_view name)
{
    // The closing slash ends the name, as each benchmark is called something like
    // StartUp/iterations:1. Having an argument at all is what makes the child run a benchmark;
    // without one, main would call RunAll again and start processes without end.
    std::string program = "/proc/self/exe", filter = fmt::format("--benchmark_filter=^{}/", name);
    char* const arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // A status of 0 means a normal exit with code 0, so a crash or an uncaught exception in the
    // child counts as failure too.
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

bool RunAll()
{
    // The rules are two characters wider than the columns, for the spaces beside each cell: 17 for
    // 15, 36 for 34, 10 for 8. The last ends in a colon, which aligns the results to the right.
    fmt::print("540x960, {} cores\n\n| {:<15} | {:<34} | {:>8} |\n|{:-<17}|{:-<36}|{:->10}|\n",
               benchmark::CPUInfo::Get().num_cpus, "Benchmark", "Measure", "Result", "", "", ":");
    // The children write to the same output. When that is a file or a pipe, an unflushed heading
    // would land below their rows.
    std::fflush(stdout);
    // Each in a process of its own, so that its peak memory is its own.
    constexpr std::string_view Names[] = {"StartUp",
                                          "Memory",
                                          "Logic",
                                          "Drawing/low",
                                          "Drawing/medium",
                                          "Drawing/high",
                                          "DrawCalls",
                                          "Pictures",
                                          "RemoteSets/ordinary",
                                          "RemoteSets/tweakables33MB",
                                          "RemoteSets/adverts33MB",
                                          "RemoteSets/unparsable",
                                          "RemoteSets/staleCRC",
                                          "RemoteSets/badRoot",
                                          "RemoteSets/assets2000",
                                          "RemoteSets/message8MB",
                                          "Trailer/shipped",
                                          "Trailer/millions",
                                          "Trailer/tracks",
                                          "Trailer/hidden",
                                          "Trailer/nested",
                                          "Trailer/edits",
                                          "CrossPromo/ordinary",
                                          "CrossPromo/manifest_of_33_MB",
                                          "CrossPromo/listing_of_12000_names",
                                          "CrossPromo/listing_of_36000_names",
                                          "CrossPromo/trailers_of_1_25_GiB",
                                          "CrossPromo/stale_trailer",
                                          "CrossPromo/catalogue_of_10000",
                                          "CrossPromo/game_name_of_1_MB",
                                          "CrossPromo/catalogue_nested_200000_deep",
                                          "CrossPromo/tags_of_thousands",
                                          "CrossPromo/settings_of_10000_keys"};
    // Runs them one after another and stops at the first that fails, so the table then ends early
    // and main reports failure.
    return std::ranges::all_of(Names, RunInNewProcess);
}
} // namespace

// A single iteration, as each one plays a whole session and the library would otherwise choose the
// count itself. It also puts the slash into the name that RunInNewProcess looks for.
BENCHMARK(StartUp)->Iterations(1);
BENCHMARK(Memory)->Iterations(1);
BENCHMARK(Logic)->Iterations(1);
BENCHMARK_CAPTURE(Drawing, low, eQuality::ANDROID_LOW)->Iterations(1);
BENCHMARK_CAPTURE(Drawing, medium, eQuality::ANDROID_MEDIUM)->Iterations(1);
BENCHMARK_CAPTURE(Drawing, high, eQuality::ANDROID_HIGH)->Iterations(1);
BENCHMARK(DrawCalls)->Iterations(1);

int main(int argc, char** argv)
{
    // No arguments means the parent, which measures nothing itself; with arguments, this process
    // runs what the filter selects.
    if (argc == 1)
        return RunAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // Errors go to the error stream and other lines are dropped, so that the table on standard
    // output stays whole.
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            fmt::print(stderr, "error: {}\n", line);
    });
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
