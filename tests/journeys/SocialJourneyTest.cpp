/*
 * Plays through logins, syncing, leaderboards and sharing as a player would, by pressing buttons
 * and reading what the screen shows. Phones are separate data folders that can share one set of
 * local services, so progress passes between them through an account alone. Syncing takes game
 * time: a test has to wait for it before it looks, relaunches or changes phones. Where a request
 * must fail or give a set answer, a TestDatabase stands in for the service and is told so before
 * the step that makes the request.
 */
#include "desktop/OffscreenContext.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cMasterManager.h"
#include "platform/inventory/StoreInventory.h"
#include "platform/localservices/LocalServices.h"
#include "platform/socialnetwork/local/SamplePeople.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataManager.h"
#include "social/database/cVNDatabaseController.h"
#include "social/widgets/cAvatarDisplay.h"
#include "support/GameTest.h"
#include "support/TestDatabase.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace
{
// In keys. An account gets it once, so a test adds it to the count from before the first login and
// expects no more on a second phone.
constexpr int LoginReward = 3;
constexpr double Week = 7 * 24 * 60 * 60;

class SocialJourney : public GameTest
{
protected:
    // Starts at the title and leaves the friends panel open, after a second for it to settle.
    // CloseFriends is the way back.
    void OpenFriends()
    {
        m_Player->Press("SETTINGS_SCREEN_ENTER");
        m_Player->WaitForPage("SETTINGS_SCREEN");
        m_Player->Press("Friends");
        m_Player->Wait(1);
    }

    void CloseFriends()
    {
        m_Player->PressKey(Key::Back);
        m_Player->Step();
        EXPECT_TRUE(Look().FindButton("Friends")) << "the back key leads to the settings";
        m_Player->ReachTitle();
    }

    // Needs the friends panel open and nobody logged in, since the same button logs out otherwise.
    // It does not wait for the outcome, so that a caller can watch for an alert or a failure.
    void ChooseAccount(const char* account)
    {
        m_Player->Press("SocialLogin");
        m_Player->WaitForOverlay("login");
        m_Player->Press(account);
    }

    // Until the login reward has come and gone up.
    void WaitForSync() { m_Player->Wait(10); }

    // Goes from title to title. The sync is waited for with the panel still open, so the reward is
    // already in the counts when this returns.
    void LogIn(const char* account = "Account0")
    {
        OpenFriends();
        ChooseAccount(account);
        WaitForSync();
        CloseFriends();
    }

    // With the first account, from the settings, and back to the title.
    void LogInToTheGameService()
    {
        m_Player->Press("SETTINGS_SCREEN_ENTER");
        m_Player->Press("NATIVE_SERVICE_LOGIN");
        m_Player->Press("Account0");
        m_Player->ReachTitle();
    }

    // Answers the high score afterwards.
    int PlayARun()
    {
        // Wins one level and fails the next, so that the run ends with a score above zero. The
        // wait at the title lets the result settle before the best is read.
        m_Player->StartRun();
        m_Player->PlayLevel();
        m_Player->NextLevel();
        m_Player->FailRun();
        m_Player->ReachTitle();
        m_Player->Wait(2);
        EXPECT_GT(Look().best, 0);
        return Look().best;
    }

    // Of the player's own row on that tab.
    std::string MyScoreOn(const char* tab)
    {
        // Relies on the order of the texts on the screen, where a row's score follows its name. A
        // missing row gives "no row", which then shows up in the failed expectation.
        m_Player->Press(tab);
        m_Player->Wait(1);
        const std::vector<std::string> texts = Look().texts;
        const auto name = std::ranges::find(texts, "You");
        return name == texts.end() ? "no row" : name[1];
    }

    // The figure beside the title's label.
    std::string BestOnTitle() const
    {
        // Returns a phrase instead of failing when the label is missing or is the last text, so
        // the comparison in the test reports it.
        const std::vector<std::string> texts = Look().texts;
        const auto label = std::ranges::find(texts, "BEST");
        return label == texts.end() || label + 1 == texts.end() ? "no label" : label[1];
    }

    // The points of each score on the game service's leaderboard, best first.
    std::vector<std::string> ScoresOnTheGameService()
    {
        m_Player->Press("SHOW_LEADERBOARDS");
        m_Player->WaitForOverlay("service");
        const std::vector<std::string> texts = Look().texts;
        std::vector<std::string> points;
        // A score row is known by its date, two digits, a short month and a year, and the points
        // are the text after it. Stopping one short of the end keeps text[1] within the list.
        for (auto text = texts.begin(); text + 1 < texts.end(); ++text)
            if (std::regex_match(*text, std::regex(R"(\d\d [A-Z][a-z]{2} \d{4})")))
                points.push_back(text[1]);
        m_Player->Press("Close");
        m_Player->WaitForOverlay("");
        return points;
    }

    // Best score, keys and owned goods, taken from one observation so that they belong to the same
    // moment.
    std::tuple<int, int, int> Progress() const
    {
        const Observation seen = Look();
        return {seen.best, seen.keys, seen.owned};
    }
};

TEST_F(SocialJourney, ProgressFollowsTheAccountToASecondPhoneAndBackAndIsRewardedOnce)
{
    // The second argument names the phone. Each has its own saved data, but both use the same
    // services, which is how "second" can find what "first" uploaded.
    LaunchToTitle("{}", "first");
    const int score = PlayARun();
    // Read before the login, so the reward is added by hand. The second phone is held to the same
    // figure, which fails if the reward is paid twice.
    const int keys = Look().keys + LoginReward;
    StoreInventory::GiveItem("zb_bull", 1);
    StoreInventory::EquipGood("zb_bull");
    LogIn();
    EXPECT_EQ(Progress(), std::tuple(score, keys, 2));

    LaunchToTitle("{}", "second");
    // A new phone owns one good from the start, which is why one gift makes two.
    EXPECT_EQ(Progress(), std::tuple(0, 0, 1));
    LogIn();
    EXPECT_EQ(Progress(), std::tuple(score, keys, 2));
    EXPECT_TRUE(StoreInventory::IsGoodEquipped("zb_bull"));
    EXPECT_EQ(Hub().m_PlayerSave()->GetNumberOfCompletedRuns(), 1);
    // The spent key has to be uploaded before the other phone starts, or that phone would still
    // see the old count.
    StoreInventory::TakeItem("currency_keys", 1);
    WaitForSync();

    LaunchToTitle("{}", "first");
    // No LogIn here: the launch restores this phone's login, and the wait covers the download that
    // follows.
    WaitForSync();
    EXPECT_EQ(Progress(), std::tuple(score, keys - 1, 2));
}

TEST_F(SocialJourney, APhoneThatWasPlayedMoreAddsToTheAccountsCollection)
{
    LaunchToTitle("{}", "first");
    StoreInventory::GiveItem("zb_bull", 1);
    LogIn();

    LaunchToTitle("{}", "second");
    // Puts this phone's save far ahead of the account's. Were the higher version simply to replace
    // the other, the good bought on the first phone would be lost and two would be owned. The
    // expected three are the starting good and one gift from each phone.
    cSaveDataManager::m_Instance->SetSaveDataVersion(1000, true);
    StoreInventory::GiveItem("zb_dallas", 1);
    LogIn();
    EXPECT_EQ(Look().owned, 3);

    LaunchToTitle("{}", "first");
    WaitForSync();
    EXPECT_EQ(Look().owned, 3);
}

TEST_F(SocialJourney, ADownloadInTheMiddleOfARunWaitsForTheTitle)
{
    LaunchToTitle("{}", "first");
    PlayARun();
    PlayARun();
    // The state after two completed runs, in the form that is synced. It serves below as the
    // database's answer to a phone that has completed none.
    const std::string laterProgress = cVNDatabaseController::m_Instance->BuildJsonForSync();

    TestDatabase database;
    LaunchToTitle(database.Settings(), "second");
    LogIn();
    m_Player->StartRun();
    m_Player->Pass();
    // Taken in the middle of the run, to show later that the download left the run's figures
    // alone.
    const auto runStats = Hub().m_PlayerSave()->GetSaveData().m_RunStats;
    database.Script(TestDatabase::Login, laterProgress);
    m_Player->Away(60);
    m_Player->Step(4);
    // Without proof that the download came, unchanged figures would say nothing.
    ASSERT_TRUE(Hub().m_PlayerSave()->HasDataBeenDownloaded());
    EXPECT_EQ(Hub().m_PlayerSave()->GetSaveData().m_RunStats, runStats);
    EXPECT_EQ(Look().run, "RUNNING");

    m_Player->ReachTitle();
    // At the title the waiting download is applied, and its two completed runs appear.
    EXPECT_EQ(Hub().m_PlayerSave()->GetNumberOfCompletedRuns(), 2);
}

TEST_F(SocialJourney, AnotherAccountIsTakenOnlyWhenThePlayerSaysSo)
{
    LaunchToTitle("{}", "other");
    LogIn("Account1");
    // This account never played, so its best stays at zero and differs from the one that is set up
    // next.
    const auto theirs = Progress();

    LaunchToTitle();
    PlayARun();
    LogIn("Account0");
    const auto mine = Progress();
    ASSERT_NE(mine, theirs);

    OpenFriends();
    m_Player->Press("SocialLogin"); // out
    // The refusal comes first, because it leaves the player logged out with the same progress, and
    // the login can be tried again. The acceptance then changes both the progress and the button's
    // label.
    for (const auto& [answer, progress, label] : {std::tuple("Alert0", mine, "Log In"), {"Alert1", theirs, "Log Out"}})
    {
        ChooseAccount("Account1");
        m_Player->WaitForOverlay("alert");
        // Time for a sync that should not happen: until the question is answered, the progress
        // must stay the player's own.
        m_Player->Wait(3);
        EXPECT_EQ(Progress(), mine);
        m_Player->Press(answer);
        WaitForSync();
        EXPECT_EQ(Progress(), progress) << answer;
        EXPECT_THAT(Look().texts, testing::Contains(label));
    }
    EXPECT_TRUE(Look().HasText("Alex Rivers")) << "the first account is now a friend";

    // The accepted account has to survive a relaunch, not just the session in which it was chosen.
    LaunchToTitle();
    WaitForSync();
    EXPECT_EQ(Progress(), theirs);
}

TEST_F(SocialJourney, ThisWeeksScoreBecomesLastWeeks)
{
    LaunchToTitle();
    LogIn();
    const std::string score = std::to_string(PlayARun());
    // Starts and ends at the title. The all-time score is the same in each call, while the weekly
    // ones move: score and 0, then 0 and score, then 0 and 0.
    const auto expectScores = [&](const std::string& thisWeek, const std::string& lastWeek) {
        OpenFriends();
        EXPECT_EQ(MyScoreOn("ThisWeek"), thisWeek);
        EXPECT_EQ(MyScoreOn("LastWeek"), lastWeek);
        EXPECT_EQ(MyScoreOn("AllTime"), score);
        EXPECT_TRUE(Look().HasText("Maya Lindgren"));
        CloseFriends();
    };
    expectScores(score, "0");

    m_Player->Away(Week);
    m_Player->ReachTitle();
    expectScores("0", score);
    // The same figures again after a relaunch, so they do not depend on what the running game
    // remembered.
    LaunchToTitle();
    WaitForSync();
    expectScores("0", score);

    m_Player->Away(Week);
    LaunchToTitle();
    expectScores("0", "0");
}

TEST_F(SocialJourney, NothingLocalIsLostWhicheverRequestFails)
{
    for (const TestDatabase::Call call : {TestDatabase::Login, TestDatabase::Friends, TestDatabase::Upload})
    {
        SCOPED_TRACE(call);
        // Each round has its own phone and services, so nothing that an earlier round saved can
        // hide a loss in this one.
        const std::string phone = "phone" + std::to_string(call);
        const Path services = m_Folder / (phone + "services");
        TestDatabase database(services);
        Json settings = Json::parse(database.Settings());
        settings["services_dir"] = services.string();

        database.Break(call);
        LaunchToTitle(settings.dump(), phone);
        const int score = PlayARun();
        const int keys = Look().keys;
        LogIn();
        // Shows that the broken request was really made and refused.
        EXPECT_GT(database.Refusals(), 0);
        // A refused login brings no reward, so the keys stay as they were. When the friends or the
        // upload are refused, the login itself has worked and the three keys are there.
        EXPECT_EQ(Progress(), std::tuple(score, keys + (call == TestDatabase::Login ? 0 : LoginReward), 1));

        database.Break(TestDatabase::NoCall);
        // The same phone, now that the database answers, gets the chance to send what it kept. The
        // new phone after it starts with nothing, so what it shows can only have come through the
        // account.
        LaunchToTitle(settings.dump(), phone);
        WaitForSync();
        LaunchToTitle(settings.dump(), phone + "new");
        LogIn();
        EXPECT_EQ(Progress(), std::tuple(score, keys + LoginReward, 1));
        OpenFriends();
        EXPECT_EQ(MyScoreOn("ThisWeek"), std::to_string(score));
        // Ends the game while this round's database still exists.
        Close();
    }
}

TEST_F(SocialJourney, ABestThatArrivesWhileTheTitleShowsAppearsAtOnce)
{
    TestDatabase database;
    LaunchToTitle(database.Settings());
    LogIn();
    EXPECT_EQ(BestOnTitle(), "0");
    database.Script(TestDatabase::Login, R"({"scores": [1234]})");
    m_Player->Away(1); // which reads the document again
    WaitForSync();
    // The player has not left the title, so the new best must appear without the screen being
    // entered again.
    ASSERT_EQ(Look().game, "TITLE_SCREEN_MENU");
    EXPECT_EQ(BestOnTitle(), "1234");
}

// The boards take a run's score when the run ends. A best that the results showed in a run that never ended, because
// the player quit there or the phone ended the game in the background, reaches them at the next launch, and only once,
// in the week in which it was made, or on the game service alone once the boards keep that week no more.
TEST_F(SocialJourney, TheBoardsGetABestWhoseRunNeverEndedOnceAtTheNextLaunch)
{
    // The phone names the data folder and the trace. The weeks are how far the clock moves between
    // the unfinished run and the next launch: 0 keeps the score in this week, 1 puts it in the
    // last, and 4 leaves it in neither.
    const struct
    {
        const char* phone;
        bool isKilled;
        int weeksLater;
    } cases[] = {
        {"quit", false, 0}, {"killed", true, 0}, {"back a week later", false, 1}, {"back a month later", false, 4}};
    for (const auto& c : cases)
    {
        std::string phone = c.phone;
        SCOPED_TRACE(phone);
        const std::string world = Json{{"services_dir", (m_Folder / (phone + "services")).string()}}.dump();
        const auto endTheGame = [&] { // a quit is the next launch's
            if (!c.isKilled)
                return;
            m_Player->Away(5); // what the phone keeps of a game that it kills there is what was on the disk
            const std::string copy = phone + "'";
            std::filesystem::copy(DataFolder(phone), DataFolder(copy), std::filesystem::copy_options::recursive);
            // Later launches run from the copy, so anything that the old game still writes as it
            // closes goes unseen, as after a kill.
            phone = copy;
        };
        LaunchToTitle(world, phone);
        LogIn();
        LogInToTheGameService();

        m_Player->StartRun();
        m_Player->PlayLevel(); // whose results raise the best
        m_Player->NextLevel();
        m_Player->FailRun();
        const std::string ended = std::to_string(Look().best);
        WaitForSync();
        endTheGame();
        LaunchToTitle(world, phone);
        WaitForSync();
        // Exactly one entry: a second one would mean that the next launch submitted the finished
        // run again.
        ASSERT_THAT(ScoresOnTheGameService(), testing::ElementsAre(ended)) << "a run that ends counts once";

        m_Player->StartRun();
        m_Player->PlayLevel();
        // The unfinished run has to beat the finished one, or there would be no new best to
        // deliver. The loop stops right after a level's results, so this run is never failed and
        // never ends.
        while (Look().best <= std::stoi(ended))
        {
            m_Player->NextLevel();
            m_Player->PlayLevel();
        }
        const std::string best = std::to_string(Look().best);
        endTheGame();
        Close();
        // Moved while the game is closed, so the next launch is the first to see the new week.
        m_Now += std::chrono::days(7 * c.weeksLater);
        // The first launch delivers the best. The second shows that it is not delivered again,
        // which would add a third entry to the game service's list.
        for (int launch = 1; launch <= 2; ++launch)
        {
            LaunchToTitle(world, phone);
            WaitForSync();
            EXPECT_THAT(ScoresOnTheGameService(), testing::ElementsAre(best, ended)) << "launch " << launch;
            OpenFriends();
            EXPECT_EQ(MyScoreOn("ThisWeek"), c.weeksLater == 0 ? best : "0") << "launch " << launch;
            EXPECT_EQ(MyScoreOn("LastWeek"), c.weeksLater == 1 ? best : "0") << "launch " << launch;
            EXPECT_EQ(MyScoreOn("AllTime"), best) << "launch " << launch;
            CloseFriends();
        }
    }
}

// A week's best that the database was never sent, as it could not be reached, is filed under that week when it is. The
// next week, Last Week shows it as soon as the database answers, whether it had the week's earlier runs or none.
TEST_F(SocialJourney, LastWeeksUnsentBestShowsAsSoonAsTheDatabaseAnswers)
{
    // Each way of failing is tried both with an earlier run that the database took that week and
    // without one, as the late score then either joins a stored week or starts it.
    const struct
    {
        const char* phone;
        TestDatabase::Call broken;
        bool hasEarlierRun; // that the database took
    } cases[] = {{"no login", TestDatabase::Login, false},
                 {"no login after a run", TestDatabase::Login, true},
                 {"no upload", TestDatabase::Upload, false},
                 {"no upload after a run", TestDatabase::Upload, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.phone);
        const Path services = m_Folder / (std::string(c.phone) + " services");
        TestDatabase database(services);
        Json settings = Json::parse(database.Settings());
        settings["services_dir"] = services.string();
        LaunchToTitle(settings.dump(), c.phone);
        LogIn();
        if (c.hasEarlierRun)
            PlayARun();

        database.Break(c.broken);
        // Relaunched after the break, so the run that follows is played against a database that
        // refuses the chosen call.
        LaunchToTitle(settings.dump(), c.phone);
        WaitForSync();
        const std::string best = std::to_string(PlayARun());
        Close();

        // The week turns before the database is mended and the game started, so the score arrives
        // late and must still be filed under the week in which it was made.
        m_Now += std::chrono::days(7);
        database.Break(TestDatabase::NoCall);
        LaunchToTitle(settings.dump(), c.phone);
        WaitForSync();
        OpenFriends();
        EXPECT_EQ(MyScoreOn("LastWeek"), best);
        EXPECT_EQ(MyScoreOn("ThisWeek"), "0");
        CloseFriends();
    }
}

// A friend's picture may be square or have rounded clear corners: the friends list draws either within its round
// frame, from the rows that the network's pictures fill. The game's own round picture looks just as it did.
TEST_F(SocialJourney, APictureOnTheFriendsListKeepsWithinItsRoundFrame)
{
    LaunchToTitle();
    OffscreenContext context;
    OpenFriends();
    // Looks the rows up afresh on each call, since a login changes them, and leaves out those that
    // are not on show.
    const auto shownPictures = [] {
        std::vector<Image*> shown;
        for (cAvatarDisplay* row : Scene::Find("UI")->GetComponentsInChildren<cAvatarDisplay>())
            if (row->IsActiveAndEnabled() && row->m_Avatar->IsActiveAndEnabled())
                shown.push_back(row->m_Avatar.Get());
        return shown;
    };
    ASSERT_EQ(shownPictures().size(), 1u) << "the player's own, before a login";
    Image& mine = *shownPictures().front();
    const Picture own = Screen::Capture();
    // Turns the rounding off to compare whole screens. If the pixels stay the same, the round
    // frame cuts nothing from the game's own picture.
    mine.m_Round = false;
    EXPECT_TRUE(Screen::Capture().m_Pixels == own.m_Pixels) << "the game's own picture is drawn whole";
    mine.m_Round = true;

    // Near a corner of the frame, where a rounded square still covers it but a disc does not; beside the frame, at the
    // same distance from its middle, the row shows.
    const auto at = [](const Picture& shot, Vec2 point) {
        // Screen points count up from the bottom and the picture's rows down from the top: in a
        // shot 100 high, y 0 is row 99.
        return shot.Get(int(point.x), shot.m_Size.y - 1 - int(point.y));
    };
    const auto look = [&](const Image& picture) {
        const Rect place = picture.Object().GetComponent<RectTransform>()->ScreenRect();
        // In a frame 100 wide the corner point lies 40 across and 40 down from the middle, so
        // about 56.6 away. That is outside a disc of radius 50 but inside a square, even one with
        // rounded corners as wide as those below. The point beside the frame is as far off to the
        // left.
        const Vec2 middle = place.Centre(), corner = glm::mix(middle, place.min, 0.8f);
        const Picture shot = Screen::Capture();
        return std::tuple(at(shot, corner), at(shot, {middle.x - glm::length(corner - middle), middle.y}),
                          at(shot, middle));
    };
    // The middle of the picture before a login, kept so that a network picture can be told from
    // it.
    const Colour photo = std::get<2>(look(mine));
    for (const float cornerRadius : {0.0f, 24.0f})
    {
        SCOPED_TRACE(cornerRadius);
        Picture square({128, 128});
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
            {
                // How far the pixel lies beyond the inner box, from whose corners the rounding is
                // measured. With a radius of 24, pixel (0, 0) is 23.5 out both ways, so 33.2 in
                // all, and is clear. Pixel (0, 64) is 23.5 out one way only and stays opaque. With
                // a radius of 0 nothing is out, and the whole square is opaque.
                const Vec2 out = glm::max(glm::abs(Vec2(x, y) + 0.5f - 64.0f) - (64 - cornerRadius), 0.0f);
                square.Set(x, y,
                           Colour{float(x) / 128, float(y) / 128, 0.9f, glm::length(out) > cornerRadius ? 0.0f : 1});
            }
        const Path pictures = m_Folder / "services" / LocalServices::PictureFolder;
        std::filesystem::create_directories(pictures);
        // The files have to be in place before the login that fetches them.
        for (const SamplePerson& person : ReadSamplePeople())
            ASSERT_TRUE(Files::Replace(pictures / person.PictureFile(), square.EncodePng(true)));

        ChooseAccount("Account0");
        WaitForSync();
        // The player's own picture and at least two more, so that the loop does test friends'
        // rows.
        ASSERT_GT(shownPictures().size(), 2u);
        for (const Image* picture : shownPictures())
        {
            const auto [corner, beside, middle] = look(*picture);
            // Equal colours mean that the row shows through at the corner. The middle must differ
            // from the row, or a picture that was not drawn at all would pass.
            EXPECT_EQ(corner, beside) << picture->Object().Parent()->Parent()->m_Name;
            EXPECT_NE(middle, beside);
            EXPECT_NE(middle, photo) << "the network's picture has come";
        }
        m_Player->Press("SocialLogin"); // logs out, so that the next login fetches the pictures again
        m_Player->Wait(1);
    }
}

TEST_F(SocialJourney, ANewerEconomyAlertsOnceAndBlocksUploads)
{
    TestDatabase database;
    // The balances are JSON inside a JSON string, hence the escaped quotes. Their two keys are
    // what the player must have in the end.
    database.Script(
        TestDatabase::Login,
        R"({"gamedata":{"rewards":1},"store":{"sd_ev":"18","sd_v":"99","balances":"{\"currency_keys\":2}"}})");
    LaunchToTitle(database.Settings());
    OpenFriends();
    ChooseAccount("Account0");
    m_Player->WaitForOverlay("alert");
    m_Player->Press("Alert0");
    WaitForSync();
    m_Player->Away(1);
    WaitForSync();

    EXPECT_EQ(Look().overlay, "");
    EXPECT_EQ(Look().keys, 2);
    // Two reads show that coming back did fetch the newer document again, so the missing second
    // alert is not for want of a second answer.
    EXPECT_EQ(database.Take(TestDatabase::Login).size(), 2u);
    EXPECT_THAT(database.Take(TestDatabase::Upload), testing::IsEmpty());
}

