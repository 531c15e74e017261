/*
 * Runs the game for the fuzz targets against a content host on this machine, and turns logged
 * errors into exceptions. The host and the settings that point to it last as long as the Subject,
 * while the game is relaunched into an emptied data folder. A target gets its game from Running or
 * Launch and feeds it, and CheckLog then judges what was logged. The log sink may be called from
 * other threads, so the list of errors is shared under a mutex.
 */
#include "fuzz/Subject.h"

#include "app/helpers/Crc32.h"
#include "engine/core/Json.h"
#include "playtest/Monkey.h"
#include "services/ContentHost.h"
#include "services/LocalServer.h"

#include <nlohmann/json.hpp>

namespace Fuzz
{
namespace
{
constexpr Clock::Moment StartTime{std::chrono::seconds(1'780'000'000)};
} // namespace

// The host has to run first, since the settings need its port and its certificate.
Subject::Subject(Path folder) : m_Folder(std::move(folder))
{
    std::filesystem::create_directories(m_Folder / "host");
    LocalServer::Services services;
    services.push_back(std::make_unique<ContentHost>(m_Folder / "host"));
    m_Host = std::make_unique<LocalServer>(m_Folder, std::move(services));

    WriteFile(m_Folder / "authority.pem", m_Host->CertificatePem());
    WriteFile(m_Folder / "settings.json",
              WriteJson({{"time_zone", "Asia/Tokyo"},
                         {"content_hosts", Json::array({fmt::format("localhost:{}", m_Host->Port())})},
                         {"ca_file", (m_Folder / "authority.pem").string()}}));

    m_PreviousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        const std::lock_guard lock(m_Mutex);
        if (level == Log::Level::Error)
            m_Errors.emplace_back(line);
    });
}

Subject::~Subject()
{
    // The sink holds this, so it is taken out before the members go, but only after the game has
    // ended and can log no more through it.
    m_Player.reset();
    Log::SetSink(m_PreviousSink);
}

Player& Subject::Launch(const std::vector<Section>& dataFiles)
{
    m_Player.reset();
    // Running tests this count before it looks at m_Player, so if the new game fails to start, the
    // next call launches again and never touches the null pointer.
    m_InputsLeft = 0;
    const Path data = m_Folder / "data";
    std::filesystem::remove_all(data);
    for (const Section& file : dataFiles)
        WriteFile(data / file.name, file.text);
    m_Player = std::make_unique<Player>(EngineOptions{
        .dataFolder = data, .settingsFile = m_Folder / "settings.json", .seed = 1, .virtualClock = StartTime});
    return *m_Player;
}

Player& Subject::Running(int inputsPerLaunch, const std::function<void(Player&)>& afterLaunch)
{
    if (m_InputsLeft == 0 || m_Player->HasQuit())
    {
        Launch().ReachTitle();
        if (afterLaunch)
            afterLaunch(*m_Player);
        // Set only after the launch and afterLaunch have succeeded. With 300, the launching call
        // leaves 299, and the 301st call launches again.
        m_InputsLeft = inputsPerLaunch;
    }
    --m_InputsLeft;
    return *m_Player;
}

void Subject::Play(int frames, std::string_view input)
{
    constexpr int Skill = 99;
    Monkey monkey(Crc32().ComputeChecksum(input), Skill);
    // The frames are checked between gestures only, so the last gesture may run past the end.
    for (const auto end = Time::FrameCount() + frames; Time::FrameCount() < end && !m_Player->HasQuit();)
        monkey.Act(*m_Player);
}

void Subject::Publish(std::string_view path, std::string_view bytes) const
{
    WriteFile(m_Folder / "host" / "TQ" / path, bytes);
}

void Subject::CheckLog(std::span<const std::string_view> expectedErrors)
{
    const std::lock_guard lock(m_Mutex);
    // The list is emptied before it is judged, so an error that throws here is not blamed on the
    // next input too.
    for (const std::string& line : std::exchange(m_Errors, {}))
        if (std::ranges::none_of(expectedErrors, [&](std::string_view part) { return line.find(part) != line.npos; }))
            throw std::runtime_error("an error was logged: " + line);
}

void Require(bool holds, std::string_view what)
{
    if (!holds)
        throw std::runtime_error(fmt::format("it does not hold that {}", what));
}

void WriteFile(const Path& file, std::string_view bytes)
{
    Require(Files::Replace(file, bytes), "the input can be written");
}
} // namespace Fuzz
