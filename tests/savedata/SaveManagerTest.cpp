/*
 * Takes the save manager through full saves, damaged files, failing disks, a killed process, data
 * resets and downloads. A typical test changes a record, saves it, then uses Launch to start
 * afresh and reads back what the disk gave. Player, achievements and scores have separate files,
 * so trouble with one must leave the others alone. A save or removal that the disk refuses stays
 * owed and is tried again later, also when the game quits or launches; several tests turn on what
 * may cancel it.
 */
#include "SavesFixture.h"
#include "engine/storage/StoredSettings.h"
#include "platform/inventory/StoreEvents.h"
#include "savedata/cResetData.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

using eAchievements = cSaveDataComponent_Achievements::eAchievements;

TEST_F(Saves, AFullSaveCountsOnceAndComesBackWithoutTheRunInProgress)
{
    int saves = 0;
    cSaveDataManager::OnGameDataSaved.Subscribe(this, [&] { ++saves; });
    Record().SetRunStat(BASKETS, 4, true);
    Hub().SetQuality(cMasterManager::eQuality::ANDROID_HIGH);
    Record().SetHasCompletedTutorial(3, true);
    StoreEvents::OnCurrencyBalanceChanged.Raise({}, 1, 1);
    EXPECT_TRUE(Manager().SaveGame("player"));
    EXPECT_FALSE(Manager().SaveGame("nobody"));
    // The event and the stored version have to agree: two notices here, version 2 after the
    // launch.
    EXPECT_EQ(saves, 2);
    // Not there in the first session; the launch below is what writes it.
    EXPECT_FALSE(StoredSettings::HasKey("FirstBootTime"));

    Launch();
    EXPECT_EQ(Manager().GetSaveDataVersion(), 2);
    EXPECT_TRUE(Record().GetHasCompletedTutorial(3));
    EXPECT_EQ(Record().GetStatAsInt(BASKETS, SAVE_STAT), 4);
    EXPECT_EQ(Record().GetStatAsInt(BASKETS, RUN_STAT), 0);
    EXPECT_EQ(Hub().GetCurrentQualityLevel(), cMasterManager::eQuality::ANDROID_HIGH);
    // std::size counts the literal's closing null, so the length asked for is 20 - 1 = 19.
    EXPECT_EQ(StoredSettings::GetString("FirstBootTime").size(), std::size("06/15/2019 14:03:07") - 1);
}

TEST_F(Saves, AnUnreadableFileCostsOnlyItselfAndIsKept)
{
    Achievements().SetAchievementProgress(eAchievements::SCORE_GOAL, 1, false);
    Record().SetHasCompletedTutorial(1, true);
    const std::string whole = Files::Read(File("player")).value();
    const Path aside = Path(File("player")) += ".damaged";

    // A file cut off in the middle, an empty one, plain text, and a sound record of the wrong
    // kind. The last can be decoded, so only its type gives it away.
    for (const std::string& bytes :
         {whole.substr(0, 700), std::string(), std::string("garbage"), *Files::Read(File("scores"))})
    {
        ASSERT_TRUE(Files::Replace(File("player"), bytes));
        Launch();
        EXPECT_FALSE(Record().GetHasCompletedTutorial(1));
        EXPECT_EQ(ProgressOf(0), 100);
        EXPECT_TRUE(Manager().SaveGame());
        // The save just made has replaced the player's file, so the unreadable bytes must have
        // been put aside before it.
        EXPECT_EQ(Files::Read(aside), bytes);
        // Cleared so that the next round proves its own copy.
        Files::Remove(aside);
    }
    EXPECT_EQ(m_Log.Count("cannot be read"), 4);
}

// A file that the system cannot even look up is not missing: a fresh record would be written over it.
TEST_F(Saves, ARecordWhoseLookUpFailsIsNotTakenForAFirstLaunch)
{
    Files::Remove(File("scores"));
    // The relative target is looked up beside the link, so the link points at itself.
    std::filesystem::create_symlink(File("scores").filename(), File("scores")); // looked up, it fails with ELOOP
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<UnreadableFile>(testing::HasSubstr(File("scores").string())));
    EXPECT_TRUE(std::filesystem::is_symlink(File("scores")));
    std::filesystem::remove(File("scores"));
    Launch(); // which writes again, as the tests after this one do
}

