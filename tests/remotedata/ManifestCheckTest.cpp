/*
 * Checks the manifest check as a whole: when it runs, which files it requests in which order, how
 * it moves between download roots, and what the configuration and the maker's message change. The
 * cases put a manifest on the test host, launch or step the game, and compare the requests and
 * announcements that follow. Launch(0) creates the manager without running a step, which lets a
 * case alter stored settings or roots before the first request. Stored settings and saved sets
 * survive a launch, so a second one shows what a restart keeps.
 */
#include "RemoteFixture.h"

namespace
{
using ManifestCheck = RemoteFixture;

const std::string Manifest = TestHost::Sets + "crc.json";
// Stands beside the usual folder on the same host, so which of two roots was used can be told from
// the request path alone.
const std::string Mirror = "/mirror/zarvybasketball/google/";

TEST_F(ManifestCheck, ChangedSetsDownloadInOrderAfterTheConfigurationAndUnchangedOnesCostNothing)
{
    // The configuration is listed last but must be requested first, since it may replace the roots
    // for the rest. The other sets follow in listed order, and unknown.xml is skipped because no
    // set has that name.
    m_Host.PublishSets(
        {{"notes.json", "[1]"}, {"unknown.xml", "<a/>"}, {"tweakables.xml", "<a/>"}, {"config.json", "{}"}});
    Launch();
    // The query differs from the plain file name, which is why it is checked on the raw target;
    // the request list below shows names without it.
    EXPECT_THAT(m_Host.LastTarget(), testing::MatchesRegex(".*/tweakables.xml\\?rnd=[0-9]{8,9}"));
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "config.json", "notes.json", "tweakables.xml"));
    EXPECT_THAT(TakeAnnounced(), ElementsAre("config (new)", "notes (new)", "tweakables (new)"));

    Launch();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json"));
    // Unchanged sets are announced as well, only without "(new)", so consumers get their data at
    // each start even when nothing is downloaded.
    EXPECT_THAT(TakeAnnounced(), ElementsAre("config", "notes", "tweakables"));
    EXPECT_EQ(Set("notes").GetJsonString(), "[1]");
    EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

TEST_F(ManifestCheck, ALateConsumerIsCalledAtOnceOnlyForASetThatWasAnnounced)
{
    m_Host.PublishSets({{"notes.json", "{}"}});
    Launch();
    Trackable consumer;
    std::vector<std::string> heard;
    // Three situations: a set that exists but was not listed, one that was announced, and a name
    // without a set. Only the second calls back during registration.
    for (const char* name : {"tweakables", "notes", "absent"})
        cRemoteDataManager::RegisterComponent(
            &consumer, [&](cRemoteData&, const std::string& set) { heard.push_back(set); }, name);
    EXPECT_THAT(heard, ElementsAre("notes"));

    // The consumer is the key for removal. The check after it announces notes again, and the list
    // must not grow.
    cRemoteDataManager::UnregisterComponent(&consumer);
    Check();
    EXPECT_THAT(heard, ElementsAre("notes"));
}

TEST_F(ManifestCheck, AFailedRootGivesWayToTheNextUntilAGoodManifestResetsIt)
{
    Launch(0);
    StoredSettings::SetString("main_cdns", fmt::format(R"(["{0}/TQ","{0}/mirror"])", m_Host.Host()));
    // The request succeeds but its body is no JSON, which counts as a failure of the root just as
    // no answer would.
    m_Host.Put(Manifest, "<html>Be right back</html>");
    m_Host.PublishSets({{"notes.json", "[2]"}}, Mirror);
    Launch();
    EXPECT_THAT(m_Host.TakeRequests(""), ElementsAre(Manifest, Mirror + "crc.json", Mirror + "notes.json"));
    EXPECT_EQ(Set("notes").GetJsonString(), "[2]");
    // The mirror served this check, but its good manifest puts the list back to its first root, so
    // the next check starts there again.
    EXPECT_EQ(m_Manager->GetDownloadRoot(), m_Host.Host() + "/TQ");
}

