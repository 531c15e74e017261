#pragma once

#include "playtest/Player.h"
#include "support/Fixtures.h"

// The whole game in this process, on a fresh install. A test fails if an error was logged that it did not expect.
class GameTest : public testing::Test
{
protected:
    // Starts the game, closing the one that runs, and goes on from its wall clock. `settings` are JSON overrides; the
    // time zone is "Asia/Tokyo", where nobody is asked for consent, unless they name another. Each `phone` has a data
    // folder of its own; all share the local services.
    Player& Launch(std::string_view settings = "{}", std::string_view phone = "phone");
    Player& LaunchToTitle(std::string_view settings = "{}", std::string_view phone = "phone");
    void Close();

    Observation Look() const { return m_Player->Look(); }
    Path DataFolder(std::string_view phone = "phone") const { return m_Folder / phone; }
    void ExpectError(std::string part); // at least one error line holds this; others still fail the test

    void TearDown() override;

    LogCapture m_Log;
    TemporaryFolder m_Folder;
    std::uint32_t m_Seed = 1;
    Size2 m_ScreenSize{540, 960};
    Clock::Moment m_Now{std::chrono::seconds(StartTime)}; // where the next launch's clock starts
    std::unique_ptr<Player> m_Player;

private:
    std::vector<std::string> m_ExpectedErrors;
};