TEST_F(Saves, AFailedWriteSparesTheOthersCountsNothingAndLandsLaterWithTheNewestRecord)
{
    int saves = 0;
    cSaveDataManager::OnGameDataSaved.Subscribe(this, [&] { ++saves; });
    Manager().SaveGame();
    const auto before = Files::Read(File("player"));
    const auto scoresBefore = Files::Read(File("scores"));
    const Path inTheWay = Path(File("player")) += ".tmp";
    // A folder that has something in it can be neither opened for writing nor taken away by a
    // plain remove, so saves through the .tmp name fail until the test clears it.
    std::filesystem::create_directories(inTheWay / "in the way");

    Record().CommitRunStatsToSaveData();
    cSaveDataComponent_Scores::m_sInstance->GetSaveData().m_HighestLevel = 6;
    // The run counts in memory although the commit's write failed.
    EXPECT_EQ(Record().GetNumberOfCompletedRuns(), 1);
    EXPECT_FALSE(Manager().SaveGame());
    EXPECT_EQ(Files::Read(File("player")), before);
    EXPECT_NE(Files::Read(File("scores")), scoresBefore); // written although the player's file came first
    EXPECT_EQ(Manager().GetSaveDataVersion(), 1);
    EXPECT_EQ(saves, 1);
    Wait(20);
    // Further attempts during the wait must not log the same error again.
    EXPECT_EQ(m_Log.Errors().size(), 1u);

    std::filesystem::remove_all(inTheWay);
    Record().m_NumberOfRunsCompleted = 2; // the record moves on before the disk takes it
    Wait(40);
    EXPECT_EQ(Manager().GetSaveDataVersion(), 2); // the owed full save, counted once
    EXPECT_EQ(saves, 2);
    Launch();
    // The late save wrote the record as it stood by then, with 2 runs, not the 1 of the refused
    // save.
    EXPECT_EQ(Record().GetNumberOfCompletedRuns(), 2);
    EXPECT_EQ(cSaveDataComponent_Scores::m_sInstance->GetSaveData().m_HighestLevel, 6);
    EXPECT_EQ(m_Log.Count("again"), 1);
}

TEST_F(Saves, ARefusedSaveLandsAtAQuitThatComesWhilePausedButNeverAfterADataReset)
{
    {
        // The fault ends with this block, so the disk takes writes again before the launch.
        const DiskFault fault({Files::Step::Sync});
        Record().SetHasCompletedTutorial(2, true);
        m_Engine->SetPaused(true);
    }
    Launch(); // the paused game quits first
    EXPECT_TRUE(Record().GetHasCompletedTutorial(2));

    {
        const DiskFault fault({Files::Step::Sync});
        Record().SetHasCompletedTutorial(3, true);
        // Has to drop the owed save too. If that landed at the quit, it would bring back a file
        // that the reset had just removed.
        cResetData().ResetData();
    }
    Launch();
    for (const char* key : {"player", "achievements", "scores"})
        EXPECT_FALSE(Files::Exists(File(key))) << key;
}

TEST_F(Saves, ARemovalThatTheDiskRefusedAtADataResetIsOwedUntilALaterSaveSupersedesIt)
{
    Record().SetHasCompletedTutorial(1, true);
    {
        // Both steps fail: Sync keeps tutorial 2 off the disk, and Remove keeps the reset from
        // deleting the file that already holds tutorial 1.
        const DiskFault fault({Files::Step::Sync, Files::Step::Remove});
        Record().SetHasCompletedTutorial(2, true); // owed, and of the data that the reset ends
        cResetData().ResetData();
        Wait(10);
    }
    EXPECT_TRUE(Files::Exists(File("player")));
    // The owed removal has to happen before the records are read, or tutorial 1 would come back.
    Launch();
    for (const char* key : {"player", "achievements", "scores"})
        EXPECT_FALSE(Files::Exists(File(key))) << key;
    EXPECT_FALSE(Record().GetHasCompletedTutorial(1));
    EXPECT_FALSE(Record().GetHasCompletedTutorial(2));

    Record().SetHasCompletedTutorial(3, true);
    {
        // Only removal fails here, so the save that follows can land. If the old removal were
        // still carried out after it, tutorial 4 would be lost.
        const DiskFault fault({Files::Step::Remove});
        cResetData().ResetData();
    }
    Record().SetHasCompletedTutorial(4, true); // a save that lands after the refused removal
    Wait(10);
    Launch();
    EXPECT_TRUE(Record().GetHasCompletedTutorial(4));
    // Three files at each of the two resets; later attempts add no message.
    EXPECT_EQ(m_Log.Count("cannot be deleted"), 6);
}