TEST_F(SocialJourney, ATapLandsWhileThePanelIsStillSpringingOpen)
{
    // Pressed directly, not through OpenFriends, whose one-second wait would let the panel finish
    // opening.
    LaunchToTitle().Press("SETTINGS_SCREEN_ENTER");
    m_Player->Press("Friends");
    m_Player->Press("SocialLogin");
    m_Player->WaitForOverlay("login");
}

TEST_F(SocialJourney, ALoginThatFailsSaysSo)
{
    LaunchToTitle();
    std::filesystem::create_directories(m_Folder / "services" / "players.sqlite"); // so it cannot be opened
    OpenFriends();
    ChooseAccount("Account0");
    m_Player->Wait(1);
    EXPECT_TRUE(Look().HasText("Could not log in"));
    EXPECT_THAT(Look().texts, testing::Contains("Log In"));
}

TEST_F(SocialJourney, ALogoutThatTheDiskRefusedHoldsAfterARelaunchUntilALaterLogin)
{
    const auto logOutWhileTheDiskRefuses = [this] {
        // Lasts until this lambda returns, so removals fail during the logout only, and later
        // logins meet a working disk.
        const DiskFault fault({Files::Step::Remove});
        OpenFriends();
        m_Player->Press("SocialLogin");
        m_Player->Wait(1);
        EXPECT_THAT(Look().texts, testing::Contains("Log In"));
        CloseFriends();
    };
    const auto isLoggedIn = [this] {
        WaitForSync(); // for a login that the launch restores
        OpenFriends();
        const bool loggedIn = !Look().HasText("Log In");
        CloseFriends();
        return loggedIn;
    };
    LaunchToTitle();
    LogIn();
    logOutWhileTheDiskRefuses();
    // The login file is still there, so the next launch has to know by other means that the player
    // logged out.
    EXPECT_TRUE(Files::Exists(DataFolder() / "social_login.txt"));
    LaunchToTitle();
    EXPECT_FALSE(isLoggedIn());

    LogIn();
    logOutWhileTheDiskRefuses();
    // This login has to cancel the remembered logout, or the relaunch would go on ignoring the
    // file.
    LogIn(); // the same account, whose file is still there
    LaunchToTitle();
    EXPECT_TRUE(isLoggedIn());
}

