/*
 * Plays the game as a phone user would and checks what the phone side makes of it: privacy
 * consent, notifications, the rating prompt, sharing, the Back key and screen cut-outs. The tests
 * launch through the fixture, press buttons by name, and then compare the observed screen with the
 * log, the stored settings and the files in the data folder. Many launch more than once, because
 * answers, counts and alarms have to carry over from one launch to the next, so the order of
 * launches matters.
 */
#include "engine/storage/StoredSettings.h"
#include "engine/storage/Terms.h"
#include "game/cMasterManager.h"
#include "game/flow/cGameManager.h"
#include "game/pages/cUIManager.h"
#include "platform/phone/local/AlarmBook.h"
#include "run/tuning/cTweakablesManager.h"
#include "support/GameTest.h"
#include "support/PhoneTest.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr std::string_view InBerlin = R"({"time_zone": "Europe/Berlin"})";

class OnThePhone : public GameTest
{
protected:
    void OpenPrivacyOptions()
    {
        m_Player->Press("SETTINGS_SCREEN_ENTER");
        m_Player->Press("SHOW_PRIVACY_OPTIONS");
        m_Player->WaitForPage("PRIVACY_SCREEN");
    }

    void FinishLevel()
    {
        m_Player->PlayLevel(Player::Shooting::Green);
        m_Player->NextLevel();
    }

    // Fails a run after one more pass than ever before, and restarts. True when the rating prompt follows.
    bool IsAskedToRateAfterANewBest()
    {
        m_Player->StartRun();
        // A tie is not enough: with a best of 4 the loop goes on until the score is 5. Both values
        // are read anew on each turn, and a level that ends on the way is finished so that passing
        // can go on.
        while (Look().score <= Look().best)
        {
            if (Look().run == "RUNNING")
                m_Player->Pass();
            else
                FinishLevel();
        }
        return IsAskedToRateAfterFailing();
    }

    bool IsAskedToRateAfterFailing()
    {
        // The score may have passed the best on the last shot of a level, when no run is going on
        // that could be failed.
        if (Look().run != "RUNNING")
            FinishLevel();
        m_Player->FailRun();
        m_Player->Press("RESULTS_RESTART");
        m_Player->Settle();
        return Look().HasPage("RATE_ME_SCREEN");
    }

    // Builds a new book from the file on each call, so a test sees what the game has written and
    // not an earlier copy.
    std::vector<Alarm> Alarms() const { return AlarmBook(DataFolder() / "alarms.json").All(); }
    // Gives 1 after accepting, 0 after refusing and -1 while the question has no stored answer.
    static int Consent() { return StoredSettings::GetInt("PREFS_PRIVACY_CONSENT_GIVEN", -1); }
};

TEST_F(OnThePhone, ABerlinerIsAskedOnceAndNothingIsRecordedUntilTheyAgree)
{
    Launch(InBerlin).WaitForPage("PRIVACY_SCREEN");
    EXPECT_TRUE(Look().HasText("May we and our partners"));
    EXPECT_FALSE(Look().HasText("opt out"));
    m_Player->Press("SHOW_PRIVACY_POLICY");
    EXPECT_EQ(m_Log.Count("opening https://www.varnow.example/privacy-policy/"), 1);
    m_Player->Press("DENY_PRIVACY");
    m_Player->ReachTitle();
    m_Player->StartRun();
    m_Player->FailRun();
    m_Player->ReachTitle(); // past an advert popup and an interstitial, which would both be recorded

    // The refusal must outlive the launch: the page is not shown again, and the run played before
    // has left no records behind.
    LaunchToTitle(InBerlin);
    EXPECT_EQ(Hub().m_UIMAnager->GetPageShownCount(cPage::ePage::PRIVACY_SCREEN), 0);
    EXPECT_THAT(AnalyticsRecords("game-analytics"), IsEmpty());
    EXPECT_THAT(AnalyticsRecords("usage-analytics"), IsEmpty());

    OpenPrivacyOptions();
    m_Player->Press("ACCEPT_PRIVACY");
    EXPECT_EQ(Consent(), 1);
    // The same two logs were empty a moment ago, so these records can only come from the consent
    // just given.
    EXPECT_THAT(AnalyticsRecords("game-analytics", "dimension01"), testing::Contains("New"));
    EXPECT_THAT(AnalyticsRecords("usage-analytics"), ElementsAre("session"));
}

