/*
 * Covers the player document in both directions: the JSON that BuildJsonForSync uploads, and what
 * MergeMyDocument and MergeFriendsDocuments take from JSON that may be old, damaged or of the
 * wrong type. The save counter decides whether the player's own balances are taken, while a
 * friend's document is read field by field.
 */
#include "SocialFixture.h"
#include "app/helpers/Crc32.h"

namespace
{
using PlayerDocument = SocialFixture;

// Builds balances the way the upload carries them: the checksum of the plain text in brackets,
// then the cipher text. A prefix spoils the checksum and leaves the rest intact.
std::string Sealed(const std::string& balances, const std::string& checksumPrefix = "")
{
    return '[' + checksumPrefix + Crc32::Text(balances) + ']' + SimplerAES().Encrypt(balances);
}

TEST_F(PlayerDocument, TheUploadHoldsItsFieldsInOrderInPureAscii)
{
    m_Network.account.userId = "zo\u00EB";
    LogIn();
    StoreInventory::GiveItem(Keys, 2);
    Players().UpdateMyScore(70, "Main", 0, 0);

    const std::string text = Database().BuildJsonForSync();
    const Json document = Json::parse(text);
    std::vector<std::string> keys;
    for (const auto& field : document.items())
        keys.push_back(field.key());
    // Parsing keeps the fields in document order, which is not alphabetical, so this also pins the
    // order of the upload.
    EXPECT_THAT(keys, ElementsAre("timestamp", "ver", "gamedata", "store", "highscores", "new_score", "new_score_time",
                                  "processed_week", "social_services", "socialdata"));
    EXPECT_THAT(text, testing::HasSubstr(
                          R"("social_services":{"SOCIAL_FACEBOOK":"zo\u00eb"},"socialdata":{"HighestLevel":0})"));
    // With one mode this is a bare number; the second mode below turns it into an object keyed by
    // mode.
    EXPECT_EQ(document["highscores"], 70);
    EXPECT_EQ(document["new_score_time"], StartTime / 60);
    EXPECT_EQ(document["store"]["sd_ev"], "17");
    EXPECT_EQ(document["store"]["balances"], Sealed(WriteJson(StoreInventory::BuildLocalItemBalances())));

    m_Modes.push_back({"Global"});
    Launch();
    EXPECT_EQ(Json::parse(Database().BuildJsonForSync())["highscores"], Json({{"Main", 0}, {"Global", 0}}));
}

TEST_F(PlayerDocument, OnlyNewerUndamagedBalancesAreTaken)
{
    const std::string five = R"({"currency_keys":5})";
    const struct
    {
        const char* what;
        Json store;
        int keys, counter;
    } cases[] = {
        {"sealed", Store(11, Sealed(five)), 5, 11},
        {"plain", Store(11, five), 5, 11},
        {"no newer", Store(10, Sealed(five)), 1, 10},
        {"another checksum", Store(11, Sealed(five, "0")), 1, 11},
        {"no closing bracket", Store(11, "[123"), 1, 11},
        {"no cipher text", Store(11, "[123]!!"), 1, 11},
        {"no JSON", Store(11, Sealed("five")), 1, 11},
        {"no counter", {{"sd_v", "eleven"}, {"balances", five}}, 1, 10},
        {"no object", "store", 1, 10},
    };
    // Cases start from 1 key and counter 10. A readable higher counter is taken even when the
    // balances with it are damaged, so 11 can stand beside the old single key.
    for (const auto& c : cases)
    {
        StoreInventory::UpdateStoreItemBalancesFromSync(R"({"currency_keys":1})");
        Saves().SetSaveDataVersion(10, false);
        EXPECT_TRUE(Database().MergeMyDocument({{"store", c.store}})) << c.what;
        EXPECT_EQ(StoreInventory::GetItemBalance(Keys), c.keys) << c.what;
        EXPECT_EQ(Saves().m_SaveDataVersion, c.counter) << c.what;
    }
}

TEST_F(PlayerDocument, AFriendsFieldsAreReadInEveryFormAndOthersAreIgnored)
{
    const struct
    {
        const char* document;
        int best;
    } cases[] = {
        {R"({"highscores": 1200})", 1200},
        {R"({"highscores": "12"})", 12},
        {R"({"highscores": 12.5})", 12},
        {R"({"highscores": ["7", "x", "9"]})", 9},
        {R"({"highscores": 1e30, "scores": "no", "social_services": 1, "socialdata": []})", 0},
        {R"({"scores": [null, 8], "processed_week": -2147483648})", 0},
        {R"({"scores": [null, 8], "processed_week": {}})", 8},
    };
    // The friend's id is the document's own text, which gives separate players. Scores may come as
    // text, fraction or list, while 1e30 does not fit and counts as none. The 8 sits in last
    // week's slot: with a week of -2147483648 it is not taken, with an unreadable week it is.
    for (const auto& c : cases)
    {
        const SharedPlayer player = AddFriend(c.document);
        player->SetLastProcessedWeek(ThisWeek);
        // The rows before the real one are malformed or empty and must not stop the merge.
        Json listing =
            Json::parse(R"({"rows": [1, {"id": 2}, {"key": "x", "error": "not_found"}, {"id": "x", "doc": {}}]})");
        listing["rows"].push_back({{"id", c.document}, {"doc", Json::parse(c.document)}});
        Database().MergeFriendsDocuments(listing);
        EXPECT_EQ(player->GetHighscore("Main"), c.best) << c.document;
    }
}

TEST_F(PlayerDocument, AnOldFormatDropsAFriendButNeverTheLocalPlayer)
{
    LogIn();
    Database().m_SaveDataVersion = 2;
    // Version 1 is below the 2 set above: old is removed, while me stays and still takes its 5.
    for (const auto& [id, version] : {std::pair("me", "1"), {"old", "1"}, {"new", "2"}})
    {
        AddFriend(id);
        Database().MergeFriendsDocuments(Listing(id, {{"ver", version}, {"highscores", 5}}));
    }
    EXPECT_THAT(Players().GetSocialPlayerIds(SOCIAL_FACEBOOK, false), ElementsAre("me", "new"));
    EXPECT_EQ(Me().GetHighscore("Main"), 5);
}
} // namespace
