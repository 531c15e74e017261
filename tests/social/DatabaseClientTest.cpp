/*
 * Tests the database client against a scripted server. LogIn answers the login with the given
 * document fields, then the client fetches friends and uploads changes; GetState tells which
 * request is under way. m_Server keeps the requests by kind, Take hands them over and forgets
 * them, and Break makes one kind fail until it is called with another. Timing matters: waits
 * decide whether an upload is held back, in flight or done.
 */
#include "SocialFixture.h"

namespace
{
using enum cVNDatabaseController::eState;
using testing::MatchesRegex;

class DatabaseClient : public SocialFixture
{
protected:
    void StepUntil(cVNDatabaseController::eState state)
    {
        // The cap of 100 frames turns a state that never comes into a failure instead of a hang.
        // The ASSERT leaves this helper only; the calling test goes on.
        for (int frame = 0; frame < 100 && Database().GetState() != state; ++frame)
            Step();
        ASSERT_EQ(Database().GetState(), state);
    }

    void Resume()
    {
        // Pausing and resuming makes the client read its own document again; the wait leaves time
        // for the answer.
        m_Engine->SetPaused(true);
        m_Engine->SetPaused(false);
        Wait(0.5f);
    }

    // Its save counter of 0 is lower than the 50 that tests give the phone, so its 9 keys show up
    // only if the account replaces local progress instead of being merged by counter.
    const Json m_RichAccount{{"scores", {500, 300}}, {"store", Store(0, R"({"currency_keys":9})")}};
};

TEST_F(DatabaseClient, TheThreeRequestsEscapeWhatTheyCarry)
{
    m_Network.account = {"a/\"b", "t&o=k"};
    LogIn({{"db_cookie", "AuthSession=abc"}});
    Database().RequestDataUpload();
    Wait(1.5f);

    EXPECT_THAT(m_Server.Take(Login).at(0).target,
                MatchesRegex(R"(/v2/login\.php\?access_token=t%26o%3Dk&fid=a%2F%22b&app_id=42&n_c=[0-9]{8,9})"));
    const TestDatabase::Request friends = m_Server.Take(Friends).at(0), upload = m_Server.Take(Upload).at(0);
    EXPECT_THAT(friends.target, MatchesRegex(R"(/runner_scores/_all_docs\?include_docs=true&n_c=[0-9]{8,9})"));
    EXPECT_EQ(friends.body, R"({"keys":["a/\"b"], "stale":"update_after"})");
    EXPECT_THAT(upload.target, MatchesRegex(R"(/runner_scores/_design/main/_update/putdoc/a%2F%22b\?n_c=[0-9]{8,9})"));
    EXPECT_EQ(friends.cookie + upload.cookie, "AuthSession=abcAuthSession=abc");
    EXPECT_EQ(m_Log.Count("t&o=k") + m_Log.Count("t%26o") + m_Log.Count("abc"), 0);
}

TEST_F(DatabaseClient, ACookieWithALineBreakIsRefusedAndANewWeekAllowsNoStaleView)
{
    // Sent as it stands, the line break would start a header of its own. The request still goes
    // out, without a cookie.
    LogIn({{"db_cookie", "a=b\r\nX-Evil: 1"}, {"processed_week", ThisWeek - 1}});
    const TestDatabase::Request friends = m_Server.Take(Friends).at(0);
    EXPECT_EQ(friends.cookie, "");
    EXPECT_EQ(friends.body, R"({"keys":["me"]})");
}

TEST_F(DatabaseClient, AFailedOrGarbledLoginLeavesItIdleAndSignedOut)
{
    Note(cVNDatabaseController::OnDownloadedDataError, "error");
    // The first round fails the login itself; the second answers it with an array, which is no
    // document.
    for (const TestDatabase::Call broken : {Login, NoCall})
    {
        m_Server.Break(broken);
        LogIn(Json::array());
        Database().RequestDataUpload();
        Database().RefreshDataRequest(true);
        EXPECT_EQ(Database().GetState(), STATE_NONE);
    }
    EXPECT_THAT(m_Events, ElementsAre("error"));
}

TEST_F(DatabaseClient, FriendsAreFetchedAgainOnlyAfterTheIntervalOrByForce)
{
    Database().m_TimeBetweenRefreshes = 10;
    LogIn();
    m_Server.Take(Friends);
    const struct
    {
        float wait;
        bool force;
        std::size_t requests;
    } steps[] = {{9, false, 0}, {1, false, 1}, {0, false, 0}, {0, true, 1}};
    // Waits add up from the last fetch: 9 is short of the interval of 10, one more reaches it, and
    // force ignores it.
    for (const auto& step : steps)
    {
        Wait(step.wait);
        Database().RefreshDataRequest(step.force);
        Step(4);
        EXPECT_EQ(m_Server.Take(Friends).size(), step.requests) << &step - steps;
    }
}