TEST_F(OnThePhone, AmericaHasItsOwnPopupAndTokyoIsNotAskedButMayOptOut)
{
    // The second argument keeps this launch's storage apart, so the unanswered question here does
    // not affect the launch below.
    Launch(R"({"time_zone": "America/Los_Angeles"})", "american").WaitForPage("PRIVACY_SCREEN");
    EXPECT_TRUE(Look().HasText("opt out"));
    EXPECT_FALSE(Look().HasText("May we and our partners"));

    LaunchToTitle();
    EXPECT_EQ(Hub().m_UIMAnager->GetPageShownCount(cPage::ePage::PRIVACY_SCREEN), 0);
    // Not being asked is not stored as consent, yet the usage record below is written all the
    // same.
    EXPECT_EQ(Consent(), -1);
    EXPECT_THAT(AnalyticsRecords("usage-analytics"), ElementsAre("session"));
    OpenPrivacyOptions();
    m_Player->Press("DENY_PRIVACY");
    EXPECT_EQ(Consent(), 0);
}

TEST_F(OnThePhone, TheBackKeyRefusesAnOpenQuestionButChangesNoAnswer)
{
    // Expects the privacy page to be open or on its way. Back must leave the title as the only
    // page, whether the question came at launch or was opened from the settings.
    const auto consentAfterBackingOut = [this] {
        m_Player->WaitForPage("PRIVACY_SCREEN");
        m_Player->PressKey(Key::Back);
        m_Player->Settle();
        EXPECT_THAT(Look().pages, ElementsAre("TITLE_SCREEN"));
        return Consent();
    };
    Launch(InBerlin, "berliner");
    // Here the question was put to the player, so backing out counts as a refusal. Below, the page
    // is opened by choice, and the answer stays as it was: first -1, then 1.
    EXPECT_EQ(consentAfterBackingOut(), 0);

    LaunchToTitle();
    OpenPrivacyOptions();
    EXPECT_EQ(consentAfterBackingOut(), -1);
    OpenPrivacyOptions();
    m_Player->Press("ACCEPT_PRIVACY");
    OpenPrivacyOptions();
    EXPECT_EQ(consentAfterBackingOut(), 1);
}

TEST_F(OnThePhone, TheMakersMessageWaitsForTheAnswerToThePrivacyPage)
{
    Launch(InBerlin).WaitForPage("PRIVACY_SCREEN");
    // A second launch is needed because the message does not come on the first. The privacy
    // question is still unanswered, so it returns, and after the wait it must be the only page
    // over the title.
    Launch(InBerlin).Wait(4);
    EXPECT_THAT(Look().pages, testing::UnorderedElementsAre("TITLE_SCREEN", "PRIVACY_SCREEN"));
    m_Player->Press("ACCEPT_PRIVACY");
    m_Player->WaitForPage("VN_MESSAGE_SCREEN");
}

TEST_F(OnThePhone, LeavingSchedulesTheGiftNotificationsAndComingBackCancelsThem)
{
    Player& player = LaunchToTitle();
    // The gift button is not there at the start, so the test plays on until it appears.
    player.WaitUntil(
        "the first gift", [](const Observation& seen) { return seen.FindButton("FREE_GIFT_ENTER"); }, 600);
    player.Press("FREE_GIFT_ENTER");
    player.WaitForPage("FREE_GIFT_SCREEN");
    player.TapScreen();
    player.Press("FREE_GIFT_LEAVE");
    player.Press("LOCKER_SCREEN_LEAVE"); // the first gift is three keys
    player.Press("ALLOW_NOTIFICATIONS_OK");
    player.ReachTitle();
    EXPECT_EQ(m_Log.Count("Phone: notification"), 0);

    // Eight days, 691,200 seconds, is long enough for both gift notifications and the general one
    // to fall due.
    player.Away(8 * 86400);
    EXPECT_EQ(m_Log.Count("on FreeGift"), 2);
    EXPECT_EQ(m_Log.Count("on General: Your team misses you"), 1);

    // A short absence ends before anything is due, and coming back must leave no alarm in the
    // book.
    player.Away(5);
    EXPECT_THAT(Alarms(), IsEmpty());
    // Closing the game has to leave alarms on disk, since nothing is running afterwards to write
    // them. The next launch then clears them.
    Close();
    ASSERT_THAT(Alarms(), testing::Not(IsEmpty()));
    EXPECT_EQ(Alarms().front().channel, "FreeGift");
    LaunchToTitle();
    EXPECT_THAT(Alarms(), IsEmpty());
}

