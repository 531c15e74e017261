/*
 * Gives each test a folder of its own, a record of the log, and an engine that can be restarted on
 * the same data.
 */
#include "support/Fixtures.h"

#include <cstdlib>

Path FixtureFile(std::string_view name)
{
    return Path(FIXTURE_DIR) / name;
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the final name over the six X, so it needs a string that can be changed.
    std::string name = std::filesystem::temp_directory_path() / "zarvy-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_Path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

LogCapture::LogCapture()
{
    m_Previous = Log::SetSink([this](Log::Level level, std::string_view line) {
        m_Lines.emplace_back(line);
        if (level == Log::Level::Error)
            m_Errors.emplace_back(line);
    });
}

LogCapture::~LogCapture()
{
    // The sink refers to this object, so it has to be replaced before the object goes. The lines
    // are printed only if the test failed.
    Log::SetSink(m_Previous);
    if (testing::Test::HasFailure())
        for (const std::string& line : m_Lines)
            fmt::print(stderr, "log: {}\n", line);
}

int LogCapture::Count(std::string_view part) const
{
    return int(std::ranges::count_if(m_Lines, [&](const std::string& line) { return line.find(part) != line.npos; }));
}

EngineTest::EngineTest()
{
    Restart();
}

void EngineTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        m_Engine->Step(FrameTime);
}

void EngineTest::Wait(float seconds)
{
    // Rounds up, so part of a frame counts as a whole one and the wait is not too short.
    Step(int(std::ceil(seconds / FrameTime)));
}

void EngineTest::Restart(std::string_view settingsJson)
{
    // The old engine goes first, so two never use the data folder at once.
    m_Engine.reset();
    if (Files::Read(m_Folder / "settings.json") != settingsJson) // nothing is written after an unreadable file
    {
        ASSERT_TRUE(Files::Replace(m_Folder / "settings.json", settingsJson));
    }
    // The same seed and starting time make each start repeatable, while the data folder carries
    // over what was saved.
    m_Engine = std::make_unique<Engine>(EngineOptions{.dataFolder = m_Folder / "data",
                                                      .settingsFile = m_Folder / "settings.json",
                                                      .seed = 1,
                                                      .virtualClock = Clock::Moment(std::chrono::seconds(StartTime))});
}