TEST_F(DatabaseClient, ABurstIsOneUploadAndWhatChangesInFlightGoesInTheNext)
{
    LogIn();
    for (const int score : {10, 20, 30})
    {
        Players().UpdateMyScore(score, "Main", 0, 0);
        Wait(0.5f);
    }
    // The body with 30 is already on its way here, so 40 has to go in a second upload.
    StepUntil(STATE_UPLOAD_MY_DATA_REQUESTED);
    Players().UpdateMyScore(40, "Main", 0, 0);
    Database().RefreshDataRequest(true);
    EXPECT_TRUE(Database().IsBusy()) << "a leaderboard must wait for the refresh behind the upload";
    Wait(2);

    std::vector<int> sent;
    for (const TestDatabase::Request& upload : m_Server.Take(Upload))
        sent.push_back(Json::parse(upload.body).value("new_score", -1));
    EXPECT_THAT(sent, ElementsAre(30, 40));
    EXPECT_EQ(m_Server.Take(Friends).size(), 2u);
    EXPECT_EQ(UnsentScore(), -1);
}

TEST_F(DatabaseClient, ComingBackOnlineReReadsOnlyWhileASaveIsUnsent)
{
    LogIn();
    for (const bool savesInFlight : {true, false})
    {
        Database().RequestDataUpload();
        StepUntil(STATE_UPLOAD_MY_DATA_REQUESTED);
        // Adding true raises the version by one while the upload is out, so what was sent is no
        // longer the newest save.
        Saves().m_SaveDataVersion += savesInFlight;
        StepUntil(STATE_NONE);
        QorApp::OnReachabilityChanged.Raise(QorApp::eOnlineStatus::ONLINE_STATUS_WIFI, true);
        EXPECT_EQ(Database().IsBusy(), savesInFlight);
        Wait(0.5f);
    }
}

TEST_F(DatabaseClient, NothingIsUploadedOverADocumentThatCouldNotBeRead)
{
    LogIn();
    // The login worked, but the re-read on resume fails, and from then on an upload could
    // overwrite newer server data.
    m_Server.Break(Login);
    Resume();
    Database().RequestDataUpload();
    Wait(2);
    EXPECT_THAT(m_Server.Take(Upload), IsEmpty());
    EXPECT_EQ(Database().GetState(), STATE_NONE);
}

TEST_F(DatabaseClient, ARefusedAccountAndALateAnswerChangeNothing)
{
    StartConflict(m_RichAccount);
    Resume();
    EXPECT_EQ(m_Server.Take(Login).size(), 1u);
    Facebook().PlayerConflict_Cancel();
    Wait(3);
    EXPECT_EQ(m_Log.Count("Signed out of FB as a result of a conflict"), 1);

    StoredSettings::DeleteKey("FB_Last_Known_User_ID");
    Facebook().CallFBLogin();
    StepUntil(STATE_GET_MY_DATA_REQUESTED);
    // The document is still on its way, so its answer reaches a player who has signed out.
    Facebook().CallFBLogout();
    Wait(1);

    EXPECT_EQ(Me().GetHighscore("Main"), 0);
    EXPECT_EQ(StoreInventory::GetItemBalance(Keys), 0);
    EXPECT_FALSE(Database().IsLoggedIn());
    EXPECT_THAT(m_Server.Take(Friends), IsEmpty());
}

TEST_F(DatabaseClient, AnAcceptedAccountReplacesLocalProgressOnceEvenIfTheFriendsFail)
{
    Players().UpdateMyScore(900, "Main", 0, 0);
    Saves().SetSaveDataVersion(50, false);
    // Failing friends must not leave the replacement pending: the later resume would then put 500
    // and 9 back over 600 and 10.
    m_Server.Break(Friends);
    StartConflict(m_RichAccount);
    Facebook().PlayerConflict_Continue();
    Wait(3);
    EXPECT_THAT(History(Me()), ElementsAre(500, 300, 0));
    EXPECT_EQ(Me().GetHighscore("Main"), 500);
    EXPECT_EQ(UnsentScore(), -1);
    EXPECT_EQ(StoreInventory::GetItemBalance(Keys), 9);

    Players().UpdateMyScore(600, "Main", 0, 0);
    StoreInventory::GiveItem(Keys, 1);
    Resume();
    EXPECT_EQ(Me().GetHighscore("Main"), 600);
    EXPECT_EQ(StoreInventory::GetItemBalance(Keys), 10);
}

