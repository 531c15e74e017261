// What a careless or hostile content host costs the game beside an ordinary one, through the cross-promotion folder.
// The peak is the process's, so run one case a process: build/bench --benchmark_filter=CrossPromo/stale_trailer

#include "Measures.h"
#include "app/helpers/Crc32.h"
#include "engine/core/Json.h"
#include "playtest/Player.h"
#include "services/ContentHost.h"
#include "services/LocalServer.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace
{
namespace fs = std::filesystem;

using MakeFolder = void (*)(const Path& live);

constexpr std::uintmax_t TrailerBytes = 32 << 20;

// Bytes that this process has handed to write calls so far: the files that it writes, and its few requests.
double WrittenMiB()
{
    std::ifstream io("/proc/self/io");
    double bytes = 0;
    for (std::string word; io >> word;)
        if (word == "wchar:")
            io >> bytes;
    return bytes / (1 << 20);
}

void Write(const Path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A file of zeros that takes no room on the disk.
void WriteSparse(const Path& file, std::uintmax_t bytes)
{
    Write(file, "");
    fs::resize_file(file, bytes);
}

// Lists every file of the folder, as the maker's tools do, with what `extra` adds.
void List(const Path& live, Json extra = Json::object())
{
    Json crcs = Json::object();
    for (const auto& file : fs::directory_iterator(live))
        if (const std::string name = file.path().filename().string(); name != "crc.json")
            crcs[name] = std::stoll(Crc32::Text(*Files::Read(file.path())));
    extra["crcs"] = std::move(crcs);
    Write(live / "crc.json", WriteJson(extra));
}

// The shipped games first, then one for each trailer.
void WriteCatalog(const Path& live, const std::vector<std::string>& trailers, const std::string& name = "Another")
{
    Json catalog = ParseJson(*Files::Read(live / "Catalog.json")).value();
    for (const std::string& trailer : trailers)
        catalog["catalog"].push_back({{"iosBundleID", "com.example." + std::to_string(catalog["catalog"].size())},
                                      {"video", trailer},
                                      {"iosID", "1"},
                                      {"gameName", name},
                                      {"tags", {"arcade"}}});
    Write(live / "Catalog.json", WriteJson(catalog));
}

void Ordinary(const Path& live)
{
    WriteCatalog(live, {"new_game.mp4"});
    fs::copy_file(live / "comet_hopper.mp4", live / "new_game.mp4");
    List(live);
}

// The ordinary folder's listing after `count` other files of the form `form`, in about as much of the manifest's 512
// KiB as they fit: as a maker's tools list every trailer that the folder ever held, and as tersely as names can be.
void ListAfterOthers(const Path& live, int count, std::string_view form)
{
    Ordinary(live);
    const std::string listed = *Files::Read(live / "crc.json");
    const std::string_view opening = R"({"crcs":{)";
    std::string manifest(opening);
    for (int file = 0; file < count; ++file)
        manifest += fmt::format(fmt::runtime(form), file);
    Write(live / "crc.json", manifest + listed.substr(opening.size()));
}

void LongListing(const Path& live)
{
    ListAfterOthers(live, 12'000, R"("old_game_{:05}_trailer.mp4":1234567890,)");
}

void WideListing(const Path& live)
{
    ListAfterOthers(live, 36'000, R"("{}.mp4":0,)");
}

void LongManifest(const Path& live)
{
    List(live, {{"padding", std::string(33 << 20, 'p')}});
}

void ManyTrailers(const Path& live)
{
    std::vector<std::string> trailers;
    for (int trailer = 0; trailer < 40; ++trailer) // 1.25 GiB in all
    {
        trailers.push_back(fmt::format("t{:02}.mp4", trailer));
        WriteSparse(live / trailers.back(), TrailerBytes);
    }
    for (int unlisted = 0; unlisted < 10; ++unlisted)
        WriteSparse(live / fmt::format("unlisted{}.mp4", unlisted), TrailerBytes);
    WriteCatalog(live, trailers);
    List(live);
}

void StaleTrailer(const Path& live)
{
    WriteSparse(live / "stale.mp4", 31 << 20);
    WriteCatalog(live, {"stale.mp4"});
    List(live);
    Json manifest = ParseJson(*Files::Read(live / "crc.json")).value();
    manifest["crcs"]["stale.mp4"] = 1; // what it held before the host replaced it
    Write(live / "crc.json", WriteJson(manifest));
}

// As tersely as a catalogue can list them, so that it stays within the limit.
void ManyGames(const Path& live)
{
    Json games = Json::array();
    for (int game = 0; game < 10'000; ++game)
        games.push_back({{"iosBundleID", std::to_string(game)}, {"video", "c.mp4"}, {"iosID", "1"}});
    Write(live / "Catalog.json", WriteJson({{"catalog", games}}));
    fs::copy_file(live / "comet_hopper.mp4", live / "c.mp4");
    List(live);
}

// It does not parse, and is listed with its true CRC.
void DeepCatalog(const Path& live)
{
    Write(live / "Catalog.json", R"({"catalog": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}");
    List(live);
}

void LongName(const Path& live)
{
    WriteCatalog(live, {"comet_hopper.mp4"}, std::string(1 << 20, 'N'));
    List(live);
}

// The game's own sets, which the same host serves beside the cross-promotion folder.
Path SetsOf(const Path& live)
{
    return live / "../../../zarvybasketball/google";
}

// Serves `text` as the cross-promotion settings, listed with its CRC.
void PublishSettings(const Path& live, const std::string& text)
{
    const Path sets = SetsOf(live);
    Write(sets / "xpro.json", text);
    Json manifest = ParseJson(*Files::Read(sets / "crc.json")).value();
    manifest["crcs"]["xpro"] = std::stoll(Crc32::Text(text));
    Write(sets / "crc.json", WriteJson(manifest));
}

std::vector<std::string> Tags(char stem, int count)
{
    std::vector<std::string> tags;
    for (int tag = 0; tag < count; ++tag)
        tags.push_back(fmt::format("{}{}", stem, tag));
    return tags;
}

// Each tag of a game meets every tag of the settings, which the same host serves, and none of them match.
void ManyTags(const Path& live)
{
    Json catalog = ParseJson(*Files::Read(live / "Catalog.json")).value();
    for (const char* game : {"com.example.first", "com.example.second"})
        catalog["catalog"].push_back(
            {{"iosBundleID", game}, {"video", "comet_hopper.mp4"}, {"iosID", "1"}, {"tags", Tags('g', 25'000)}});
    Write(live / "Catalog.json", WriteJson(catalog));
    List(live);

    Json settings = ParseJson(*Files::Read(SetsOf(live) / "xpro.json")).value();
    settings["crosspromo"]["tags"] = Tags('s', 25'000);
    PublishSettings(live, WriteJson(settings));
}

// The largest settings that a set may be, which every launch reads: one object of as many keys as a text may hold
// (10,000), each a location of its own, in 250 KB of the 256 KiB that a set may take.
void WideSettings(const Path& live)
{
    std::string locations = R"("TitleScreen": {"videoloops": 1, "gamesplayed": 3})";
    for (int location = 1; location < 10'000; ++location)
        locations += fmt::format(R"(, "{:0>16}": {{}})", location);
    PublishSettings(live, R"({"crosspromo": {"tags": ["arcade"], "locations": {)" + locations + "}}}");
}

// The shipped host's folder, its cross-promotion folder made by a case, served as the game's two content hosts. The
// server is a process of its own, so that what it holds and sends is not counted as the game's.
class Host
{
public:
    explicit Host(MakeFolder make)
    {
        fs::create_directories(m_Folder);
        fs::copy(Paths::Resource("content_host"), m_Folder / "host", fs::copy_options::recursive);
        make(m_Folder / "host/TQ/res/CrossPromo/live");
        int port[2];
        if (pipe(port) != 0 || (m_Server = fork()) < 0)
            throw std::runtime_error("cannot start the content host");
        if (m_Server == 0)
            Serve(port[1]);
        int number = 0;
        if (read(port[0], &number, sizeof number) != sizeof number)
            throw std::runtime_error("the content host did not start");
        const std::string host = fmt::format("localhost:{}", number);
        Write(Settings(),
              WriteJson({{"content_hosts", {host, host}}, {"ca_file", (m_Folder / "authority.pem").string()}}));
    }

    ~Host()
    {
        kill(m_Server, SIGKILL);
        waitpid(m_Server, nullptr, 0);
        fs::remove_all(m_Folder);
    }

    Path Settings() const { return m_Folder / "settings.json"; }
    Path DataFolder() const { return m_Folder / "data"; }

private:
    [[noreturn]] void Serve(int portPipe) const
    {
        LocalServer::Services services;
        services.push_back(std::make_unique<ContentHost>(m_Folder / "host"));
        const LocalServer server(m_Folder, std::move(services));
        Write(m_Folder / "authority.pem", server.CertificatePem());
        const int number = server.Port();
        if (write(portPipe, &number, sizeof number) == sizeof number)
            for (;;)
                pause();
        _exit(1);
    }

    Path m_Folder = fs::temp_directory_path() / fmt::format("zarvy-promo-bench-{}", getpid());
    pid_t m_Server = 0;
};

std::uintmax_t FolderBytes(const Path& folder)
{
    std::uintmax_t bytes = 0;
    for (const auto& file : fs::recursive_directory_iterator(folder))
        if (file.is_regular_file())
            bytes += file.file_size();
    return bytes;
}

std::unique_ptr<Player> Launch(const Host& host, Samples& frames, Samples* afterStartUp = nullptr)
{
    auto player =
        std::make_unique<Player>(EngineOptions{.dataFolder = host.DataFolder(),
                                               .settingsFile = host.Settings(),
                                               .seed = 1,
                                               .virtualClock = Clock::Moment(std::chrono::seconds(1'780'000'000))});
    TimeFrames(*player, frames, afterStartUp);
    return player;
}

// A launch, half a minute on the title, and three resumes, as a player who looks at the trailers would; then a launch
// that reads what the first kept.
void CrossPromo(benchmark::State& state, MakeFolder make)
{
    for (auto _ : state)
    {
        const Host host(make);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak from here, without what making the folder took
        const double written = WrittenMiB();
        Samples frames, afterStartUp;
        {
            const std::unique_ptr<Player> player = Launch(host, frames, &afterStartUp);
            player->ReachTitle();
            state.counters["longest frame of the launch, ms"] = frames.Worst();
            state.counters["worst frame after start-up, ms"] = afterStartUp.Worst(); // when the files land
            frames.clear();
            afterStartUp.clear();
            player->Wait(30);
            for (int resume = 0; resume < 3; ++resume)
            {
                const double away = WallMilliseconds();
                player->Away(60);
                frames.push_back(WallMilliseconds() - away); // the phone resumes within a frame
                player->Wait(10);
            }
        }
        state.counters["peak, MiB"] = PeakResidentMiB();
        state.counters["longest frame after it, ms"] = frames.Worst();
        state.counters["written, MiB"] = WrittenMiB() - written;
        state.counters["data folder, MiB"] = double(FolderBytes(host.DataFolder())) / (1 << 20);

        const double relaunched = WallMilliseconds();
        Samples again;
        Launch(host, again)->Step();
        state.counters["next launch to its first frame, ms"] = WallMilliseconds() - relaunched;
    }
}
} // namespace

BENCHMARK_CAPTURE(CrossPromo, ordinary, Ordinary)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, manifest_of_33_MB, LongManifest)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, listing_of_12000_names, LongListing)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, listing_of_36000_names, WideListing)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, trailers_of_1_25_GiB, ManyTrailers)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, stale_trailer, StaleTrailer)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, catalogue_of_10000, ManyGames)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, game_name_of_1_MB, LongName)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, catalogue_nested_200000_deep, DeepCatalog)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, tags_of_thousands, ManyTags)->Iterations(1);
BENCHMARK_CAPTURE(CrossPromo, settings_of_10000_keys, WideSettings)->Iterations(1);
