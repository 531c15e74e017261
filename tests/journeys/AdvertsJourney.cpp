/*
 * Meets the adverts as a player does: continues paid for with a video, interstitials between pages
 * and levels, the popup's own video, and a game that has no adverts to show. The fixture's helpers
 * watch or skip an advert, fail a run in a chosen way and visit pages from the title. The tests
 * chain them and judge by the overlay, the pages, the sound and the recorded analytics events.
 */
#include "ads/AdFrameworkManager.h"
#include "engine/audio/AudioSource.h"
#include "game/cMasterManager.h"
#include "remotedata/cRemoteDataManager.h"
#include "support/GameTest.h"
#include "support/PhoneTest.h"

#include <gmock/gmock.h>

using testing::Contains;

namespace
{
class Adverts : public GameTest
{
protected:
    static constexpr const char* Offer = "CONTINUE_SHOOTING_WITH_VIDEO";

    // Lets the advert run to its own end, without a press. The game's sound must be paused while
    // it plays and back shortly after it has closed.
    void Watch(std::string_view button)
    {
        m_Player->Press(button);
        m_Player->WaitForOverlay("advert");
        m_Player->Wait(1);
        EXPECT_TRUE(AudioListener::IsPaused());
        m_Player->WaitForOverlay("");
        m_Player->Wait(0.3f);
        EXPECT_FALSE(AudioListener::IsPaused());
    }

    // Closes the advert early with its own button, so no reward is due, but the sound must come
    // back all the same.
    void Skip(std::string_view button)
    {
        m_Player->Press(button);
        m_Player->Wait(4);
        m_Player->Press("Close");
        m_Player->Wait(1);
        EXPECT_FALSE(AudioListener::IsPaused());
    }

    // The tutorials take no wrong answer, so failing in every way needs them done.
    void LaunchAndLearn(std::string_view settings = "{}")
    {
        LaunchToTitle(settings).StartRun();
        m_Player->PlayLevel();
        m_Player->NextLevel();
    }

    // "time" is by standing still, on the first level, where no defender runs.
    void FailBy(std::string_view way)
    {
        m_Player->Wait(0.5f);
        if (way == "pass")
            m_Player->Pass(false);
        if (way == "shot")
        {
            m_Player->PassToTheEnd();
            m_Player->Shoot(Player::Shooting::Miss);
        }
        // Standing still needs no branch above: the wait itself lets the time run out. It ends on
        // either page that a failure can bring, and only after the transition, so that the caller
        // can press a button at once.
        m_Player->WaitUntil(
            "the run to fail",
            [](const Observation& seen) {
                return !seen.transitioning && (seen.HasPage(Offer) || seen.HasPage("RESULTS_SCREEN_FAILED"));
            },
            60);
    }

    void ReachAdvertPopup()
    {
        LaunchToTitle().StartRun();
        m_Player->FailRun();
        m_Player->Press("RESULTS_RESTART");
        m_Player->WaitForPage("SHOW_ADS");
    }

    // Opens a page from the title and leaves it again. True when an interstitial follows.
    bool Visit(const std::string& page)
    {
        m_Player->Press(page + "_ENTER");
        m_Player->Press(page + "_LEAVE");
        m_Player->Wait(1.5f);
        const bool shown = Look().overlay == "advert";
        // Returns at once if no advert came; otherwise it waits for the end, so that the next
        // visit starts from a free title.
        m_Player->WaitForOverlay("");
        return shown;
    }

