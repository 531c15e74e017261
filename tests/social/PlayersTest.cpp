/*
 * Checks how score entries, weekly histories, ranking and identities of players behave, mostly by
 * calling the player manager and reading back through History, Order and UnsentScore. Histories
 * run from the newest week to the oldest, so a new week moves each score one place along. The
 * later tests relaunch the application or skip the clock to see which scores survive and where
 * they end up. UnendedBest puts a noting game service beside the managers and follows a single
 * best through several launches.
 */
#include "SocialFixture.h"
#include "platform/crypto/Crypto.h"
#include "social/gameservice/cNativeSocialManager.h"

namespace
{
using enum cSocialPlayerManager::eSetScoreResult;
using enum cSocialPlayerManager::eEqualResult;

class SocialPlayers : public SocialFixture
{
protected:
    static void SetHistory(cSocialPlayer& player, int week, std::vector<int> scores)
    {
        player.SetLastProcessedWeek(week);
        // Index 0 is the newest week, so {40, 30, 20} puts 40 in the given week and 20 two weeks
        // before it.
        for (int index = 0; index < std::ssize(scores); ++index)
            player.ForceScoreUpdate(scores[index], "Main", index, -1, -1);
    }

    // Passing false keeps the local player in the list, which the ranking tests need; true leaves
    // them out.
    static std::vector<std::string> Order() { return Players().GetSocialPlayerIds(SOCIAL_FACEBOOK, false); }
};

TEST_F(SocialPlayers, AScoreEntryKeepsTheBestOfEachField)
{
    // The rows build on one another, since one player takes them all. After 50, a shielded 80
    // lifts the best to 80 but leaves the week at 50, so the following 60 is a new weekly score
    // and no new best. A lower rank is the better one and -1 means none: 7 is taken, 9 is ignored,
    // 3 replaces 7. Index 3 and -1 lie outside the three weeks and change nothing.
    const struct
    {
        int score, index, data, rank;
        bool shielded;
        cSocialPlayerManager::eSetScoreResult result;
        int weekly, weeklyRank, best;
    } steps[] = {
        {0, 0, 0, -1, false, SCORE_UPDATED, 0, -1, 0}, // the week's first run counts even without points
        {50, 0, 0, -1, false, HIGHSCORE_UPDATED, 50, -1, 50}, {30, 0, 0, -1, false, NO_CHANGE, 50, -1, 50},
        {80, 0, 0, -1, true, HIGHSCORE_UPDATED, 50, -1, 80},  {60, 0, 0, -1, false, SCORE_UPDATED, 60, -1, 80},
        {0, 0, 0, 7, false, HIGHSCORE_UPDATED, 60, 7, 80},    {0, 0, 0, 9, false, NO_CHANGE, 60, 7, 80},
        {0, 0, 0, 3, false, HIGHSCORE_UPDATED, 60, 3, 80},    {999, 3, 0, -1, false, NO_CHANGE, 60, 3, 80},
        {999, -1, 0, -1, false, NO_CHANGE, 60, 3, 80},
    };
    for (const auto& s : steps)
    {
        SCOPED_TRACE(&s - steps);
        EXPECT_EQ(Me().SetScore(s.score, "Main", s.index, s.data, s.rank, true, s.shielded), s.result);
        EXPECT_EQ(Me().GetScore("Main", 0), s.weekly);
        EXPECT_EQ(Me().GetRank("Main", 0), s.weeklyRank);
        EXPECT_EQ(Me().GetHighscore("Main"), s.best);
    }
}

TEST_F(SocialPlayers, AHistoryMovesAlongByTheWeeksThatHavePassed)
{
    // The shift is the difference of the weeks: 10 to 12 moves 40 to the third place and drops the
    // rest, while going back changes nothing. In 32 bits the last pair's difference would wrap to
    // -1 and pass for a step back, leaving the scores where they are.
    const struct
    {
        int from, to;
        std::vector<int> after;
    } cases[] = {{10, 9, {40, 30, 20}}, {10, 11, {0, 40, 30}}, {10, 12, {0, 0, 40}}, {INT32_MIN, INT32_MAX, {0, 0, 0}}};
    for (const auto& c : cases)
    {
        SetHistory(Me(), c.from, {40, 30, 20});
        Me().MoveAlongWeeklyScores("Main", c.to);
        EXPECT_EQ(History(Me()), c.after) << c.from << " to " << c.to;
    }
}

TEST_F(SocialPlayers, TiesPutTheLocalPlayerWhereTheRuleSays)
{
    LogIn();
    for (const char* id : {"a", "b"})
        AddFriend(id);
    // Added last and the only one with a score, so the sort alone can bring it to the front; the
    // others tie.
    AddFriend("top")->SetHighscore(5, "Main", -1, -1);

    Players().SortListByAllTimeHighScore("Main", ME_LAST);
    EXPECT_THAT(Order(), ElementsAre("top", "a", "b", "me"));
    // The list now has me at the end, so a sort that merely kept ties in place would fail here.
    Players().SortListByAllTimeHighScore("Main", ME_FIRST);
    EXPECT_THAT(Order(), ElementsAre("top", "me", "a", "b"));
}

TEST_F(SocialPlayers, OnlyFriendsWhoPlayAreTakenAndBadPicturesBecomeTheDefault)
{
    for (const char* installed : {"TRUE", "false", ""})
        Players().AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", std::string("is ") + installed}, {"installed", installed}},
                                  false);
    EXPECT_THAT(Order(), ElementsAre("is TRUE"));

