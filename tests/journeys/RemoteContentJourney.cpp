/*
 * Publishes content on a local test host and checks what the game makes of it. The tests launch
 * the game, may change what the host or the data folder holds, and let the player come back or
 * relaunch before they look at the score, the overlay or the page. A running game takes up a
 * change through ComeBackLater, so publishing has to precede that call.
 */
#include "app/QorApp.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "remotedata/cGameAnalyticsHelper.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "support/GameTest.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace
{
class RemoteContent : public GameTest
{
protected:
    // The number is one above the running version, so it counts as newer: with version 41 and the
    // key "v" the set reads {"misc": {"v": 42}}. A doubled brace is fmt's way to write a single
    // one.
    void PublishVersions(std::string_view key)
    {
        m_Host.PublishSets(
            {{"config.json", fmt::format(R"({{"misc": {{"{}": {}}}}})", key, QorApp::m_Instance->m_P4Version + 1)}});
    }

    void ComeBackLater()
    {
        m_Player->Wait(11); // resuming forces a check at most every ten seconds
        m_Player->Away(60);
        m_Player->Wait(1);
    }

    TestHost m_Host;
};

TEST_F(RemoteContent, EverySetHasABuiltInDefaultThatMatchesTheLocalHost)
{
    LaunchToTitle();
    const auto sets = Hub().m_RemoteDataManager->Object().GetComponentsInChildren<cRemoteData>();
    EXPECT_EQ(sets.size(), 6u);
    for (const cRemoteData* set : sets)
    {
        EXPECT_TRUE(set->m_HaveProcessedData) << set->m_CRCName;
        EXPECT_FALSE(set->GetSavedCRCValue().empty()) << set->m_CRCName;
        EXPECT_FALSE(Files::Exists(set->GetFileName())) << set->m_CRCName << " was downloaded";
    }
}

TEST_F(RemoteContent, AChangedTunableReachesPlayAndStaysWhenTheHostIsGone)
{
    const auto scoreForOnePass = [this] {
        m_Player->StartRun();
        m_Player->Pass();
        m_Player->Wait(0.5f);
        return Look().score;
    };
    LaunchToTitle(m_Host.Settings());
    EXPECT_EQ(scoreForOnePass(), 1) << "on the defaults";

    LaunchToTitle(m_Host.Settings());
    m_Host.PublishSets({{"tweakables.xml", "<tweakables><pointsPass>7</pointsPass></tweakables>"}});
    ComeBackLater();
    EXPECT_EQ(scoreForOnePass(), 7);

    // No content host is expected to answer here, so the 7 has to come from what the earlier
    // launch stored.
    LaunchToTitle(R"({"content_hosts": ["localhost:1", "localhost:1"]})");
    EXPECT_EQ(scoreForOnePass(), 7);
}

TEST_F(RemoteContent, ANewVersionIsOfferedOnceARun)
{
    Player& player = LaunchToTitle(m_Host.Settings());
    PublishVersions("v");
    ComeBackLater();
    EXPECT_EQ(Look().overlay, "alert");
    EXPECT_TRUE(Look().HasText("Not Now"));
    player.Press("Alert0");
    ComeBackLater();
    EXPECT_EQ(Look().overlay, "");
}

TEST_F(RemoteContent, AForcedUpdateIsAskedForAgainAndAgainEvenOffline)
{
    Player& player = LaunchToTitle(m_Host.Settings());
    PublishVersions("kmin");
    for (int time = 1; time <= 2; ++time)
    {
        ComeBackLater();
        EXPECT_FALSE(Look().FindButton("Alert1"));
        player.Press("Alert0");
        player.Step(2);
        // The log counts on over both rounds, so it reads 1 and then 2.
        EXPECT_EQ(m_Log.Count("opening market://details?id=com.varnow.zarvybasketball"), time);
    }
    // With this file gone from the host, the alert has to come from what the game kept.
    m_Host.Remove(TestHost::Sets + "crc.json");
    Launch(m_Host.Settings()).WaitForOverlay("alert");
}

TEST_F(RemoteContent, TheMakersMessageIsShownOnceFromTheSecondLaunch)
{
    // Launches the game itself, so three calls are three launches and their order matters.
    const auto showsMessage = [this] {
        Launch().Wait(4);
        return Look().HasPage("VN_MESSAGE_SCREEN") && Look().HasText("Welcome back!");
    };
    EXPECT_FALSE(showsMessage());
    EXPECT_TRUE(showsMessage());
    EXPECT_FALSE(showsMessage());
}

TEST_F(RemoteContent, TheAnalyticsServiceChoosesTheAssetVariant)
{
    ASSERT_TRUE(Files::Replace(DataFolder() / "remote-config.json", R"({"ab_remote_data": "b"})"));
    LaunchToTitle();
    EXPECT_TRUE(Hub().m_GameAnalyticsHelper->RefreshABStatus());
    EXPECT_EQ(StoredSettings::GetString("Varnow/RemoteData/VariantSuffix"), "_b");
}
} // namespace