    static std::vector<std::string> Events() { return AnalyticsRecords("game-analytics", "name"); }
};

TEST_F(Adverts, EachContinueIsGrantedOnceARunAndOnlyForAWatchedVideo)
{
    LaunchAndLearn();
    for (const std::string_view way : {"pass", "shot", "time"})
    {
        SCOPED_TRACE(way);
        const int level = Look().level;
        FailBy(way);
        Skip("CONTINUE_WATCHING_VIDEO_OK"); // from the second way on, an earlier video has paid
        ASSERT_TRUE(Look().HasPage(Offer));

        Watch("CONTINUE_WATCHING_VIDEO_OK");
        if (way == "time")
        {
            EXPECT_NEAR(Look().time, 5, 0.5f);
        }
        m_Player->NextLevel();
        // After the shot's continue the game goes on to the next level, while the other two give
        // back the level that was failed.
        EXPECT_EQ(Look().level, way == "shot" ? level + 1 : level);

        // A second failure in the same run brings the results directly. The new run started below
        // is offered its continue again.
        FailBy("pass");
        ASSERT_TRUE(Look().HasPage("RESULTS_SCREEN_FAILED")) << "no second offer";
        m_Player->ReachTitle();
        m_Player->StartRun();
    }
}

TEST_F(Adverts, InterstitialsShowAtTheirFourLocationsBehindTheGate)
{
    LaunchToTitle();
    EXPECT_FALSE(Visit("SETTINGS_SCREEN")) << "before the popup has been shown";

    ReachAdvertPopup();
    Player& player = *m_Player;
    // Closing the popup plays an interstitial itself, the one recorded as Retry, and the 90 s are
    // counted from it.
    Watch("CLOSE_ADS");
    EXPECT_FALSE(Visit("SETTINGS_SCREEN")) << "within 90 s of the last";
    player.Away(90);
    EXPECT_TRUE(Visit("SETTINGS_SCREEN"));
    player.Away(90);
    EXPECT_TRUE(Visit("CHARACTER_SELECT"));

    player.Away(90);
    player.ReachTitle();
    player.StartRun();
    for (int level = 1; level <= 3; ++level)
    {
        player.PlayLevel(Player::Shooting::Green);
        player.NextLevel();
        // The comparison yields 0 or 1: none may be recorded after levels 1 and 2, and exactly one
        // after level 3.
        EXPECT_EQ(std::ranges::count(Events(), "Interstitial:Shown:StageComplete"), level == 3) << level;
    }
    // The visits that were refused earlier must not have been recorded as shown, so each of these
    // stands at one.
    for (const std::string location : {"Retry", "Settings", "CharSelect"})
        EXPECT_EQ(std::ranges::count(Events(), "Interstitial:Shown:" + location), 1) << location;

    player.ReachTitle();
    // With the 90 s over, the time between adverts cannot be the reason for the refusal, and the
    // event names it as blocked.
    player.Away(90);
    EXPECT_FALSE(Visit("CHARACTER_SELECT")) << "the gate is shut for the next few retries";
    EXPECT_THAT(Events(), Contains("Interstitial:Blocked:CharSelect"));
}

TEST_F(Adverts, AWatchedVideoPausesInterstitialsForTenMinutes)
{
    ReachAdvertPopup();
    Skip("WatchVideo");
    // A skipped video leaves the popup open, so the player can still choose to watch.
    ASSERT_TRUE(Look().HasPage("SHOW_ADS"));
    Watch("WatchVideo");
    EXPECT_THAT(Events(), Contains("AdsPopup:Choice:Video"));

    m_Player->Away(580);
    EXPECT_FALSE(Visit("SETTINGS_SCREEN"));
    // Together with the 580 s before, this makes the full 600.
    m_Player->Away(20);
    EXPECT_TRUE(Visit("SETTINGS_SCREEN"));
}

TEST_F(Adverts, TheManagerHearsOnlyOfItsOwnSetAndOnlyWhileItLives)
{
    const auto updatesOnNewsOf = [this](const std::string& set) {
        // Taking the difference leaves out the updates that were logged during the launch.
        const int before = m_Log.Count("update the adFramework!");
        cRemoteDataManager& remote = *Hub().m_RemoteDataManager;
        remote.NotifyRemoteDataProcessed(*remote.GetRemoteDataSetWithName(set), set);
        return m_Log.Count("update the adFramework!") - before;
    };
    LaunchToTitle();
    EXPECT_EQ(updatesOnNewsOf("adverts"), 1);
    EXPECT_EQ(updatesOnNewsOf("tweakables"), 0);
    // The remote data manager lives on, so a subscription left behind would still be called by the
    // next notification.
    DestroyImmediate(AdFrameworkManager::m_Instance.Get());
    EXPECT_EQ(updatesOnNewsOf("adverts"), 0);
}

TEST_F(Adverts, WithoutThePluginOrWithoutFillTheGamePlaysOn)
{
    for (const char* settings : {R"({"advert_plugin": "Absent"})", R"({"advert_fill": false})"})
    {
        SCOPED_TRACE(settings);
        LaunchAndLearn(settings);
        FailBy("pass");
        EXPECT_TRUE(Look().HasPage("RESULTS_SCREEN_FAILED")) << "no continue is offered";
        m_Player->ReachTitle();
    }
    // Counted over both launches: only the first one names a plugin that is absent.
    EXPECT_EQ(m_Log.Count("_AdFramework_preInit not found"), 1);
    EXPECT_THAT(Events(), testing::Not(Contains(testing::StartsWith("Interstitial:Shown"))));
}
} // namespace