TEST_F(ManifestCheck, WithoutAnAnswerItGivesUpAfterThreeRequestsAndThenAfterOne)
{
    Launch();
    EXPECT_EQ(TakeRequests().size(), 3u);
    // The check has ended and waits for nothing, so a later one can start.
    EXPECT_EQ(m_Manager->GetDownloadState(), STATE_NONE);
    Check();
    EXPECT_EQ(TakeRequests().size(), 1u);
    EXPECT_THAT(TakeAnnounced(), IsEmpty());
}

TEST_F(ManifestCheck, ElevenAttemptsEndACheckHoweverManyRootsAreLeft)
{
    Launch(0);
    // Set before the first step, so the first check already works with 20 roots. After 11 attempts
    // 9 are still untried, and the limit is what stops it, not the end of the list.
    m_Manager->SetDownloadRoot(std::vector(20, m_Host.Host() + "/TQ"));
    Step(100);
    EXPECT_EQ(TakeRequests().size(), 11u);
    EXPECT_EQ(m_Manager->GetDownloadState(), STATE_NONE);
}

TEST_F(ManifestCheck, RepeatsEveryTenMinutesAndOnResumingButNotTwiceInTenSeconds)
{
    // Counts checks by their requests, which works because the empty manifest published below
    // makes a check cost exactly one.
    const auto checksAfterResuming = [this] {
        m_Engine->SetPaused(true);
        m_Engine->SetPaused(false);
        Step(3);
        return TakeRequests().size();
    };
    m_Host.PublishSets({});
    Launch();
    TakeRequests();
    // 590 seconds stay short of the ten minutes; 11 more make 601 and pass them.
    Wait(590);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Wait(11);
    EXPECT_EQ(TakeRequests().size(), 1u);

    // The timed check just before does not hold this one back; the pause of ten seconds runs
    // between resumes.
    EXPECT_EQ(checksAfterResuming(), 1u);
    Wait(9.5f);
    EXPECT_EQ(checksAfterResuming(), 0u);
    // With this half second ten have passed since the resume that did start a check. The refused
    // one in between did not restart the count, or this would give 0 as well.
    Wait(0.5f);
    EXPECT_EQ(checksAfterResuming(), 1u);
}

TEST_F(ManifestCheck, ACrcThatIsNoIntegerEndsThatCheckOnly)
{
    // The CRC of tweakables is a text, not a number. The entry for notes after it is valid, yet it
    // is not fetched either: one bad entry ends the whole check.
    m_Host.Put(Manifest, R"({"crcs": {"tweakables": "12", "notes": 5}})");
    Launch();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json"));
    m_Host.PublishSets({{"notes.json", "[]"}});
    Check();
    EXPECT_THAT(TakeAnnounced(), ElementsAre("notes (new)"));
}

TEST_F(ManifestCheck, StoredRootsThatAreNotAListOfTextsCountAsAbsent)
{
    Launch(0);
    // Broken JSON, an empty list and values that are no list are all refused. In the last one a
    // single number among the texts spoils the entire list, so "a.example" is not used.
    for (const char* stored : {"", "[", "[]", "\"a.example\"", R"({"a": "a.example"})", R"(["a.example", 1])"})
    {
        StoredSettings::SetString("main_cdns", stored);
        Launch(0);
        EXPECT_EQ(m_Manager->GetDownloadRoot(), m_Host.Host() + "/TQ") << stored;
    }
}

TEST_F(ManifestCheck, SetsWithAnEmptyOrRepeatedNameAreRefused)
{
    m_Place = [](GameObject& object) {
        // Only the first is accepted. The others fail on an empty name, a name already taken, and,
        // for b, a save file that belongs to the first set, where the two would overwrite each
        // other.
        for (const auto& [name, saveAs] : {std::pair("a", "1.dat"), {"", "2.dat"}, {"a", "3.dat"}, {"b", "1.dat"}})
            object.AddComponent<cRemoteData>(name, JSON, saveAs);
    };
    Launch();
    EXPECT_EQ(Set("a").m_SaveAsFileName, "1.dat");
    EXPECT_EQ(m_Manager->GetRemoteDataSetWithName("b"), nullptr);
    EXPECT_EQ(m_Log.Errors().size(), 3u);
}

// --- The configuration set ---