    // Each picture is decoded later, for the identity that the record made.
    const std::string png = Picture({16, 16}).EncodePng();
    // The padded picture is the accepted PNG with 5 << 20 = 5242880 zero bytes behind it, so its
    // length is what gets it refused.
    const struct
    {
        std::string id, avatar;
        int side; // 0: the default picture
    } cases[] = {{"ordinary", ToBase64(png), 16},
                 {"large", ToBase64(Picture({1024, 1024}).EncodePng()), PictureUses::Avatar.drawnSide}, // as drawn
                 {"placeholder", ToBase64(Picture({8, 8}).EncodePng()), 0},
                 {"padded", ToBase64(png + std::string(5 << 20, '\0')), 0},
                 {"undecodable", ToBase64("no picture"), 0},
                 {"not base64", "!", 0}};
    for (const auto& c : cases)
        Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", c.id}, {"avatar", c.avatar}}, false);
    Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", "gone"}, {"avatar", ToBase64(png)}}, false);
    Players().RemoveSocialPlayer(SOCIAL_NATIVE, "gone");
    Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", "gone"}}, false); // the late picture is not for this one
    Step();
    EXPECT_EQ(Players().GetSocialPlayerWithID("gone", false)->GetAvatar(SOCIAL_NATIVE), m_DefaultPicture);
    for (const auto& c : cases)
    {
        const SharedTexture picture = Players().GetSocialPlayerWithID(c.id, false)->GetAvatar(SOCIAL_NATIVE);
        // The default picture is 4 wide, so for side 0 the width is left out and the next line
        // tells the two apart by pointer.
        EXPECT_EQ(c.side ? picture->Size().x : 0, c.side) << c.id;
        EXPECT_EQ(picture == m_DefaultPicture, c.side == 0) << c.id;
    }
}

TEST_F(SocialPlayers, OnePersonOnTwoServicesBecomesOnePlayerAndOutlastsALogout)
{
    LogIn();
    // Both records end in the same week, so their entries can be compared place by place: the
    // better of 10 and 40 is 40, of 70 and 20 is 70.
    SetHistory(*AddFriend("ann"), ThisWeek, {10, 70, 0});
    const SharedPlayer native = AddFriend("ann-games", SOCIAL_NATIVE);
    SetHistory(*native, ThisWeek, {40, 20, 0});
    AddFriend("bob");

    Database().MergeFriendsDocuments(Listing("ann", {{"social_services", {{"SOCIAL_NATIVE", "ann-games"}}}}));
    Players().HasDownloadedDataFromDatabase();
    EXPECT_EQ(Players().GetNumberOfSocialPlayers(), 3);
    EXPECT_EQ(native->GetId(SOCIAL_FACEBOOK), "ann");
    EXPECT_THAT(History(*native), ElementsAre(40, 70, 0));

    // Bob was known through this service alone and goes; the merged player stays by the other id.
    Facebook().CallFBLogout();
    EXPECT_EQ(Players().GetNumberOfSocialPlayers(), 2);
    EXPECT_EQ(Players().GetPlayerAtIndexForSocialService(0, SOCIAL_NATIVE), native);
    EXPECT_THAT(Order(), IsEmpty());
}

