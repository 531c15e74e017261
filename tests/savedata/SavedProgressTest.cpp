// The saves in the whole game.

#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "social/database/cVNDatabaseController.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

namespace
{
class SavedProgress : public GameTest
{
protected:
    static cSaveDataComponent_Player::cSaveDataPlayer& Record() { return Hub().m_PlayerSave()->GetSaveData(); }
    static auto& Achieved() { return Hub().m_Achievements()->GetSaveData().m_AchievementProgressData; }

    // Raises the upload event on a separate phone's data, so that the saves add their parts to one
    // object, which the tests later feed to the download event. The caller has to launch again
    // afterwards to get back to its own phone.
    Json UploadFromAnotherPhone(int completedRuns)
    {
        LaunchToTitle("{}", "another phone");
        Record().m_NumberOfRunsCompleted = completedRuns;
        Record().m_iCurrentQuality = 3;
        Achieved()[5] = 100;
        Json gameData = Json::object();
        cVNDatabaseController::OnDatabaseUploadGameData.Raise(gameData);
        return gameData;
    }
};
} // namespace

TEST_F(SavedProgress, TheHighScoreOutlivesARestart)
{
    LaunchToTitle().StartRun();
    m_Player->PlayLevel();
    m_Player->NextLevel();
    m_Player->FailRun();
    const int best = Look().best;
    EXPECT_GT(best, 0);
    LaunchToTitle();
    EXPECT_EQ(Look().best, best);
}

TEST_F(SavedProgress, AFullDiskStillShowsTheResults)
{
    LaunchToTitle().StartRun();
    // A folder in place of the record's temporary file makes its writes fail, much as a full disk
    // would.
    std::filesystem::create_directories(DataFolder() / "vnsvg01_player.vng.tmp" / "in the way");
    ExpectError("Cannot write");
    m_Player->PlayLevel();
    m_Player->NextLevel();
    m_Player->FailRun();
    // The failed write must not stop the end of the run: it is still counted in memory.
    EXPECT_EQ(Record().GetNumberOfCompletedRuns(), 1);
}

TEST_F(SavedProgress, ADownloadThatIsAheadWaitsForTheEndOfTheRun)
{
    const Json gameData = UploadFromAnotherPhone(9);
    LaunchToTitle().StartRun();
    Hub().SetQuality(cMasterManager::eQuality::ANDROID_HIGH);
    m_Player->Pass();
    const int score = Look().score;
    cVNDatabaseController::OnDatabaseDownloadGameData.Raise(gameData);
    m_Player->Step(2);
    // With 9 runs against 0 the download is ahead, but it is held back during a run, so neither
    // the score nor the record moves.
    EXPECT_EQ(Look().score, score);
    EXPECT_EQ(Record().GetNumberOfCompletedRuns(), 0);

    m_Player->ReachTitle();
    LaunchToTitle();
    EXPECT_EQ(Record().GetNumberOfCompletedRuns(), 9);
    // The download carries a quality of 3 from the other phone, but this phone keeps its own
    // setting.
    EXPECT_EQ(Hub().GetCurrentQualityLevel(), cMasterManager::eQuality::ANDROID_HIGH);
}

TEST_F(SavedProgress, ADownloadThatIsBehindOnlyAddsItsAchievements)
{
    const Json gameData = UploadFromAnotherPhone(2);
    LaunchToTitle();
    // With 3 runs here against 2, the download is the one behind. Achievement 1 is set only here
    // and 5 only there.
    Record().m_NumberOfRunsCompleted = 3;
    Achieved()[1] = 100;
    cVNDatabaseController::OnDatabaseDownloadGameData.Raise(gameData);
    m_Player->Step(2);
    EXPECT_EQ(Record().GetNumberOfCompletedRuns(), 3);
    // Both have to be complete, 100 + 100; losing either one would leave 100.
    EXPECT_EQ(Achieved()[1] + Achieved()[5], 200);
}