TEST_F(DatabaseClient, ASwitchOfAccountThatWasCutShortIsOfferedAgain)
{
    Saves().SetSaveDataVersion(50, false);
    m_Server.Break(Login);
    StartConflict(m_RichAccount);
    Facebook().PlayerConflict_Continue();
    m_Server.Break(NoCall);

    // The accepted switch never got its document. After a relaunch, uploads are held until the
    // player has answered the conflict again.
    Launch();
    Wait(1);
    Database().RequestDataUpload();
    Wait(3);
    EXPECT_THAT(m_Server.Take(Upload), IsEmpty()) << "the old account's progress would replace the new one's";
    ASSERT_TRUE(Facebook().IsWaitingForConflictResolution());
    Facebook().PlayerConflict_Continue();
    Wait(3);
    EXPECT_EQ(StoreInventory::GetItemBalance(Keys), 9);

    Launch();
    EXPECT_FALSE(Facebook().IsWaitingForConflictResolution());
}

TEST_F(DatabaseClient, AWellPlayedPhoneKeepsTheAccountsCollectionAtItsFirstLogin)
{
    Saves().SetSaveDataVersion(50, false);
    StoreInventory::GiveItem("remove_adverts_01", 1);
    m_Server.Break(Login); // it is still the first login after one that failed
    // Counter 7 is behind the phone's 50, so the account's 9 keys are not taken, but the zb_bull
    // it owns is added, and its 0 does not remove the phone's remove_adverts_01.
    LogIn({{"store", Store(7, R"({"currency_keys":9,"zb_bull":1,"remove_adverts_01":0})")}});
    m_Server.Break(NoCall);
    Launch();
    Wait(1);

    EXPECT_EQ(StoreInventory::GetItemBalance("zb_bull"), 1);
    EXPECT_EQ(StoreInventory::GetItemBalance("remove_adverts_01"), 1);
    EXPECT_EQ(StoreInventory::GetItemBalance(Keys), 0);
    EXPECT_GE(Saves().m_SaveDataVersion, 50);
}

TEST_F(DatabaseClient, AClockThatRunsAheadDoesNotCarryTheHistoryIntoTheFuture)
{
    Clock::Skip(5 * Week);
    Players().UpdateMyScore(70, "Main", 0, 0);
    // The server's time puts the 70 back into this week, where it beats 30 and leaves 20 as last
    // week's; by the phone's clock both would have been shifted down five weeks.
    LogIn({{"server_time", StartTime}, {"scores", {30, 20}}, {"processed_week", ThisWeek}});
    EXPECT_THAT(History(Me()), ElementsAre(70, 20, 0));
    EXPECT_EQ(Json::parse(Database().BuildJsonForSync())["processed_week"], ThisWeek);
}

TEST_F(DatabaseClient, ASubscriberThatThrowsDoesNotLeaveItBusy)
{
    cVNDatabaseController::OnDatabaseDownloadGameData.Subscribe(this,
                                                                [](const Json&) { throw std::runtime_error("no"); });
    LogIn({{"gamedata", Json::object()}});
    EXPECT_EQ(Database().GetState(), STATE_NONE);
    EXPECT_EQ(m_Log.Count("Player database request failed: no"), 1);
}

TEST_F(DatabaseClient, AFriendsPassEndsEvenIfThePlayersWentWhileItWasOnItsWay)
{
    LogIn();
    m_Server.Script(Friends, WriteJson(Listing("me", {{"scores", {40}}})));
    Note(cVNDatabaseController::OnDownloadedFriendData, "friends");
    Database().RefreshDataRequest(true);
    StepUntil(STATE_GET_FRIENDS_DATA_REQUESTED);
    // The friends event has to come even with no players left to merge into, or whoever waits for
    // it would wait on.
    DestroyImmediate(&Players());
    Wait(1);
    EXPECT_EQ(Database().GetState(), STATE_NONE);
    EXPECT_THAT(m_Events, ElementsAre("friends"));
}

TEST_F(DatabaseClient, TheWeekTurnsOnSundayAt23ByTheServersClock)
{
    using namespace std::chrono;
    constexpr int WeekStart = cVNDatabaseController::m_TournamentBaseTime + ThisWeek * Week;
    Clock::SetVirtual(Clock::Moment(seconds(WeekStart - 1)));
    EXPECT_EQ(Database().GetCurrentWeek(), ThisWeek - 1);
    EXPECT_EQ(Database().GetCurrentDayOfWeek(), 6);
    Clock::Skip(1);
    EXPECT_EQ(Database().GetCurrentWeek(), ThisWeek);
    EXPECT_EQ(Database().GetTimeLeftThisWeek(), Week);

    // Sent as a string, 60 seconds into the following week. The week follows the server, while the
    // time since the start stays on the phone's clock.
    LogIn({{"server_time", std::to_string(WeekStart + Week + 60)}});
    EXPECT_EQ(Database().GetCurrentWeek(), ThisWeek + 1);
    EXPECT_LT(Database().GetTimeSinceTounamentStart(), (ThisWeek + 1) * Week);
}
} // namespace