TEST_F(SocialPlayers, NobodyBecomesTheLocalPlayerByClaimingTheirIds)
{
    LogIn();
    for (const char* claim : {"Me", "me", "my-games"}) // the last before the player has signed in there
    {
        const std::string id = std::string("claims ") + claim;
        AddFriend(id);
        Database().MergeFriendsDocuments(
            Listing(id, {{"social_services", {{"SOCIAL_NATIVE", claim}}}, {"highscores", 900}}));
    }
    // The sign-in comes after the claim on the same id, so the claiming record already exists when
    // the local player gets it.
    Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", "my-games"}}, true);
    Players().HasDownloadedDataFromDatabase();

    // Three claimants and the local player; a merge would lower the count and might bring in the
    // 900.
    EXPECT_EQ(Players().GetNumberOfSocialPlayers(), 4);
    EXPECT_EQ(Me().GetId(SOCIAL_NATIVE), "my-games");
    EXPECT_EQ(Me().GetHighscore("Main"), 0);
}

TEST_F(SocialPlayers, AnAccountUsedEarlierCanComeBackAsAFriend)
{
    LogIn();
    Facebook().CallFBLogout();
    // The logout has released the id, so the same id now makes a separate record instead of
    // finding the local player.
    EXPECT_NE(AddFriend("me"), Players().m_Me);
    EXPECT_FALSE(Players().IsConnetedToFacebook());
}

TEST_F(SocialPlayers, ANewWeekRanksTheLastOneAndRepeatsNoScore)
{
    AddFriend("ann");
    const Json mine{{"scores", {30, 20, 10}}, {"processed_week", ThisWeek - 1}};
    Json listing = Listing("me", mine);
    listing["rows"].push_back(Listing("ann", {{"scores", {50}}, {"processed_week", ThisWeek - 1}})["rows"][0]);
    m_Server.Script(Friends, WriteJson(listing));
    LogIn(mine);

    for (int pass = 0; pass < 2; ++pass) // the server still holds last week's documents
    {
        EXPECT_THAT(History(Me()), ElementsAre(0, 30, 20));
        EXPECT_THAT(History(*Players().GetSocialPlayerWithID("ann", false)), ElementsAre(0, 50, 0));
        EXPECT_EQ(UnsentScore(), 0);
        Database().RequestMyData();
        Database().RefreshDataRequest(true);
        Wait(0.5f);
    }
    EXPECT_EQ(Me().GetLastProcessedWeek(), ThisWeek);
    EXPECT_EQ(Players().GetShowWeeklyResultsIndex("MAIN"), 1);
    // Positions count from 0, and 30 stands behind ann's 50.
    EXPECT_EQ(Players().GetMyPositionForPreviousWeek("Main", 0), 1);
    EXPECT_EQ(Players().GetPreviousWeekResult("Main", 0)->m_WeekResults.front().m_Score, 50);
    // Closing the week again in the second pass could leave a second result here.
    EXPECT_EQ(Players().GetPreviousWeekResult("Main", 1), nullptr);
}

TEST_F(SocialPlayers, AnUnsentScoreSurvivesARestartALowerRunAndTheWeeklyStep)
{
    Players().UpdateMyScore(500, "Main", 0, 0);
    Launch();
    Players().UpdateMyScore(100, "Main", 0, 0);
    // The document is a week behind: its 30 and 20 move one place along, and the unsent 500 fills
    // the place that opens at the front.
    LogIn({{"scores", {30, 20}}, {"processed_week", ThisWeek - 1}});

    EXPECT_THAT(History(Me()), ElementsAre(500, 30, 20));
    EXPECT_EQ(Players().GetMyPositionForPreviousWeek("Main", 0), 0);
    EXPECT_EQ(Json::parse(Database().BuildJsonForSync())["new_score"], 500);
}