TEST_F(OnThePhone, TheRatingPromptWaitsForASecondLaunchFiveRunsAndANewBest)
{
    const auto failARun = [this] {
        m_Player->ReachTitle();
        m_Player->StartRun();
        return IsAskedToRateAfterFailing();
    };
    LaunchToTitle(R"({"advert_fill": false})");
    // Five failed runs and then a new best meet the other conditions, so only the launch count can
    // hold the prompt back.
    for (int run = 0; run < 5; ++run)
        EXPECT_FALSE(failARun());
    m_Player->ReachTitle();
    EXPECT_FALSE(IsAskedToRateAfterANewBest()) << "on the first launch";

    LaunchToTitle(R"({"advert_fill": false})");
    // Fails at once without beating the best, which shows that the second launch alone does not
    // bring the prompt.
    EXPECT_FALSE(failARun()) << "nothing to be pleased about";
    m_Player->ReachTitle();
    ASSERT_TRUE(IsAskedToRateAfterANewBest());
    m_Player->PressKey(Key::Back);
    EXPECT_FALSE(failARun()) << "so soon after a refusal";

    // A day after the refusal the prompt returns, this time without another new best. Once it has
    // been accepted, a further day does not bring it back.
    m_Player->Away(86400);
    ASSERT_TRUE(failARun());
    m_Player->Press("RATE_ME_SCREEN_OK");
    EXPECT_EQ(m_Log.Count("opening market://details?id=com.varnow.zarvybasketball"), 1);
    m_Player->Away(86400);
    EXPECT_FALSE(failARun());
}

TEST_F(OnThePhone, SharingWritesAPictureOfTheScreen)
{
    Player& player = LaunchToTitle();
    player.StartRun();
    player.FailRun();
    player.Press("SHARE");
    player.WaitForOverlay("share");
    EXPECT_TRUE(Look().HasText("that? https://store.example/store/apps/details?id=com.varnow.zarvybasketball"));

    const auto picture = Picture::Decode(Files::Read(DataFolder() / "cache/images/screenshot_image.png").value());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->m_Size, m_ScreenSize);
    // The set keeps one of each pixel value, so its size is the number of different colours in the
    // picture.
    EXPECT_GT(std::set(picture->m_Pixels.begin(), picture->m_Pixels.end()).size(), 100u) << "it is not blank";

    ASSERT_EQ(Look().buttons.size(), 1u) << "the sheet takes all input";
    player.PressKey(Key::Back);
    player.Wait(1);
    // Back closes only the sheet, and the results page beneath it stays.
    EXPECT_EQ(Look().overlay, "");
    EXPECT_TRUE(Look().HasPage("RESULTS_SCREEN_FAILED"));
}

TEST_F(OnThePhone, TheBackKeyClosesEachPopupAndThenTheGame)
{
    // Buttons to press in order from the title. The last one names the case in a failure message.
    const std::vector<const char*> ways[] = {{"SETTINGS_SCREEN_ENTER", "CREDITS_SCREEN_ENTER"},
                                             {"SETTINGS_SCREEN_ENTER", "QUALITY_SETTINGS_ENTER"},
                                             {"SETTINGS_SCREEN_ENTER", "SHOW_PRIVACY_OPTIONS"},
                                             {"CHARACTER_SELECT_ENTER"},
                                             {"PITCH_SELECT_ENTER"}};
    Player& player = LaunchToTitle();
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.back());
        for (const char* button : way)
            player.Press(button);
        player.Settle();
        // Back may be pressed at most once for each button that led here: after
        // SETTINGS_SCREEN_ENTER and CREDITS_SCREEN_ENTER, two presses must be enough. The bound
        // also keeps a page that ignores Back from looping forever.
        for (std::size_t presses = 0; Look().pages != std::vector<std::string>{"TITLE_SCREEN"}; ++presses)
        {
            ASSERT_LT(presses, way.size());
            player.PressKey(Key::Back);
            player.Wait(1);
            ASSERT_FALSE(player.HasQuit());
        }
    }
    // With only the title left, the same key now quits.
    player.PressKey(Key::Back);
    EXPECT_TRUE(player.HasQuit());
}