TEST_F(SocialJourney, InvitesAndStoriesGoOutOnlyWhenConfirmed)
{
    LaunchToTitle();
    OpenFriends();
    // Opens the login and closes it again, which must leave the player logged out, as the login
    // right after shows.
    m_Player->Press("SocialLogin");
    m_Player->WaitForOverlay("login");
    m_Player->Press("Close");
    m_Player->WaitForOverlay("");
    ChooseAccount("Account0");
    WaitForSync();

    m_Player->Press("Invite");
    m_Player->Press("Tick"); // leaves the first friend out
    // Closing comes first, as it must leave the list as it was for the round that confirms. An
    // invited friend then drops off the list, while the one left out by the tick stays through
    // both rounds.
    for (const bool confirms : {false, true})
    {
        m_Player->Press("SendInvites");
        m_Player->WaitForOverlay("share");
        m_Player->Press(confirms ? "Confirm" : "Close");
        m_Player->Wait(1);
        EXPECT_EQ(Look().HasText("Invites sent!"), confirms);
        EXPECT_EQ(Look().HasText("Diego Marsh"), !confirms);
        EXPECT_TRUE(Look().HasText("Nora Bellamy"));

        m_Player->Press("ShareStory");
        m_Player->WaitForOverlay("share");
        // No run has been played in this test, so the best is 0.
        EXPECT_TRUE(Look().HasText("My best run scored 0 points."));
        m_Player->Press(confirms ? "Confirm" : "Close");
        m_Player->Wait(1);
        EXPECT_EQ(Look().HasText("Score shared!"), confirms);
    }
}

TEST_F(SocialJourney, TheGameServiceShowsWhatWasSubmittedAfterARestart)
{
    LaunchToTitle();
    LogInToTheGameService();
    const int score = PlayARun();

    // After the restart the list has to come from what the service stored.
    LaunchToTitle();
    m_Player->Press("SHOW_LEADERBOARDS");
    m_Player->WaitForOverlay("service");
    const std::vector<std::string> texts = Look().texts;
    const auto date = std::ranges::find(texts, "29 May 2026");
    ASSERT_NE(date, texts.end());
    EXPECT_EQ(date[1], std::to_string(score));
    m_Player->Press("Close");

    m_Player->Press("SETTINGS_SCREEN_ENTER");
    m_Player->Press("VIEW_ACHIEVEMENTS");
    m_Player->WaitForOverlay("service");
    // The pattern must match the whole text, and its first digit cannot be 0, so at least one
    // achievement is unlocked.
    EXPECT_THAT(Look().texts, testing::Contains(testing::MatchesRegex("[1-9] / 22 unlocked")));
}
} // namespace
