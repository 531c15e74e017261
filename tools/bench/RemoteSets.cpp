// What a content host that lies costs the game, beside an ordinary one: a first launch to the title and three resumes.
// Peak memory is a process's, so run each case in one of its own:
//     build/bench --benchmark_filter=^RemoteSets/ordinary/

#include "Measures.h"
#include "app/helpers/Crc32.h"
#include "engine/core/Json.h"
#include "playtest/Player.h"
#include "services/ContentHost.h"
#include "services/LocalServer.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fstream>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const Path Sets = "TQ/zarvybasketball/google";

// A copy of the local content host's files, with those of a case put over them. It lists the CRC of whatever it
// serves, unless it is told to lie about one.
class HostFolder
{
public:
    HostFolder() { std::filesystem::copy(Paths::Resource("content_host"), m_Folder, Recursively); }
    ~HostFolder() { std::filesystem::remove_all(m_Folder); }

    const Path& Get() const { return m_Folder; }

    void Put(const Path& file, std::string_view text) const
    {
        if (!Files::Replace(m_Folder / file, text))
            throw std::runtime_error("cannot write the host's files");
    }

    void Publish(const std::string& file, std::string_view text, std::string_view listed = {}) const
    {
        Put(Sets / file, text);
        Json manifest = ParseJson(Files::Read(m_Folder / Sets / "crc.json").value()).value();
        manifest["crcs"][Path(file).stem().string()] = std::stoll(Crc32::Text(listed.empty() ? text : listed));
        Put(Sets / "crc.json", WriteJson(manifest));
    }

private:
    static constexpr auto Recursively = std::filesystem::copy_options::recursive;
    Path m_Folder = std::filesystem::temp_directory_path() / fmt::format("zarvy-host-{}", getpid());
};

std::string Padded(std::string_view start, std::size_t bytes, std::string_view end)
{
    return std::string(start).append(bytes, ' ').append(end);
}

void ServeRemoteAssets(const HostFolder& host, int count, std::size_t padding = 1000)
{
    Json crcs = Json::object();
    for (int asset = 0; asset < count; ++asset)
    {
        const std::string name = fmt::format("A{:04}.json", asset), text = Padded(R"({"pad": ")", padding, "\"}");
        host.Put(Sets / "remote_data/files" / name, text);
        crcs[name] = std::stoll(Crc32::Text(text));
    }
    host.Publish("remote_data.json", WriteJson({{"crcs", crcs}}));
}

using Serve = void (*)(const HostFolder&);

