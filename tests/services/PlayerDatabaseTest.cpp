/*
 * Checks the player database from two sides: through the web requests a phone makes, and directly
 * through PlayerStore opened on the same folder. An access token issued by the store is traded at
 * login for a cookie, and that cookie then authorises listings and document writes. The helpers
 * chain in that order, and Finish steps the engine once so that a request has its answer before a
 * test reads it.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/web/WebRequest.h"
#include "platform/localservices/LocalServices.h"
#include "services/players/PlayerStore.h"
#include "support/Fixtures.h"

#include <nlohmann/json.hpp>

namespace
{
class PlayerDatabaseTest : public EngineTest
{
protected:
    static constexpr int ThisWeek = 738;
    // StartTime is in seconds while upload times are in minutes, so a week is 7 * 24 * 60 = 10080
    // here.
    static constexpr std::int64_t Now = StartTime / 60, Week = 7 * 24 * 60; // minutes

    std::string TokenOf(const std::string& id)
    {
        return PlayerStore(LocalServices::Folder()).Issue(PlayerStore::Secret::AccessToken, id);
    }
    std::string CookieOf(const std::string& id) { return Json::parse(LogIn(id, TokenOf(id)).Body())["db_cookie"]; }

    WebRequest LogIn(const std::string& id, const std::string& token)
    {
        return Finish(WebRequest::Get("https://" + Hosts::Login() + "/v2/login.php?access_token=" + token +
                                      "&fid=" + PercentEncode(id)));
    }

    WebRequest Post(const std::string& path, const std::string& cookie, std::string body)
    {
        return Finish(WebRequest::Send("POST", "https://" + Hosts::Data() + "/runner_scores/" + path, std::move(body),
                                       {{"Content-Type", "application/json"}, {"Cookie", cookie}}));
    }

    int Put(const std::string& id, const std::string& cookie, std::string body)
    {
        return Post("_design/main/_update/putdoc/" + PercentEncode(id), cookie, std::move(body)).Status();
    }

    WebRequest Finish(WebRequest request)
    {
        Step();
        return request;
    }

    LocalServices m_Services;
};

TEST_F(PlayerDatabaseTest, OnlyTheOwnerLogsInAndWrites)
{
    // CookieOf issues a second token for ann, yet the first must still log in further down.
    const std::string token = TokenOf("ann"), cookie = CookieOf("ann");
    EXPECT_EQ(LogIn("bob", token).Status(), 401);
    EXPECT_EQ(LogIn("ann", "").Status(), 401);
    // The two kinds of secret are not interchangeable: a cookie's value fails as a token, and on
    // the next line a token fails as a cookie.
    EXPECT_EQ(LogIn("ann", Split(cookie, '=').back()).Status(), 401);
    EXPECT_EQ(Post("_all_docs", "AuthSession=" + token, R"({"keys":[]})").Status(), 401);
    EXPECT_EQ(Post("_all_docs", cookie, R"({"keys":1})").Status(), 400);

    EXPECT_EQ(Put("ann", "", "{}"), 401);
    EXPECT_EQ(Put("bob", cookie, "{}"), 403);
    EXPECT_EQ(Put("ann", cookie, "[]"), 400);
    // Well-formed JSON nested 100,000 deep has to come back as a 400 rather than exhaust the
    // stack.
    EXPECT_EQ(Put("ann", cookie, R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}'), 400);
    // The refused writes above stored nothing, so ann still counts as new until the 201 below.
    EXPECT_TRUE(Json::parse(LogIn("ann", token).Body()).contains("first_time_login"));
    EXPECT_EQ(Put("ann", "other=1; " + cookie + "; more=2", R"({"first_time_login":1})"), 201);
    EXPECT_FALSE(Json::parse(LogIn("ann", token).Body()).contains("first_time_login"));

    const std::string stored = Files::Read(LocalServices::Folder() / "players.sqlite").value();
    EXPECT_EQ(stored.find(token), stored.npos);
    EXPECT_EQ(stored.find(Split(cookie, '=').back()), stored.npos);
}

// A phone reads its document again whenever it resumes, and keeps to the cookie of its first answer.
TEST_F(PlayerDatabaseTest, ACookieInUseOutlastsAnyNumberOfLaterLogins)
{
    const std::string cookie = CookieOf("ann");
    ASSERT_EQ(Put("ann", cookie, "{}"), 201);
    PlayerStore store(LocalServices::Folder());
    // Forty later cookies push this one out because it was never used, while the one that made a
    // write survives them.
    const std::string unused = store.Issue(PlayerStore::Secret::SessionCookie, "ann");
    for (int login = 0; login < 40; ++login)
        store.Issue(PlayerStore::Secret::SessionCookie, "ann");
    EXPECT_EQ(Put("ann", cookie, "{}"), 201);
    EXPECT_EQ(Put("ann", "AuthSession=" + unused, "{}"), 401);
}

TEST_F(PlayerDatabaseTest, AScoreDatedInTheFutureCountsForThisWeek)
{
    const struct
    {
        const char* id;
        // UINT64_MAX does not fit a signed 64-bit integer, so this also covers a time that a plain
        // conversion would turn negative.
        Json time;
    } uploads[] = {{"ann", Now + 5 * Week}, {"bob", UINT64_MAX}};
    for (const auto& upload : uploads)
    {
        const Json document{{"new_score", 70}, {"new_score_time", upload.time}, {"processed_week", ThisWeek}};
        ASSERT_EQ(Put(upload.id, CookieOf(upload.id), WriteJson(document)), 201);
        EXPECT_EQ(PlayerStore(LocalServices::Folder()).Get(upload.id)->at("scores")[0], 70) << upload.time;
    }
}

TEST_F(PlayerDatabaseTest, AListingHasARowForEveryKeyWhateverItHolds)
{
    // The quote and the SQL in this id must travel through path, cookie and listing as plain data.
    const std::string id = "x'); DROP TABLE documents; --", cookie = CookieOf(id);
    ASSERT_EQ(Put(id, cookie, R"({"ver":"0"})"), 201);
    const Json rows =
        Json::parse(Post("_all_docs?include_docs=true", cookie, WriteJson({{"keys", {"nobody", id}}})).Body())["rows"];
    EXPECT_EQ(rows[0], Json({{"key", "nobody"}, {"error", "not_found"}}));
    EXPECT_EQ(rows[1]["id"], id);
    EXPECT_EQ(rows[1]["doc"]["ver"], "0");
    EXPECT_EQ(rows[1]["value"]["rev"], rows[1]["doc"]["_rev"]);
}

TEST_F(PlayerDatabaseTest, EachWeekKeepsItsBestAndNoHighScoreFalls)
{
    const struct
    {
        int score;
        std::int64_t time;
        int week;
        // Newest week first. A late score goes to the week it was made in: 60 lands in the second
        // slot, replacing 50, while 20 changes nothing because 30 is already there.
        std::vector<int> listed;
    } uploads[] = {
        {50, Now - Week, ThisWeek - 1, {50, 0, 0, 0}},
        {0, Now, ThisWeek, {0, 50, 0, 0}},
        {30, Now, ThisWeek, {30, 50, 0, 0}},
        {20, Now, ThisWeek, {30, 50, 0, 0}},
        {60, Now - Week, ThisWeek, {30, 60, 0, 0}}, // set last week, sent late
        {0, Now, 0, {30, 60, 0, 0}},                // from a phone that has not learnt the week
    };
    PlayerStore store(m_Folder / "store");
    for (const auto& upload : uploads)
    {
        // The uploaded list of 999 is ignored; the store builds the weeks itself from new_score
        // and its time.
        store.Put("ann", {{"highscores", {{"Main", upload.score}}},
                          {"new_score", upload.score},
                          {"new_score_time", upload.time},
                          {"processed_week", upload.week},
                          {"scores", {999}}});
        EXPECT_EQ(store.Get("ann")->at("scores"), Json(upload.listed)) << &upload - uploads;
    }
    EXPECT_EQ(store.Get("ann")->at("highscores")["Main"], 60);
}
} // namespace
