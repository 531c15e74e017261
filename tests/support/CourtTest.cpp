/*
 * Prepares the game for tests on the court and gives them levels and remote settings of their own.
 * SetUp has to finish first, since a tutorial or an advert would come between the player and the
 * run.
 */
#include "support/CourtTest.h"

#include "game/flow/cGameManager.h"
#include "game/tutorials/cTutorialManager.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "run/tuning/cDifficultyManager.h"

void CourtTest::SetUp()
{
    LaunchToTitle(R"({"advert_fill": false})");
    using Tutorial = cTutorialManager::eTutorialIndex;
    for (const Tutorial tutorial : {Tutorial::RUNNING, Tutorial::SHOOTING, Tutorial::DEFENDER, Tutorial::LOCKERS})
        Hub().m_PlayerSave()->GetSaveData().SetHasCompletedTutorial(static_cast<int>(tutorial), true);
    m_Player->Wait(1); // the first check for remote data
}

void CourtTest::StartLevel(std::string_view row)
{
    m_Player->ReachTitle();
    // The level is set before the run is prepared and started, so that the run begins with this
    // row.
    Hub().m_DifficultyManager->ProcessRunningDifficulty(0, row);
    Hub().m_GameManager->PreparePreRun(false);
    m_Player->StartRun();
}

void CourtTest::ReachShot()
{
    // One pass within ten seconds and no runners, so nothing stands in the way of the shot.
    StartLevel("1,10,0,0,0");
    m_Player->PassToTheEnd();
}

void CourtTest::Publish(std::string_view tweakables)
{
    // Skips the download and raises the event that follows it.
    cRemoteData set("tweakables", cRemoteData::eFileType::XML, "");
    ASSERT_TRUE(set.SetData(fmt::format("<tweakables>{}</tweakables>", tweakables)));
    cRemoteDataManager::OnRemoteDataProcessed.Raise(set, set.m_CRCName);
}

int CourtTest::Stat(RunStat stat)
{
    return Hub().m_PlayerSave()->GetStatAsInt(stat, cSaveDataComponent_Player::eStatType::RUN_STAT);
}