TEST_F(SocialPlayers, ARunAfterMidnightBelongsToTheNewWeek)
{
    Players().UpdateMyScore(500, "Main", 0, 0);
    Clock::Skip(Week);
    // The week turns before the score is filed, so 500 moves to index 1 and 100 is new for its
    // week but no new best.
    EXPECT_EQ(Players().UpdateMyScore(100, "Main", 0, 0), SCORE_UPDATED);
    EXPECT_THAT(History(Me()), ElementsAre(100, 500, 0));
    // A lower score replaces the unsent one here because it belongs to a later week.
    EXPECT_EQ(UnsentScore(), 100);
}

constexpr int Best = 1234;
const std::vector<int> None;

// Stands for the game service, which takes whatever it is sent while the local player is signed in to it.
struct NotingGameService : cNativeSocialManager, NativeSocialAgent
{
    explicit NotingGameService(std::vector<int>& taken) : m_Taken(taken) {}

    std::string SocialName() const override { return "noting"; }
    bool IsLoggedIn() const override { return true; }
    bool IsBusy() const override { return false; }
    void SubmitScore(std::string_view /*name*/, int score, int /*additionalData*/) override
    {
        m_Taken.push_back(score);
    }
    void Awake() override { becomeAgent(); }

    // Held by reference because the component is rebuilt at each launch while the fixture's list
    // goes on.
    std::vector<int>& m_Taken;
};

struct UnendedBestCase
{
    const char* name;
    int weeksLater;
    bool signedInAtTitle; // to the game service, at the next launch; else only at the one after
    std::vector<int> history, takenAtTitle;
};

void PrintTo(const UnendedBestCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnendedBest : public SocialFixture, public testing::WithParamInterface<UnendedBestCase>
{
protected:
    void LaunchWithGameService()
    {
        Launch([this](GameObject& object) { object.AddComponent<NotingGameService>(m_Taken); });
    }

    static void SignIn() { Players().AddSocialPlayer(SOCIAL_NATIVE, {{"id", "gs"}, {"username", "Me"}}, true); }

    // The title, where a best whose run never ended goes to the boards, and a few frames on it.
    void ReachTitle()
    {
        Players().SubmitUnendedBest();
        Step(3);
    }

    std::vector<int> m_Taken; // by the game service, over every launch
};

// The weekly boards take the best at the next title, in its week; the game service takes it once, as soon as the
// player is signed in to it, in that launch or a later one.
TEST_P(UnendedBest, GoesToEveryBoardThatTakesItOnce)
{
    const UnendedBestCase& c = GetParam();
    LaunchWithGameService();
    Players().KeepUnendedBest(Best);
    Step(); // and the run never ends

    LaunchWithGameService();
    Clock::Skip(c.weeksLater * Week);
    if (c.signedInAtTitle)
        SignIn();
    ReachTitle();
    EXPECT_EQ(History(Me()), c.history);
    // Up to two weeks back the score still has a place among the three kept; after four it has
    // none, so nothing waits for the boards.
    EXPECT_EQ(UnsentScore() == Best, c.weeksLater < 3) << "the database files it under its week";
    EXPECT_EQ(m_Taken, c.takenAtTitle);

    // The title comes before the sign-in here, so a late sign-in must release the best by itself.
    // The second launch shows that it is not sent again.
    for (int launch = 0; launch < 2; ++launch)
    {
        LaunchWithGameService();
        Clock::Skip(c.weeksLater * Week);
        ReachTitle();
        SignIn();
        Step(3);
    }
    EXPECT_EQ(m_Taken, std::vector{Best});
}

INSTANTIATE_TEST_SUITE_P(Cases, UnendedBest,
                         testing::Values(UnendedBestCase{"ThisWeekSignedIn", 0, true, {Best, 0, 0}, {Best}},
                                         UnendedBestCase{"ThisWeekSignedInLate", 0, false, {Best, 0, 0}, None},
                                         UnendedBestCase{"LastWeekSignedInLate", 1, false, {0, Best, 0}, None},
                                         UnendedBestCase{"TwoWeeksAgoSignedIn", 2, true, {0, 0, Best}, {Best}},
                                         UnendedBestCase{"AMonthAgoSignedInLate", 4, false, {0, 0, 0}, None}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