TEST_F(ManifestCheck, NewRootsAbandonTheCheckAndLastBeyondARestart)
{
    const std::string config = fmt::format(R"({{"config": {{"cdn": ["{}/mirror"]}}}})", m_Host.Host());
    m_Host.PublishSets({{"config.json", config}, {"notes.json", "[1]"}});
    // Both roots list the same configuration, so it counts as unchanged at the mirror and does not
    // set off another change of roots.
    m_Host.PublishSets({{"config.json", config}, {"notes.json", "[2]"}}, Mirror);
    Launch();
    // notes.json is missing here on purpose: once the roots change, the rest of this check is
    // given up, and the set comes from the mirror as [2].
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "config.json"));
    EXPECT_EQ(Set("notes").GetJsonString(), "[2]");
    EXPECT_EQ(StoredSettings::GetString("main_cdns"), fmt::format(R"(["{}/mirror"])", m_Host.Host()));

    Launch();
    EXPECT_THAT(m_Host.TakeRequests(""), ElementsAre(Mirror + "crc.json"));

    // An unchanged configuration stops the check from inside the check's own step.
    StoredSettings::DeleteKey("main_cdns");
    // Without the stored roots the launch begins at the built-in one. The configuration there is
    // unchanged, so its saved copy names the mirror with no download in between, and the mirror's
    // manifest must then be requested once, not twice.
    Launch();
    EXPECT_THAT(m_Host.TakeRequests(""), testing::Contains(Mirror + "crc.json").Times(1));
    EXPECT_EQ(m_Manager->GetDownloadState(), STATE_DOWNLOADED_CRC);
}

TEST_F(ManifestCheck, TheConfigurationChoosesRootsAndVersionNumbers)
{
    const std::string before = "before.example", builtIn = m_Host.Host() + "/TQ";
    const struct
    {
        // What to expect: "cdn" wins over "urls", and an empty or missing choice inside "config"
        // gives the built-in root. Where there is no "config" the root stays as it was and "misc"
        // is read from the top level, which the second case shows is ignored otherwise. Fractions
        // round to the nearest even number at the half: 2.5 gives 2 and 3.5 gives 4.
        std::string config, root;
        int v;
    } cases[] = {{R"({"config": {"cdn": ["a"], "urls": {"root": "b"}, "misc": {"v": 7}}})", "a", 7},
                 {R"({"config": {"urls": {"root": "b"}}, "misc": {"v": 7}})", "b", 0},
                 {R"({"config": {"cdn": []}})", builtIn, 0},
                 {R"({"config": {"misc": {"v": "12"}}})", builtIn, 12},
                 {R"({"misc": {"v": 2.5}})", before, 2},
                 {R"({"misc": {"v": 3.5}})", before, 4},
                 {R"([])", before, 0}};
    Launch();
    // Sets root and number back before each case, so that "unchanged" can be told from "set". It
    // calls the manager directly, without a download, so an exception reaches the expectation.
    const auto announce = [&](const std::string& config) {
        m_Manager->SetDownloadRoot({before});
        m_Manager->SetConfigParameter_V(0);
        Set("config").SetData(config);
        m_Manager->NotifyRemoteDataProcessed(Set("config"), "config");
    };
    for (const auto& c : cases)
    {
        announce(c.config);
        EXPECT_EQ(m_Manager->GetDownloadRoot(), c.root) << c.config;
        EXPECT_EQ(StoredSettings::GetInt("crc_config_v_key"), c.v) << c.config;
    }
    // Values of the wrong type throw instead of being skipped. The last number is 2^32 + 1, which
    // would turn into 1 if it were cut to 32 bits.
    for (const char* config : {R"({"config": 1})", R"({"config": {"cdn": "a"}})", R"({"config": {"cdn": ["a", 1]}})",
                               R"({"config": {"urls": []}})", R"({"misc": {"v": 4294967297}})"})
    {
        EXPECT_ANY_THROW(announce(config)) << config;
        // The root is untouched after the exception, so a list like ["a", 1] is not applied in
        // part.
        EXPECT_EQ(m_Manager->GetDownloadRoot(), before) << config;
    }
}

