/*
 * Takes logins, friends, pictures, likes, shares and login rewards through the Facebook manager,
 * against the scripted network. Events are noted in m_Events in the order they are raised, and
 * requests stay in m_Network, so a test can check both what was reported and what was asked. The
 * picture tests start a smaller application with a local host in place of the database, and one of
 * them counts what that host was asked for.
 */
#include "SocialFixture.h"
#include "platform/socialnetwork/ProfileEvents.h"
#include "social/network/cFBLoginRewards.h"
#include "social/network/cFBSharing.h"
#include "support/TestHost.h"

namespace
{
class SocialNetworkManager : public SocialFixture
{
protected:
    // The base has launched by now, so its start-up is not noted. The events belong to the class
    // and not to an instance, so the subscriptions go on through later launches.
    SocialNetworkManager()
    {
        Note(cFacebookManager::OnFBFirstEverLoginSuccess, "first");
        Note(cFacebookManager::OnFBLoginSuccess, "in");
        Note(cFacebookManager::OnFBLoginCancelled, "cancelled");
        Note(cFacebookManager::OnFBLoginFailed, "failed");
        Note(cFacebookManager::OnFBLogout, "out");
        Note(cFacebookManager::OnFBConflictOccured, "conflict");
    }

    static Json Person(const std::string& id, const std::string& pictureUrl = "")
    {
        return {{"id", id},   {"first_name", id},  {"last_name", id},
                {"name", id}, {"installed", true}, {"picture", {{"data", {{"url", pictureUrl}}}}}};
    }

    static void AddRewards(GameObject& object)
    {
        object.AddComponent<cFBLoginRewards>().m_LoginRewards = {
            {Keys, 3}, {"remove_adverts_01", 1, cFBLoginRewards::eRewardType::REWARD_NON_CONSUMABLE}};
    }

    // Starts the players and the network alone, with the picture host trusted and no database client.
    void LaunchTrusting(const TestHost& pictures)
    {
        Restart(pictures.Settings());
        Instantiate([this](GameObject& object) {
            object.AddComponent<cSocialPlayerManager>().m_DefaultPlayerTexture = m_DefaultPicture;
            object.AddComponent<cFacebookManager>();
        });
        Step(2);
    }

