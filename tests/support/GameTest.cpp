/*
 * Runs the game one player at a time and carries the wall clock from each launch to the next.
 * Launch closes the running player before it builds another on the same temporary folder, so what
 * a phone has saved is there when it is launched again. TearDown closes the last player first and
 * only then judges the log, so errors logged while it shuts down count too.
 */
#include "support/GameTest.h"

#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

Player& GameTest::Launch(std::string_view settings, std::string_view phone)
{
    Close();
    Json overrides{{"time_zone", "Asia/Tokyo"}, {"services_dir", (m_Folder / "services").string()}};
    overrides.update(Json::parse(settings));
    if (Files::Read(m_Folder / "settings.json") != overrides.dump()) // the disk may be full by now
    {
        EXPECT_TRUE(Files::Replace(m_Folder / "settings.json", overrides.dump()));
    }
    m_Player = std::make_unique<Player>(EngineOptions{.dataFolder = DataFolder(phone),
                                                      .settingsFile = m_Folder / "settings.json",
                                                      .screenSize = m_ScreenSize,
                                                      .seed = m_Seed,
                                                      .virtualClock = m_Now});
    return *m_Player;
}

Player& GameTest::LaunchToTitle(std::string_view settings, std::string_view phone)
{
    Launch(settings, phone).ReachTitle();
    return *m_Player;
}

void GameTest::Close()
{
    if (!m_Player)
        return;
    // Read while the player still lives, since the next launch starts from this moment.
    m_Now = Clock::Now();
    m_Player.reset();
}

void GameTest::ExpectError(std::string part)
{
    m_ExpectedErrors.push_back(std::move(part));
}

void GameTest::TearDown()
{
    Close();
    // Lines are struck from a copy while the log itself stays whole, so one line can satisfy two
    // expected parts.
    std::vector<std::string> unexpected = m_Log.Errors();
    for (const std::string& part : m_ExpectedErrors)
    {
        const auto holdsPart = [&](const std::string& line) { return line.find(part) != line.npos; };
        EXPECT_TRUE(std::ranges::any_of(m_Log.Errors(), holdsPart)) << "no error says: " << part;
        std::erase_if(unexpected, holdsPart);
    }
    EXPECT_EQ(unexpected, std::vector<std::string>());
}