TEST_F(ManifestCheck, TheManifestsOwnVersionNumbersCountOnlyWithoutTheConfigurationSet)
{
    m_Host.Put(Manifest, R"({"misc": {"kmin": 9}})");
    Launch();
    // The default of -1 shows that the 0 really was stored and that the manifest's 9 was passed
    // over.
    EXPECT_EQ(StoredSettings::GetInt("crc_config_kmin_key", -1), 0);
    // m_Place runs during the launch, early enough to keep the configuration set from being added.
    m_Place = [this](GameObject&) { m_Manager->m_AutomaticallyAddConfigAtRunTime = false; };
    Launch();
    EXPECT_EQ(StoredSettings::GetInt("crc_config_kmin_key"), 9);
}

// --- The maker's message ---

TEST_F(ManifestCheck, OnlyAHigherIdReplacesTheMessageAndOnlyAWholeOneIsNew)
{
    const struct
    {
        const char *attributes, *title;
        bool isNew;
    } steps[] = {{R"(ID="0" Title="First" Message="m")", "First", true},
                 {R"(ID="5" Title="A &amp; B" Message="m")", "A & B", true},
                 {R"(ID="5" Title="Same id" Message="m")", "A & B", false},
                 {R"(ID="6" Title="No body")", "No body", false},
                 {R"(ID="7" Title="Last" Message="m")", "Last", true}};
    // The steps depend on their order, as the message is kept over each launch. An ID of 0 is
    // enough for the first one, 5 does not replace 5, and 6 replaces the title but is not new
    // because it lacks a message.
    for (const auto& step : steps)
    {
        m_Host.PublishSets(
            {{"vn_message.xml", fmt::format("<MoreGames><GameNotification {}/></MoreGames>", step.attributes)}});
        Launch();
        EXPECT_EQ(m_Manager->GetVNMessageContents().title, step.title);
        EXPECT_EQ(m_Manager->HasGotNewVNMessage(), step.isNew) << step.attributes;
        // Clears the mark, so that a "new" in the next step can only come from that step. It also
        // starts the time measured below.
        m_Manager->SetVNMessageShown();
    }
    Clock::Skip(90);
    EXPECT_EQ(m_Manager->GetTimeSinceVNMessageShown(), 90);
}

TEST_F(ManifestCheck, TheMessageIsCutToWhatItsPageShowsBeforeItIsStored)
{
    // The title is 80 characters but 81 bytes, as the last letter takes two in UTF-8. It must
    // survive whole, so the limit counts characters, and only the "cut" after it goes.
    const std::string title = std::string(79, 't') + "\u00E9", message = std::string(200 << 10, 'm');
    const struct
    {
        std::string title, message, link;
        cRemoteDataManager::sVNMessage stored;
    } cases[] = {
        {title + "cut", message, "https://a.example/", {title, std::string(400, 'm'), "https://a.example/"}},
        {"\u00FC", "\u00FC\u00FC", "https://a.example/" + std::string(3000, 'x'), {"\u00FC", "\u00FC\u00FC", ""}},
        {std::string(100 << 10, '\x80'), "\u00FC", "", {std::string(4 * 80, '\x80'), "\u00FC", ""}}};
    // The ID rises with each case, since a message with the same one would be ignored.
    int id = 0;
    for (const auto& c : cases)
    {
        m_Host.PublishSets({{"vn_message.xml", fmt::format(R"(<MoreGames><GameNotification ID="{}" Title="{}" )"
                                                           R"(Message="{}" URL="{}"/></MoreGames>)",
                                                           ++id, c.title, c.message, c.link)}});
        Launch();
        const auto [title, message, link] = m_Manager->GetVNMessageContents();
        // The third title consists of bytes that begin no character, so counting characters would
        // never stop it; a limit of 4 bytes for each of 80 characters, 320 in all, does.
        EXPECT_EQ(title, c.stored.title);
        EXPECT_EQ(message, c.stored.message);
        // A link that is too long is dropped entirely, because a shortened one would lead
        // somewhere else.
        EXPECT_EQ(link, c.stored.url);
    }
    // Messages of 200 KB were sent, but the settings file holds only the cut texts and stays below
    // 4 KB.
    EXPECT_LT(Files::Read(Paths::Data() / "stored_settings.json")->size(), 4096u);
}
} // namespace