TEST_F(OnThePhone, TheBackKeyTurnsDownEachPromptThatComesUnasked)
{
    // Passes when the page has gone and the game is still running. What comes up next is left to
    // the following call, so the calls must be in the order in which the prompts appear.
    const auto backOutOf = [this](std::string_view page) {
        m_Player->WaitForPage(page);
        m_Player->PressKey(Key::Back);
        m_Player->Wait(1);
        EXPECT_FALSE(m_Player->HasQuit() || Look().HasPage(page)) << page;
    };
    LaunchToTitle().StartRun();
    FinishLevel();
    m_Player->Wait(0.5f);
    m_Player->Pass(false);
    backOutOf("CONTINUE_SHOOTING_WITH_VIDEO");
    backOutOf("RESULTS_SCREEN_FAILED");
    backOutOf("SHOW_ADS");

    Launch();
    backOutOf("VN_MESSAGE_SCREEN");
    // Puts the game straight into this state instead of playing until the prompt comes up.
    Hub().m_GameManager->StartState(cGameManager::eState::ALLOW_NOTIFICATIONS_SCREEN);
    backOutOf("ALLOW_NOTIFICATIONS_SCREEN");
    EXPECT_EQ(StoredSettings::GetInt("LocalNotificationPermissions"), 0);
}

TEST_F(OnThePhone, TheMenusShowWhatThisPhoneAndThisBuildHave)
{
    Player& player = LaunchToTitle();
    EXPECT_FALSE(Look().FindButton("VN_MESSAGE_BUTTON")) << "its tunable is off";
    player.Press("SETTINGS_SCREEN_ENTER");
    player.WaitForPage("SETTINGS_SCREEN");
    EXPECT_FALSE(Look().FindButton("TOGGLE_REPLAY_KIT"));

    EXPECT_TRUE(Look().HasText(Terms::Get("UI/SignIn")));
    player.Press("NATIVE_SERVICE_LOGIN");
    player.Press("Account0");
    player.Wait(1.5f);
    EXPECT_TRUE(Look().HasText(Terms::Get("UI/SignOut")));

    player.Press("CREDITS_SCREEN_ENTER");
    player.WaitForPage("CREDITS_SCREEN");
    // The whole text must match, and the last number may not start with zero: "1.2 (34) - 5"
    // passes and "1.2 (34) - 0" does not.
    EXPECT_THAT(Look().texts, testing::Contains(testing::MatchesRegex(R"([0-9.]+ \([0-9]+\) - [1-9][0-9]*)")));
}

TEST_F(OnThePhone, TheMakersMessageWaitsForASecondLaunchOfItsSeriesAndEnoughRuns)
{
    // Relaunches and allows the message time to show. Each call counts as a launch, so the order
    // of calls is part of the test.
    const auto showsAtLaunch = [this] {
        Launch().Wait(4);
        return Look().HasPage("VN_MESSAGE_SCREEN");
    };
    EXPECT_FALSE(showsAtLaunch());
    StoredSettings::SetInt("crc_vn_message_last_p4_key", 1); // the next launch is the first of an update
    EXPECT_FALSE(showsAtLaunch());

    Launch().Step(5); // the tunables have been read, and the title is still to come
    // Must be set before the title decides about the message, and after the tunables are read,
    // which would overwrite it. With 1, the message stays away at the title and comes after one
    // failed run.
    Hub().m_TweakablesManager->m_NumberOfRunsBeforeVNMessage = 1;
    m_Player->Wait(4);
    ASSERT_FALSE(Look().HasPage("VN_MESSAGE_SCREEN"));
    m_Player->StartRun();
    m_Player->FailRun();
    m_Player->Press("RESULTS_RESTART");
    m_Player->WaitForPage("VN_MESSAGE_SCREEN");
    EXPECT_FALSE(showsAtLaunch()) << "it has been seen";
}

TEST_F(OnThePhone, CutOutsMoveTheInterfaceAndANonsensicalReportDoesNot)
{
    // Launches again with the given cut-outs, since they are part of the launch settings. The
    // doubled braces come out of the format as single ones around the JSON.
    const auto settingsButtonY = [this](std::string_view cutouts) {
        LaunchToTitle(fmt::format(R"({{"phone_cutouts": "{}"}})", cutouts));
        return Look().FindButton("SETTINGS_SCREEN_ENTER")->y;
    };
    const int plain = settingsButtonY("0,0,0,0");
    // One report has three numbers instead of four, the other has a letter in place of a number.
    // Both must lay out the screen as if there were no cut-outs.
    for (const char* nonsense : {"60,0,0", "60,x,0,0"})
        EXPECT_EQ(settingsButtonY(nonsense), plain) << nonsense;
    EXPECT_GT(settingsButtonY("60,0,0,0"), plain + 30);
}
} // namespace