const std::pair<const char*, Serve> Cases[] = {
    {"ordinary", [](const HostFolder&) {}},
    {"tweakables33MB",
     [](const HostFolder& host) {
         host.Publish("tweakables.xml", Padded("<tweakables><pointsPass>2</pointsPass>", 33'000'000, "</tweakables>"));
     }},
    {"adverts33MB",
     [](const HostFolder& host) { host.Publish("adverts.json", Padded(R"({"pad": ")", 33'000'000, "\"}")); }},
    {"unparsable", [](const HostFolder& host) { host.Publish("tweakables.xml", "<tweakables><pointsPass>2"); }},
    {"staleCRC",
     [](const HostFolder& host) {
         host.Publish("tweakables.xml", Padded("<tweakables>", 31'000'000, "</tweakables>"), "<a/>");
     }},
    {"badRoot",
     [](const HostFolder& host) { host.Publish("config.json", R"({"config": {"cdn": ["localhost:1/TQ"]}})"); }},
    {"assets500", [](const HostFolder& host) { ServeRemoteAssets(host, 500); }},
    {"assets2000", [](const HostFolder& host) { ServeRemoteAssets(host, 2000); }},
    {"assets64KB", [](const HostFolder& host) { ServeRemoteAssets(host, 64, 65'000); }}, // the largest manifest
    {"message8MB",
     [](const HostFolder& host) {
         host.Publish("vn_message.xml", Padded(R"(<MoreGames><GameNotification ID="9" Title="Hello" Message=")",
                                               8 << 20, R"("/></MoreGames>)"));
     }},
};

double WrittenMiB() // by this process, to the disk
{
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;)
        if (std::uint64_t bytes = 0; io >> bytes && key == "write_bytes:")
            return double(bytes) / (1 << 20);
    return 0;
}

// Tells the connections that clients opened apart by the ports of their ends.
class ConnectionCount : public Service
{
public:
    void AddRoutes(httplib::Server& server) override
    {
        server.set_logger([this](const httplib::Request& request, const httplib::Response&) {
            const std::lock_guard lock(m_Mutex);
            m_Ports.insert(request.remote_port);
        });
    }

    int Get() const
    {
        const std::lock_guard lock(m_Mutex);
        return int(m_Ports.size());
    }

private:
    mutable std::mutex m_Mutex;
    std::set<int> m_Ports;
};

// In a process of its own, which also writes the case's files, so that neither they nor the host's copies of them are
// any part of the game's peak. It lives as long as this does, and answers each byte written to it with the number of
// connections opened to it so far.
struct HostProcess
{
    HostProcess(const HostFolder& host, Serve serve)
    {
        int answer[2], hold[2];
        if (pipe(answer) != 0 || pipe(hold) != 0 || (pid = fork()) < 0)
            throw std::runtime_error("cannot start the host");
        if (pid == 0)
        {
            close(hold[1]);
            serve(host);
            auto counting = std::make_unique<ConnectionCount>();
            const ConnectionCount& connections = *counting;
            LocalServer::Services services;
            services.push_back(std::make_unique<ContentHost>(host.Get()));
            services.push_back(std::move(counting));
            const LocalServer server(host.Get() / "server", std::move(services));
            host.Put("authority.pem", server.CertificatePem());
            const int port = server.Port();
            std::ignore = write(answer[1], &port, sizeof port);
            for (char asked = 0; read(hold[0], &asked, 1) == 1;) // until the parent closes its end
            {
                const int count = connections.Get();
                std::ignore = write(answer[1], &count, sizeof count);
            }
            _exit(0);
        }
        close(hold[0]);
        close(answer[1]);
        holding = hold[1];
        answering = answer[0];
        if (read(answering, &port, sizeof port) != sizeof port)
            throw std::runtime_error("the host did not start");
    }
    ~HostProcess()
    {
        close(holding);
        close(answering);
        waitpid(pid, nullptr, 0);
    }

    int Connections() const
    {
        int count = 0;
        const char ask = 0;
        return write(holding, &ask, 1) == 1 && read(answering, &count, sizeof count) == sizeof count ? count : -1;
    }

    pid_t pid = 0;
    int holding = -1, answering = -1, port = 0;
};

void RemoteSets(benchmark::State& state, Serve serve)
{
    for (auto _ : state)
    {
        const HostFolder host;
        const HostProcess server(host, serve);
        const std::string root = fmt::format("localhost:{}", server.port);
        host.Put("settings.json", WriteJson({{"content_hosts", Json::array({root, root})},
                                             {"ca_file", (host.Get() / "authority.pem").string()},
                                             {"time_zone", "Asia/Tokyo"}}));

        const double written = WrittenMiB(), processor = ProcessorMilliseconds();
        Player player(EngineOptions{.dataFolder = host.Get() / "data",
                                    .settingsFile = host.Get() / "settings.json",
                                    .seed = 1,
                                    .virtualClock = Clock::Moment(std::chrono::seconds(1'780'000'000))});
        Samples frames;
        TimeFrames(player, frames);
        player.ReachTitle();
        for (int resume = 0; resume < 3; ++resume)
        {
            player.Wait(11); // a resume checks at most every ten seconds
            player.Away(60);
            player.Wait(2);
        }
        state.counters["peak, MiB"] = PeakResidentMiB();
        state.counters["longest frame, ms"] = frames.Worst();
        state.counters["written, MiB"] = WrittenMiB() - written;
        state.counters["processor, s"] = (ProcessorMilliseconds() - processor) / 1000;
        state.counters["connections"] = server.Connections();
    }
}

[[maybe_unused]] const bool Registered = [] {
    for (const auto& [name, serve] : Cases)
        benchmark::RegisterBenchmark(fmt::format("RemoteSets/{}", name).c_str(), RemoteSets, serve)->Iterations(1);
    return true;
}();
} // namespace
