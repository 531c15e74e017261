/*
 * Drives the title screen against a catalogue of other games served by a test host, and checks
 * which trailers the panel plays, in what order, and what a tap opens. LaunchWith builds the
 * catalogue and the settings, publishes both and launches; Watch then samples the player once per
 * trailer length. m_Published mirrors the listed folder between those calls, so Republish works
 * only after LaunchWith has filled it. Tests that change the folder later publish first, and then
 * force a download, launch again or resume before they look.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cMasterManager.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/cCrossPromoVideoDisplay.h"
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"
#include "store/economy/cQorStoreManager.h"
#include "support/GameTest.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace
{
// The step between two samples of Watch. It has to stay close to the real length of the trailers
// used, or the samples drift out of the turns that the tests list.
constexpr float TrailerSeconds = 6.4f;
constexpr std::string_view Panel = "CROSS_PROMO_VIDEO_TAPPED";

// The defaults make an entry that gets shown: a video that plays and the tag that LaunchWith's
// settings ask for. A test overrides just what it is about.
struct Listed
{
    std::string name;
    std::string video = "good.mp4";
    std::string priority = "5";
    // Built from `name`, so it must stay declared after it: members are initialised in order of
    // declaration. "Good" gives "com.varnow.Good".
    std::string id = "com.varnow." + name;
    std::string tag = "arcade";
};

class CrossPromo : public GameTest
{
protected:
    // The panel is allowed on the title from the first launch.
    Player& LaunchWith(const std::vector<Listed>& games, int loops = 1, const TestHost::FileList& videos = {})
    {
        std::string list;
        for (const Listed& game : games)
            list += fmt::format(R"({}{{"gameName": "{}", "video": "{}", "priority": "{}", "iosBundleID": "{}",
                                       "tags": ["{}"], "iosID": "1"}})",
                                list.empty() ? "" : ",", game.name, game.video, game.priority, game.id, game.tag);
        // Assigned afresh, so a second launch in one test inherits nothing from the first.
        // "absent.mp4" is deliberately not here: entries that name it point at a video that the
        // host does not list.
        m_Published = {{"Catalog.json", R"({"catalog": [)" + list + "]}"},
                       {"good.mp4", Trailer("EmbeddedRemoteData_comet_hopper.mp4")},
                       {"bad.mp4", "not a video"}};
        m_Published.insert(m_Published.end(), videos.begin(), videos.end());
        m_Host.PublishCrossPromo(m_Published);
        m_Host.PublishSets({{"xpro.json", fmt::format(R"({{"crosspromo": {{"tags": ["arcade"],
                                 "locations": {{"TitleScreen": {{"videoloops": "{}"}}}}}}}})",
                                                      loops)}});
        Player& player = LaunchToTitle(m_Host.Settings());
        player.Wait(1);
        return player;
    }

    // What plays now, and at each of the next trailer lengths.
    std::vector<std::string> Watch(int plays)
    {
        // Samples first and waits afterwards, also after the last sample. Watch(2) looks at 0 s
        // and 6.4 s and returns at 12.8 s, so a following Watch carries on with the next play.
        std::vector<std::string> seen;
        for (int play = 0; play < plays; ++play)
        {
            seen.emplace_back(IsPlaying() ? Hub().m_CrossPromoVideoPlayer->GetActiveCatalogGameName() : "nothing");
            m_Player->Wait(TrailerSeconds);
        }
        return seen;
    }

    static bool IsPlaying() { return Hub().m_CrossPromoVideoPlayer->GetVideoTexture() != nullptr; }

    // Lists the published folder again with `name` holding `bytes`.
    void Republish(const std::string& name, std::string bytes)
    {
        // `name` has to be listed already, as this replaces an entry and adds none. The whole
        // folder is then published, so the other files stay listed.
        std::ranges::find(m_Published, name, &TestHost::FileList::value_type::first)->second = std::move(bytes);
        m_Host.PublishCrossPromo(m_Published);
    }

    // The bytes of a trailer that ships with the game.
    static std::string Trailer(std::string_view name) { return *Files::Read(Paths::Resource(name)); }

    TestHost m_Host;
    TestHost::FileList m_Published;
};

TEST_F(CrossPromo, AppearsAfterAFewRunsStopsForPlayAndOpensTheStore)
{
    Player& player = LaunchToTitle();
    player.StartRun();
    player.PlayLevel(); // the tutorial, which cannot be failed
    // Passes 1 and 2 expect no panel on the title, 3 and 4 expect one. The last pass ends with a
    // failed run, so the press after the loop happens on the results screen.
    for (int runs = 1; runs < 5; ++runs)
    {
        player.ReachTitle();
        player.Wait(1);
        EXPECT_EQ(Look().FindButton(Panel) != nullptr, runs >= 3) << "on the title after " << runs;
        player.StartRun();
        // Coming back from the background in the middle of a run must not start a trailer over the
        // play.
        player.Away(1);
        player.Wait(0.5f);
        EXPECT_FALSE(IsPlaying());
        player.FailRun();
    }
    player.Press(Panel);
    EXPECT_TRUE(Look().HasPage("RESULTS_SCREEN_FAILED"));
    EXPECT_TRUE(Look().HasText("Comet Hopper"));
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(m_Log.Count("opening market://details?id=com.varnow.comethopper"), 1);
}

TEST_F(CrossPromo, OtherGamesWithATagTakeTurnsByPriority)
{
    // "Ours" and "Untagged" have the lowest number, which plays first, so they would lead if their
    // id and tag did not rule them out.
    LaunchWith({{.name = "Second", .priority = "2"},
                {.name = "Ours", .priority = "0", .id = "com.varnow.zarvybasketball"},
                {.name = "Untagged", .priority = "0", .tag = "puzzle"},
                {.name = "First", .priority = "1"}},
               2);
    // Two loops each, then round again: the fifth sample shows that the turns wrap.
    EXPECT_THAT(Watch(5), testing::ElementsAre("First", "First", "Second", "Second", "First"));
}

TEST_F(CrossPromo, WithoutALoopCountTheFirstTrailerLoopsAndItsLinkIsEncoded)
{
    // Both have priority 5, so the listing order decides. Left as it is, the "&b=c" in the id
    // would read as a second parameter of the store link.
    Player& player = LaunchWith({{.name = "First", .id = "a&b=c"}, {.name = "Second"}}, 0);
    EXPECT_THAT(Watch(3), testing::Each("First"));
    player.Press(Panel);
    EXPECT_EQ(m_Log.Count("opening market://details?id=a%26b%3Dc"), 1);
    EXPECT_EQ(Look().game, "TITLE_SCREEN_MENU") << "the tap must not start a run";
}

TEST_F(CrossPromo, GamesWhoseVideosDoNotPlayAreDropped)
{
    LaunchWith({{"Broken", "bad.mp4"}, {"Broken too", "bad.mp4"}, {"Good"}, {"Missing", "absent.mp4"}});
    EXPECT_THAT(Watch(3), testing::Each("Good"));

    LaunchWith({{"Broken", "bad.mp4"}, {"Missing", "absent.mp4"}});
    EXPECT_FALSE(Look().FindButton(Panel));
    // There is no button left to press, so the handler is called directly: without a game to show
    // it must open nothing.
    Hub().m_CrossPromoVideoPlayer->OnButtonPressed();
    EXPECT_EQ(m_Log.Count("opening market"), 0);
}

TEST_F(CrossPromo, GamesWithoutTheirVideoOnThePhoneAreDroppedInOnePassBeforeAnyPlays)
{
    // At the default priority 5, all 49 stand before "Good" with its 9, so it plays at once only
    // if they are dropped together.
    std::vector<Listed> games(49, {.name = "Missing", .video = "absent.mp4"});
    games.push_back({.name = "Good", .priority = "9"});
    LaunchWith(games);
    EXPECT_THAT(Watch(2), testing::Each("Good"));
    EXPECT_EQ(m_Log.Count("Asset was null!"), 0) << "each dropped on its own, with an event and a line";
    EXPECT_GE(m_Log.Count("Videos missing for 49 games"), 1);
}

TEST_F(CrossPromo, ATrailerThatTheHostRetiresWhileItPlaysEndsItsTurnThere)
{
    Player& player = LaunchWith({{.name = "First", .priority = "1"}, {.name = "Second", .video = "other.mp4"}}, 2,
                                {{"other.mp4", Trailer("EmbeddedRemoteData_pancake_peak.mp4")}});
    ASSERT_EQ(Hub().m_CrossPromoVideoPlayer->GetActiveCatalogGameName(), "First");
    std::erase_if(m_Published, [](const auto& file) { return file.first == "good.mp4"; });
    m_Host.PublishCrossPromo(m_Published);
    Hub().m_RemoteDataManager->ForceDownload();
    player.Step(10);
    EXPECT_FALSE(Files::Exists(DataFolder() / "_crossPromo_good.mp4"));
    // "First" is cut after the loop that was running; with its file still listed, the samples
    // would be First, First, Second, Second. "Second" then has no one to alternate with.
    EXPECT_THAT(Watch(4), testing::ElementsAre("First", "Second", "Second", "Second"));
}

TEST_F(CrossPromo, RemovingAdvertsRemovesThePanel)
{
    Player& player = LaunchWith({{"Good"}});
    EXPECT_TRUE(Look().FindButton(Panel));
    Hub().m_StoreManager()->GiveItemForFree("remove_adverts_01", 1, "test", true);
    player.Away(1);
    player.Wait(1);
    EXPECT_FALSE(Look().FindButton(Panel));
    EXPECT_FALSE(IsPlaying());
}

TEST_F(CrossPromo, AFileThatDoesNotPlayIsNotTriedAgainUntilTheListingChangesIt)
{
    const TestHost::FileList hostile = {{"hostile.mp4", *Files::Read(FixtureFile("video/millions_of_samples.mp4"))}};
    Player& player =
        LaunchWith({{.name = "Hostile", .video = "hostile.mp4", .priority = "1"}, {.name = "Good"}}, 1, hostile);
    EXPECT_THAT(Watch(2), testing::Each("Good"));
    player.Away(1);
    EXPECT_THAT(Watch(2), testing::Each("Good"));
    // Not through LaunchWith, which would publish the folder anew. The refusal must hold over a
    // resume and a new launch, hence the single log line expected below.
    LaunchToTitle(m_Host.Settings()).Wait(1);
    EXPECT_THAT(Watch(2), testing::Each("Good"));
    EXPECT_EQ(m_Log.Count("is refused"), 1);

    // New bytes under the old name change the listing, which earns the file another try. With
    // priority 1 it then plays ahead of "Good".
    Republish("hostile.mp4", Trailer("EmbeddedRemoteData_pancake_peak.mp4"));
    Hub().m_RemoteDataManager->ForceDownload();
    m_Player->Wait(1);
    EXPECT_THAT(Watch(2), testing::ElementsAre("Hostile", "Good"));
}

// Each is listed with its true CRC.
TEST_F(CrossPromo, ACatalogueThatDoesNotParseOrShowsNoGameLeavesThePanelAsItWas)
{
    // The first is no JSON at all. The second parses, but its entry has no gameName. With a true
    // CRC neither is turned down as a bad download, so the contents alone must rule them out.
    for (const std::string served : {"<html>Sign in to our Wi-Fi</html>",
                                     R"({"catalog": [{"iosBundleID": "a.b", "video": "good.mp4", "iosID": 1}]})"})
    {
        LaunchWith({{.name = "Good"}});
        Republish("Catalog.json", served);
        // The first launch meets the bad catalogue, and the second shows that it did not replace
        // the good one on the phone.
        for (int launch = 0; launch < 2; ++launch)
        {
            LaunchToTitle(m_Host.Settings()).Wait(1);
            EXPECT_TRUE(Look().FindButton(Panel)) << served << launch;
            EXPECT_THAT(Watch(2), testing::Each("Good")) << served << launch;
        }
    }
}

TEST_F(CrossPromo, AResumeThatFindsAStaleTrailerStillShowsTheFineOnes)
{
    Player& player = LaunchWith({{.name = "Good"}, {.name = "Stale", .video = "stale.mp4"}}, 1,
                                {{"stale.mp4", Trailer("EmbeddedRemoteData_pancake_peak.mp4")}});
    Republish("stale.mp4", "a newer trailer");
    // Must follow Republish, which publishes the folder with matching bytes. The listing now
    // promises a newer trailer that no download can deliver.
    m_Host.Put(TestHost::CrossPromo + "stale.mp4", "bytes that its CRC does not match");
    for (int resume = 0; resume < 2; ++resume)
    {
        player.Away(1);
        player.Wait(2);
        EXPECT_TRUE(Look().FindButton(Panel)) << resume;
        EXPECT_TRUE(IsPlaying()) << resume;
    }
}

TEST_F(CrossPromo, APortraitTrailerKeepsItsShapeInTheSquare)
{
    LaunchWith({{.name = "Tall", .video = "tall.mp4"}}, 1,
               {{"tall.mp4", *Files::Read(FixtureFile("video/portrait.mp4"))}});
    const cCrossPromoVideoDisplay* panel = Scene::FindAll<cCrossPromoVideoDisplay>().at(0);
    ASSERT_TRUE(IsPlaying());
    const Vec2 shown = panel->m_VideoImage->Object().GetComponent<RectTransform>()->LocalRect().Size();
    // 90 to 160 is 0.5625, so at the full height of 142 the image is about 80 wide.
    EXPECT_NEAR(shown.x / shown.y, 90.0f / 160, 0.01f);
    EXPECT_EQ(shown.y, 142) << "the height of the panel's screen";
}

// Each game's tags meet every tag of the settings at each resume, so thousands of both froze the title for seconds.
// A maker names a few.
TEST_F(CrossPromo, OnlyTheFirstTagsOfTheSettingsAndOfAGameAreMatched)
{
    // Makes 5002 tags, with `first` and `last` at the two ends. The settings use the filler 's'
    // and the games 'g', so "s0" never meets "g0" and only the end tags can match.
    const auto tags = [](const std::string& first, const std::string& last, char filler = 'g') {
        Json tags = Json::array({first});
        for (int tag = 0; tag < 5000; ++tag)
            tags.push_back(fmt::format("{}{}", filler, tag));
        tags.push_back(last);
        return tags;
    };
    const auto game = [](const std::string& name, Json tags) {
        return Json{{"gameName", name},
                    {"video", "good.mp4"},
                    {"iosBundleID", "com.varnow." + name},
                    {"iosID", "1"},
                    {"tags", std::move(tags)}};
    };
    // "Late" has the wanted tag at its far end, and "Other" has one that the settings name only at
    // theirs. With one loop each, either would take a turn within three samples if the whole lists
    // were matched.
    const Json games = {game("First", tags("arcade", "")), game("Late", tags("", "arcade")),
                        game("Other", tags("puzzle", ""))};
    m_Host.PublishCrossPromo({{"Catalog.json", WriteJson({{"catalog", games}})},
                              {"good.mp4", Trailer("EmbeddedRemoteData_comet_hopper.mp4")}});
    const Json locations = {{"TitleScreen", {{"videoloops", "1"}}}};
    m_Host.PublishSets(
        {{"xpro.json",
          WriteJson({{"crosspromo", {{"tags", tags("arcade", "puzzle", 's')}, {"locations", locations}}}})}});
    LaunchToTitle(m_Host.Settings()).Wait(1);
    EXPECT_THAT(Watch(3), testing::Each("First"));
}
} // namespace