    int CountRequests(std::string_view part) const
    {
        // Looks anywhere in the path and over all launches of the test, as the list is kept
        // between them.
        return std::ranges::count_if(m_Network.requests,
                                     [&](const auto& each) { return each.path.find(part) != part.npos; });
    }
};

TEST_F(SocialNetworkManager, EveryOutcomeOfALoginIsReportedInBothModes)
{
    for (const bool throughProfileModule : {false, true})
    {
        SCOPED_TRACE(throughProfileModule);
        // Forgets the earlier logins, or the second round would not report a first one.
        StoredSettings::DeleteAll();
        m_Events.clear();
        Launch([=](GameObject& object) {
            if (throughProfileModule)
                object.AddComponent<ProfileEvents>();
        });
        // Two successes follow each other, so that the first raises both "first" and "in" and the
        // second "in" alone.
        for (const SocialResult& result : {SocialResult{.cancelled = true}, {.error = "down"}, {}, {}})
        {
            m_Network.dialogResult = result;
            LogIn();
            EXPECT_EQ(Database().IsLoggedIn(), result.Succeeded());
        }
        Facebook().CallFBLogout();
        Step();
        EXPECT_THAT(m_Events, ElementsAre("cancelled", "failed", "first", "in", "in", "out"));
        EXPECT_FALSE(Database().IsLoggedIn());
    }
}

TEST_F(SocialNetworkManager, ARestoredOrLateLoginIsCheckedForAConflictToo)
{
    StartConflict({{"scores", {500}}});
    for (const bool restoredLate : {false, true})
    {
        // In the first round the login is there at launch; in the second it appears two seconds
        // later.
        m_Network.loggedIn = !restoredLate;
        m_Events.clear();
        Launch();
        Wait(2);
        m_Network.loggedIn = true;
        Wait(5);
        EXPECT_THAT(m_Events, ElementsAre("conflict"));
        // The 500 of the conflicting document has not been taken over.
        EXPECT_EQ(Me().GetHighscore("Main"), 0);
    }
}

TEST_F(SocialNetworkManager, AFriendsAnswerAfterALogoutIsDropped)
{
    m_Network.loggedIn = true;
    Facebook().CallGetMeAndFriends();
    // The answer is still queued when the logout comes, and Step then delivers it.
    Facebook().CallFBLogout();
    Step();
    EXPECT_FALSE(Players().IsConnetedToFacebook());
}

TEST_F(SocialNetworkManager, ABadFriendOrPictureStopsNoneOfTheOthers)
{
    TestHost host;
    host.Put("/good.png", Picture({1024, 1024}).EncodePng()); // kept at the side at which it is drawn
    LaunchTrusting(host);

    // The first person has nothing but an id, and the picture of the second is not on the host.
    const Json people{
        {"data", {{{"id", "broken"}}, Person("lost", host.Url("/lost.png")), Person("ann", host.Url("/good.png"))}}};
    m_Network.answers = {{"/me?fields=id", WriteJson({{"id", "me"}, {"friends", people}})},
                         {"/me?fields=invitable", WriteJson({{"invitable_friends", people}})},
                         {"/lost/", WriteJson(people["data"][1]["picture"])},
                         {"/ann/", WriteJson(people["data"][2]["picture"])}};
    LogIn();
    Wait(1);

    EXPECT_THAT(Players().GetSocialPlayerIds(SOCIAL_FACEBOOK, true), ElementsAre("lost", "ann"));
    const int side = PictureUses::Avatar.drawnSide;
    EXPECT_EQ(Players().GetSocialPlayerWithID("ann", false)->GetAvatar(SOCIAL_FACEBOOK)->Size().x, side);
    // Each try asks the graph for the address again, which makes three requests for a picture that
    // cannot be had.
    EXPECT_EQ(CountRequests(fmt::format("/lost/picture?g&width={0}&height={0}&redirect=false", side)), 3);
    // Stops the test here on a short list, before the lines below index into it.
    ASSERT_EQ(Players().GetNumberOfInvitableFriends(), 2);
    EXPECT_EQ(Players().GetInvitableFriendByIndex(0)->m_Avatar, m_DefaultPicture);
    EXPECT_EQ(Players().GetInvitableFriendByIndex(1)->m_Avatar->Size().x, side);
    EXPECT_EQ(CountRequests("localhost"), 0) << "the graph would take the token there";
}

TEST_F(SocialNetworkManager, APictureRefusedForItsBytesIsFetchedOnceInASession)
{
    TestHost host;
    const std::string png = Picture({256, 256}).EncodePng();
    const struct
    {
        std::string kind, contents;
        TestHost::Fault fault;
        bool shown;
    } cases[] = {{"ordinary", png, TestHost::Fault::None, true},
                 {"declared", png + std::string(5 << 20, '\0'), TestHost::Fault::None, false},
                 {"padded", png, TestHost::Fault::Endless, false},
                 {"undecodable", "<html>Not found</html>", TestHost::Fault::None, false}};
    Json friends = Json::array(), invitable = Json::array();
    for (const auto& c : cases)
    {
        // Each picture is served under two addresses, so the fetches for players and for invitable
        // friends can be counted apart.
        for (const char* use : {"/player/", "/invitable/"})
            host.Put(use + c.kind, c.contents, c.fault);
        friends.push_back(Person(c.kind, host.Url("/player/" + c.kind)));
        invitable.push_back(Person(c.kind, host.Url("/invitable/" + c.kind)));
        m_Network.answers["/" + c.kind + "/"] = WriteJson(friends.back()["picture"]);
    }
    m_Network.answers["/me?fields=id"] = WriteJson({{"id", "me"}, {"friends", {{"data", friends}}}});
    m_Network.answers["/me?fields=invitable"] = WriteJson({{"invitable_friends", {{"data", invitable}}}});
    LaunchTrusting(host);

    for (const bool again : {false, true})
    {
        SCOPED_TRACE(again ? "after logging in again" : "the first time");
        Facebook().CallFBLogout();
        LogIn();
        Wait(2);
        // Taking the requests also clears them, so the second round counts its own alone.
        const std::vector<std::string> fetched = host.TakeRequests("/");
        for (int index = 0; const auto& c : cases)
        {
            const SharedTexture avatars[] = {Players().GetSocialPlayerWithID(c.kind, false)->GetAvatar(SOCIAL_FACEBOOK),
                                             Players().GetInvitableFriendByIndex(index++)->m_Avatar};
            for (int use = 0; const char* folder : {"player/", "invitable/"})
            {
                EXPECT_EQ(avatars[use++] != m_DefaultPicture, c.shown) << folder << c.kind;
                // The condition becomes the expected count, 1 or 0: in the first round every
                // picture is fetched once, in the second only those that were shown.
                EXPECT_EQ(std::ranges::count(fetched, folder + c.kind), !again || c.shown) << folder << c.kind;
            }
        }
    }
}

TEST_F(SocialNetworkManager, APictureThatComesAfterALogoutIsDropped)
{
    TestHost host;
    host.Put("/ann.png", Picture({256, 256}).EncodePng());
    const Json ann = Person("ann", host.Url("/ann.png"));
    m_Network.answers = {{"/me?fields=id", WriteJson({{"id", "me"}, {"friends", {{"data", {ann}}}}})},
                         {"/ann/", WriteJson(ann["picture"])}};
    // Frames are replayed, so a logout after each number of frames finds the picture at each step of its way once:
    // asked for, downloading, decoding, arrived.
    int missing = 0;
    for (int frames = 1; frames < 12; ++frames)
    {
        LaunchTrusting(host);
        m_Network.dialogResult = {};
        // LogIn would wait half a second and run past the steps that are to be caught.
        Facebook().CallFBLogin();
        Step(frames);
        const SharedPlayer player = Players().GetSocialPlayerWithID("ann", false);
        const auto identity = player ? player->GetPlayerDataForID("ann") : nullptr;
        // Before the friend exists, or once the picture is there, a logout would prove nothing.
        if (!identity || identity->Avatar())
            continue;
        ++missing;
        Facebook().CallFBLogout();
        // Gives a picture still on its way the time to arrive, which must then change nothing.
        Step(10);
        EXPECT_FALSE(identity->Avatar()) << "after " << frames << " frames";
    }
    // Guards against a loop that skipped every round and so checked nothing.
    EXPECT_GT(missing, 1);
}

TEST_F(SocialNetworkManager, ALikeAsksForThePermissionOnce)
{
    LogIn();
    Facebook().m_ForceGraphVersion = "v2";
    Note(cFacebookManager::OnFBGraphLikeCancelled, "not liked");
    Note(cFacebookManager::OnFBGraphLikeSuccessful, "liked");
    m_Events.clear();
    for (const char* status : {"declined", "granted"})
    {
        m_Network.answers["/v2/me/permissions"] =
            WriteJson({{"data", {{{"permission", "publish_actions"}, {"status", status}}}}});
        Facebook().CallLikeRequest("page");
        Wait(1);
        // The page kept for the time of the request is forgotten after a refusal too.
        EXPECT_FALSE(StoredSettings::HasKey("tmp_objectIDToLike"));
    }
    EXPECT_THAT(m_Events, ElementsAre("not liked", "liked"));
    // One from LogIn and one for each of the two likes.
    EXPECT_EQ(m_Network.logins, 3);
    EXPECT_EQ(CountRequests("/v2/me/og.likes"), 1);
    EXPECT_THAT(m_Network.requests.back().form, ElementsAre(testing::Pair("object", "page")));
}

TEST_F(SocialNetworkManager, OnlyADialogThatWentThroughCountsAsSentOrShared)
{
    Launch([](GameObject& object) {
        auto& sharing = object.AddComponent<cFBSharing>();
        sharing.m_Stories = {{.m_ID = "Best", .m_LinkDescription = "Social/StoryDescription"}};
        sharing.m_UseRemoteDataDownloadURL = false;
        sharing.m_DefaultImage = "plain.png";
    });
    LogIn();
    Note(cFacebookManager::OnAppRequestSent, "sent");
    Note(cFacebookManager::OnAppRequestCancelled, "not sent");
    Note(cFacebookManager::OnShareStorySuccess, "shared");
    Note(cFacebookManager::OnShareStoryFailed, "not shared");
    m_Events.clear();
    for (const SocialResult& result : {SocialResult{.cancelled = true}, {.error = "down"}, {}})
    {
        m_Network.dialogResult = result;
        Facebook().SendAppInviteRequest("title", "message", {"token"}, "");
        // True says that the story was found, whatever the dialog then answers; BEST matches Best
        // without regard to case.
        EXPECT_TRUE(Players().ShareStory("BEST", "[SCORE]", "12", "unknown key"));
        Step();
    }
    EXPECT_FALSE(Players().ShareStory("Worst", "", "", ""));
    EXPECT_THAT(m_Events, ElementsAre("not sent", "not shared", "not sent", "not shared", "sent", "shared"));

    const SocialStory& story = m_Network.stories.back();
    EXPECT_EQ(story.link, "https://social.example/appcentre/42/?share_story=me");
    EXPECT_EQ(story.description, "My best run scored 12 points.");
    // No picture goes with the unknown key, so the default image is named.
    EXPECT_EQ(story.picture, "https://www.varnow.example/TQ/Velloq3/external/fbstories/img/plain.png");
}

TEST_F(SocialNetworkManager, ConsumableRewardsGoOnlyToAnAccountAndPhoneThatNeverHadThem)
{
    const struct
    {
        // A count of 1 on either side, phone or document, is enough to hold back the 3 keys.
        int onPhone, inDocument, keys;
    } cases[] = {{0, 0, 3}, {0, 1, 0}, {1, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        // Without this the launch would find the login of the case before and start from it.
        m_Network.loggedIn = false;
        // The balance outlasts a launch, so the keys of the case before are taken back.
        StoreInventory::TakeItem(Keys, 3);
        StoredSettings::SetInt(cFBLoginRewards::m_PrefRewardCount, c.onPhone);
        Launch(AddRewards);
        LogIn({{"gamedata", {{"rewards", c.inDocument}}}});
        Wait(4);
        // The rewards come with a delay: not yet after 4.5 seconds, counted from the login, but by
        // 7.5.
        EXPECT_EQ(StoreInventory::GetItemBalance(Keys), 0);
        Wait(3);
        EXPECT_EQ(StoreInventory::GetItemBalance(Keys), c.keys);
        EXPECT_EQ(StoreInventory::GetItemBalance("remove_adverts_01"), 1);
        // The upload carries the count 1 in all three cases, also where only the phone or only the
        // document knew of it.
        EXPECT_EQ(Json::parse(m_Server.Take(Upload).back().body)["gamedata"]["rewards"], 1);
    }
}
} // namespace