TEST_F(Saves, AGameKilledInTheMiddleOfASaveLeavesEachFileOldOrNew)
{
    // RLIMIT_FSIZE caps the size of each file that a process writes, and going over it raises
    // SIGXFSZ. The handler turns that into SIGKILL, which cannot be caught, so no cleanup runs.
    // Limit and death touch only the child process that EXPECT_EXIT starts.
    const auto dieAfterWriting = [](rlim_t bytesOfAFile) {
        const rlimit limit{bytesOfAFile, bytesOfAFile};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Manager().SaveGame();
    };
    cSaveDataComponent_Scores::m_sInstance->GetSaveData().m_HighestLevel = 4;
    Manager().SaveGame();

    // The player's file has 1,302 bytes and comes first; that of the scores has 4,515 and comes last.
    for (const auto& [bytes, runs] : {std::pair(0, 0), std::pair(700, 0), std::pair(2000, 7)})
    {
        // Set again in each round, because Launch replaces what is in memory with what the disk
        // holds.
        Record().m_NumberOfRunsCompleted = 7;
        cSaveDataComponent_Scores::m_sInstance->GetSaveData().m_HighestLevel = 5;
        // With 700 bytes the player's 1,302 do not fit, so the old 0 stays. With 2000 they do and
        // 7 is on disk, while the 4,515 of the scores break off and leave level 4. That round
        // comes last, since its 7 remains in the file for any launch after it.
        EXPECT_EXIT(dieAfterWriting(bytes), testing::KilledBySignal(SIGKILL), "");
        Launch();
        EXPECT_EQ(Record().GetNumberOfCompletedRuns(), runs) << bytes;
        EXPECT_EQ(cSaveDataComponent_Scores::m_sInstance->GetSaveData().m_HighestLevel, 4) << bytes;
    }
    // Whatever the killed writes left behind must not hinder a later save.
    EXPECT_TRUE(Manager().SaveGame());
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(Saves, AfterAFailedKeyCheckNothingIsWritten)
{
    Record().SetHasCompletedTutorial(1, true);
    const auto before = Files::Read(File("player"));
    for (const auto& [key, error] : {std::pair("player", "A duplicate save game component with game key player"),
                                     std::pair("", "Save Data must have a key set")})
    {
        // The key either clashes with the player's own or is empty. One such key blocks all
        // saving, even of the player's record by itself.
        Launch(key);
        EXPECT_EQ(m_Log.Count(error), 1);
        EXPECT_FALSE(Manager().SaveGame());
        EXPECT_FALSE(Manager().SaveGame("player"));
        EXPECT_EQ(Files::Read(File("player")), before);
    }
}

TEST_F(Saves, NothingComesBackAfterADataReset)
{
    Achievements().SetAchievementProgress(eAchievements::SCORE_GOAL, 1, false);
    Record().SetHasCompletedTutorial(1, true);
    cResetData().ResetData();
    EXPECT_FALSE(Files::Exists(File("player")));
    EXPECT_FALSE(StoredSettings::HasKey("savedata_ver"));

    // Saving straight after the reset shows that the records in memory were cleared as well, not
    // just the files.
    Manager().SaveGame();
    Launch();
    EXPECT_FALSE(Record().GetHasCompletedTutorial(1));
    EXPECT_EQ(ProgressOf(0), 0);
}

TEST_F(Saves, ADownloadedRecordIsTakenAsItsActionSays)
{
    using enum cSaveDataComponent::eDataSyncReceivedAction;
    cSaveDataComponent_Player& player = *Hub().m_PlayerSave();
    player.m_DBSyncKey = "p";
    player.m_DataSyncType = cSaveDataComponent::eDataSyncType::SERIALIZE_WHOLE_CLASS;
    Record().m_NumberOfRunsCompleted = 9;
    Json ahead = Json::object();
    player.OnDatabaseUploadGameData(ahead);
    // An upload refuses to write over a sync key that the object already has.
    EXPECT_THROW(player.OnDatabaseUploadGameData(ahead), std::logic_error);
    // Can be decoded, but holds achievements where a player's record is expected.
    const Json otherType = {{"p", cSaveDataComponent::SerializeObjectToString(Achievements().GetSaveData())}};

    const struct
    {
        cSaveDataComponent::eDataSyncReceivedAction action;
        Json gameData;
        // Completed runs right after the download, and after the replacement has been asked for.
        int atOnce, onRequest;
    } cases[] = {{IGNORE, ahead, 0, 0},
                 {REPLACE_DATA_IMMEDIATLY, ahead, 9, 9},
                 {REPLACE_DATA_WHEN_REQUESTED, ahead, 0, 9},
                 {REPLACE_DATA_IMMEDIATLY, otherType, 0, 0},
                 {REPLACE_DATA_IMMEDIATLY, {{"p", "not base64!"}}, 0, 0},
                 {REPLACE_DATA_IMMEDIATLY, {{"p", 3}}, 0, 0}};
    for (const auto& c : cases)
    {
        // Back to 0 runs, so a 9 can only come from this case's download.
        player.ResetData();
        player.m_DataSyncReceivedAction = c.action;
        player.OnDatabaseDownloadGameData(c.gameData);
        EXPECT_EQ(player.GetNumberOfCompletedRuns(), c.atOnce) << &c - cases;
        player.ReplaceSaveDataWithDownloadedData();
        EXPECT_EQ(player.GetNumberOfCompletedRuns(), c.onRequest) << &c - cases;
        // Asking for the replacement leaves no download pending, even if it was ignored or
        // unusable.
        EXPECT_FALSE(player.HasDataBeenDownloaded());
    }
}
