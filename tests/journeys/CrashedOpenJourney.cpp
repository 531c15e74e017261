#include "app/helpers/Crc32.h"
#include "engine/render/DecodeTexture.h"
#include "engine/storage/RefusedFiles.h"
#include "engine/storage/StoredSettings.h"
#include "engine/video/VideoPlayer.h"
#include "game/cMasterManager.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"
#include "social/players/cSocialPlayerManager.h"
#include "support/GameTest.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

namespace
{
using Varnow::VNSocial::eSocialType;

constexpr const char* ParentFolder = "ZARVY_TEST_PARENT_FOLDER";
constexpr std::string_view CrossPromoSet =
    R"({"crosspromo": {"tags": ["arcade"], "locations": {"TitleScreen": {"videoloops": "1"}}}})";

// The game dies inside the open of one file of each kind that it takes from outside, in a child process; the launches
// after it go on from the phone that the child left.
class CrashedOpen : public GameTest
{
protected:
    CrashedOpen() : m_IsFirstProcess(!std::getenv(ParentFolder)), m_DeathTestStyle(GTEST_FLAG_GET(death_test_style))
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child starts afresh: the worker runs there too
        setenv(ParentFolder, m_Folder.Get().c_str(), 0);
    }

    ~CrashedOpen() override
    {
        GTEST_FLAG_SET(death_test_style, m_DeathTestStyle);
        if (m_IsFirstProcess)
            unsetenv(ParentFolder);
    }

    // A death test's child runs the test again from its beginning, with folders of its own, so it is told the
    // first process's: what it leaves on this phone, the next launch there finds.
    static std::string Phone(std::string_view kind) { return (Path(std::getenv(ParentFolder)) / kind).string(); }

    void PublishTrailers()
    {
        const auto trailer = [](std::string_view name) { return *Files::Read(Paths::Resource(name)); };
        m_Host.PublishCrossPromo({{"Catalog.json", R"({"catalog": [
                 {"gameName": "Crasher", "video": "crash.mp4", "priority": "1", "iosBundleID": "a", "iosID": "1",
                  "tags": ["arcade"]},
                 {"gameName": "Good", "video": "good.mp4", "priority": "2", "iosBundleID": "b", "iosID": "2",
                  "tags": ["arcade"]}]})"},
                                  {"crash.mp4", trailer("EmbeddedRemoteData_pancake_peak.mp4")},
                                  {"good.mp4", trailer("EmbeddedRemoteData_comet_hopper.mp4")}});
        m_Host.PublishSets({{"xpro.json", std::string(CrossPromoSet)},
                            {"tweakables.xml", "<tweakables><pointsPass>7</pointsPass></tweakables>"}});
    }

    // What plays now, and a trailer's length later.
    static std::vector<std::string> Watch(Player& player)
    {
        std::vector<std::string> seen;
        for (int play = 0; play < 2; ++play, player.Wait(6.4f))
            seen.emplace_back(Hub().m_CrossPromoVideoPlayer->GetVideoTexture()
                                  ? Hub().m_CrossPromoVideoPlayer->GetActiveCatalogGameName()
                                  : "nothing");
        return seen;
    }

    static const cRemoteData& Set(std::string_view name)
    {
        return *Hub().m_RemoteDataManager->GetRemoteDataSetWithName(name);
    }

    // Whether the friend's picture came from the network, rather than the default that stands in for it.
    static bool HasPicture(std::string_view id)
    {
        const auto friendOf = cSocialPlayerManager::GetInstance()->GetSocialPlayerWithID(id, false);
        return friendOf && friendOf->GetAvatar(eSocialType::SOCIAL_FACEBOOK) &&
               friendOf->GetAvatar(eSocialType::SOCIAL_FACEBOOK) !=
                   cSocialPlayerManager::GetInstance()->GetDefaultTexture();
    }

    Player& ShowFriends()
    {
        m_Player->Press("SETTINGS_SCREEN_ENTER");
        m_Player->WaitForPage("SETTINGS_SCREEN");
        m_Player->Press("Friends");
        m_Player->Wait(1);
        if (Look().HasText("Log In")) // the login of the launch before holds
        {
            m_Player->Press("SocialLogin");
            m_Player->WaitForOverlay("login");
            m_Player->Press("Account0");
        }
        m_Player->Wait(10);
        return *m_Player;
    }

    TestHost m_Host;
    bool m_IsFirstProcess;
    std::string m_DeathTestStyle;
};

TEST_F(CrashedOpen, AFileWhoseOpenKilledTheGameIsRefusedAndLoggedWhileListedTheSameAndTheOrdinaryOneOpens)
{
    PublishTrailers();
    const struct
    {
        std::string_view use;
        std::string crashing;               // the end of its name or address
        std::function<void(Player&)> reach; // from the title, to where the game opens it
        std::function<void(Player&)> expect;
    } cases[] = {
        {VideoPlayer::RefusedUse, "crash.mp4", [](Player& player) { player.Wait(1); },
         [&](Player& player) {
             EXPECT_THAT(Watch(player), testing::Each("Good"));
             EXPECT_NE(StoredSettings::GetString("CrossPromoRefusedVideos"), "") << "kept as the trailers that fail";
         }},
        {cRemoteData::RefusedUse, "tweakables", [](Player&) {},
         [&](Player& player) {
             player.Wait(1);
             EXPECT_NE(Set("tweakables").GetIntFromXml("tweakables/pointsPass", {}, -1), 7);
             EXPECT_THAT(m_Host.TakeRequests(TestHost::Sets), testing::Not(testing::Contains("tweakables.xml")));
             EXPECT_EQ(Set("xpro").GetSavedCRCValue(), Crc32::Text(CrossPromoSet)) << "the ordinary set beside it";
         }},
        {PictureFetcher::RefusedUse, "/200001.png", [this](Player&) { ShowFriends(); },
         [&](Player&) {
             EXPECT_FALSE(HasPicture("200001"));
             EXPECT_TRUE(HasPicture("200002"));
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.use);
        const auto dieInside = [&] {
            OpenRecord::InjectFault([&](std::string_view use, const ListedFile& file) {
                if (use == c.use && file.name.ends_with(c.crashing))
                    std::raise(SIGKILL);
            });
            c.reach(LaunchToTitle(m_Host.Settings(), Phone(c.use)));
            m_Player->Wait(20);
        };
        Close(); // the child's launch would find this phone taken
        EXPECT_EXIT(dieInside(), testing::KilledBySignal(SIGKILL), "");

        const int logged = m_Log.Count("was being opened when the game last ended");
        for (int launch = 0; launch < 2; ++launch)
        {
            m_Host.TakeRequests(TestHost::Sets);
            c.reach(LaunchToTitle(m_Host.Settings(), Phone(c.use)));
            c.expect(*m_Player);
        }
        Close();
        EXPECT_EQ(m_Log.Count("was being opened when the game last ended") - logged, 1);
        EXPECT_EQ(m_Log.Count(c.crashing + " was being opened"), 1);
    }
}
} // namespace
