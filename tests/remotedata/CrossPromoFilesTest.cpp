/*
 * Runs the cross-promotion downloads against a test host whose crc.json lists files with their
 * CRCs and whose Catalog.json names the games and their trailers. A test publishes files, calls
 * Launch() for the first check and Check() for later ones, and then compares requests, events,
 * stored trailers and the games on offer. Files in Paths::Data() outlive a launch, so a test that
 * needs a fresh start removes that folder first. Launch(0) runs no frames and so shows what the
 * disk alone provides, before the host has answered.
 */
#include "RemoteFixture.h"
#include "remotedata/cRemoteAssetData.h"
#include "remotedata/crosspromo/CrossPromoListing.h"
#include "remotedata/crosspromo/cRemoteCrossPromoData.h"

#include <nlohmann/json.hpp>

namespace
{
using Varnow::RemoteData::ReadPrefixed;
using Varnow::RemoteData::WritePrefixed;

const std::string Manifest = TestHost::CrossPromo + "crc.json";
const std::string OneGame =
    R"({"catalog": [{"iosBundleID": "a.b", "video": "v.mp4", "iosID": "1", "gameName": "One"}]})";

// Catalogues that do not parse or show no game, each listed with its true CRC, as a careless or hostile host serves
// them.
std::string InUtf16(std::string_view text)
{
    // The text starts with the little-endian byte order mark, and each character gets a zero byte
    // after it, so "{" becomes 7B 00. This holds for ASCII only, which is all that OneGame
    // contains.
    std::string wide = "\xFF\xFE";
    for (const char c : text)
        wide.append({c, '\0'});
    return wide;
}

// The first four cannot be read as JSON at all: 1e400, for one, is beyond the largest double,
// which is about 1.8e308. The others are valid JSON but leave no game to show, and they have to be
// refused in the same way.
const std::pair<const char*, std::string> UnparsableCatalogs[] = {
    {"served as an HTML page", "<html>Sign in to our Wi-Fi</html>"},
    {"in UTF-16", InUtf16(OneGame)},
    {"nested 200,000 deep", R"({"catalog": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}"},
    {"with a priority of 1e400",
     R"({"catalog": [{"iosBundleID": "a.b", "video": "v.mp4", "iosID": "1", "priority": 1e400}]})"},
    {"with no list of games", R"({"catalog": {}})"},
    {"with an empty list of games", R"({"catalog": []})"},
    {"whose every game writes its iosID as a number",
     R"({"catalog": [{"iosBundleID": "a.b", "video": "v.mp4", "iosID": 1}, {"iosBundleID": "c.d", "video": "w.mp4",
                      "iosID": 2}]})"},
    {"whose games name no trailer that can play",
     R"({"catalog": [{"iosBundleID": "a.b", "video": "v.avi", "iosID": "1"}]})"}};

// A catalogue of one game for each video, in play order.
std::string CatalogOf(const std::vector<std::string>& videos, const std::string& gameName = "")
{
    Json games = Json::array();
    for (std::size_t game = 0; game < videos.size(); ++game)
    {
        // The index serves as the bundle ID, so games stay distinct even when they share one
        // video.
        games.push_back({{"iosBundleID", std::to_string(game)}, {"video", videos[game]}, {"iosID", "1"}});
        if (!gameName.empty())
            games.back()["gameName"] = gameName;
    }
    return WriteJson(Json{{"catalog", std::move(games)}});
}

// The listing as a line: each file kept with its CRC, in order.
std::string Described(const Varnow::RemoteData::sCrossPromoListing& listing)
{
    // Three outcomes are kept apart: a text that is no whole object, an object whose last "crcs"
    // is missing or no object, and a list of files, which may be empty.
    if (!listing.isObject)
        return "no object";
    if (!listing.files)
        return "no CRCs";
    std::string line;
    for (const auto& [name, crc] : *listing.files)
        line += fmt::format("{}{}={}", line.empty() ? "" : " ", name, crc);
    return line;
}

// As the library reads a text whole: a key given twice keeps its first place and its last value.
TEST(CrossPromoListing, KeepsTheUsedFilesOfTheLastObjectOfCRCsWithoutBuildingTheRest)
{
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // A second "crcs" replaces the first completely, so in the second case b.mp4 is gone, and in
    // the third a list in its place leaves no CRCs. A CRC that is itself an object or a list keeps
    // the file listed with an empty CRC. Names inside such nested values do not count: in the
    // fifth case b.mp4 stays 2.5 and does not become 3. An object that is never closed counts as
    // none, even though its "crcs" was complete.
    const struct
    {
        std::string text, listed;
    } cases[] = {{R"({"crcs": {"b.mp4": 1, "Catalog.json": "7", "b.mp4": 3}})", "b.mp4=3 Catalog.json=7"},
                 {R"({"crcs": {"b.mp4": 1}, "other": 2, "crcs": {"Catalog.json": 2}})", "Catalog.json=2"},
                 {R"({"crcs": {"b.mp4": 1}, "crcs": [1]})", "no CRCs"},
                 {R"({"crcs": {"b.mp4": {"b.mp4": 1}, "Catalog.json": [2]}})", "b.mp4= Catalog.json="},
                 {R"({"crcs": {"unused.mp4": 1, "b.mp4": 2.5, "x": {"b.mp4": 3}}})", "b.mp4=2.5"},
                 {R"({"x": )" + deep + R"(, "crcs": {"b.mp4": 4}})", "b.mp4=4"},
                 {R"({"crcs": {"b.mp4": 1})", "no object"},
                 {R"([{"crcs": {"b.mp4": 1}}])", "no object"}};
    // With std::less<> the set can be searched for a string_view without building a string.
    const std::set<std::string, std::less<>> used = {"Catalog.json", "b.mp4"};
    for (const auto& [text, listed] : cases)
        EXPECT_EQ(Described(Varnow::RemoteData::ReadCrossPromoListing(
                      text, "CrossPromo001.dat", [&](std::string_view name) { return used.contains(name); })),
                  listed)
            << text.substr(0, 80);
}

class CrossPromoFiles : public RemoteFixture
{
protected:
    CrossPromoFiles()
    {
        m_Host.PublishSets({});
        m_Place = [this](GameObject& object) {
            m_Data = object.AddComponent<cRemoteCrossPromoData>();
            // The cap is copied when the component is placed, so a test must set
            // m_MostTrailerBytes before it launches.
            m_Data->m_MostTrailerBytes = m_MostTrailerBytes;
        };
        // The events belong to the class and not to one component, so this one subscription also
        // hears the components of later launches.
        cRemoteCrossPromoData::OnStartDownloadingAssets.Subscribe(this, [this] { m_Events.push_back("start"); });
        cRemoteCrossPromoData::OnFinishedDownloadingAssets.Subscribe(
            this, [this](bool success) { m_Events.push_back(success ? "success" : "failure"); });
    }

    std::vector<sCatalogItem> Catalog() const
    {
        std::vector<sCatalogItem> items;
        m_Data->GetCatalogItems(items);
        return items;
    }

    std::vector<std::string> TakeEvents() { return std::exchange(m_Events, {}); }
    std::vector<std::string> TakeRequests() { return m_Host.TakeRequests(TestHost::CrossPromo); }

    std::vector<std::string> StoredTrailers() const
    {
        // Only names that end in .mp4 count, so the temporary file of an unfinished write is left
        // out. The prefix is cut off, which turns "_crossPromo_a.mp4" into "a.mp4", and the names
        // are sorted because a directory is read in no fixed order.
        std::vector<std::string> stored;
        for (const auto& file : std::filesystem::directory_iterator(Paths::Data()))
            if (const std::string name = file.path().filename().string(); name.ends_with(".mp4"))
                stored.push_back(name.substr(std::string_view("_crossPromo_").size()));
        std::ranges::sort(stored);
        return stored;
    }

    Ref<cRemoteCrossPromoData> m_Data;
    std::uintmax_t m_MostTrailerBytes = cRemoteCrossPromoData::MostTrailerBytes;
    std::vector<std::string> m_Events;
};

TEST_F(CrossPromoFiles, BuiltInCopiesServeUntilTheHostHasOthers)
{
    // The host serves the very manifest that the built-in copies came with, so nothing differs:
    // crc.json is the only request and no event is raised.
    m_Host.Put(Manifest, Files::Read(Paths::Resource("content_host" + Manifest)).value());
    Launch();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    ASSERT_EQ(Catalog().size(), 2u);
    for (const sCatalogItem& game : Catalog())
        EXPECT_TRUE(Files::Exists(m_Data->GetAssetPath(game.m_Video).value().file));

    m_Host.PublishCrossPromo({{"Catalog.json", OneGame}, {"v.mp4", "bytes"}});
    Check();
    EXPECT_THAT(TakeEvents(), ElementsAre("start", "success"));
    TakeRequests();
    // The second launch has to find the game and its trailer on the disk, since it asks for
    // nothing but the manifest.
    Launch();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json"));
    EXPECT_EQ(Catalog().at(0).m_GameName, "One");
    EXPECT_EQ(m_Data->GetAssetPath("v.mp4").value().file, Paths::Data() / "_crossPromo_v.mp4");
    EXPECT_EQ(Files::Read(Paths::Data() / "_crossPromo_v.mp4"), "bytes");
    // The host's catalogue has taken the place of the built-in one, so a built-in trailer that it
    // does not name has no path any more.
    EXPECT_FALSE(m_Data->GetAssetPath("comet_hopper.mp4"));
}

TEST_F(CrossPromoFiles, AnErrorPageChangesNothingButAnEmptyManifestEmptiesEverything)
{
    // None of these is a complete JSON object: a page, a list, brackets that never close and an
    // object cut short. Each leaves the two built-in games in place and writes no local manifest.
    for (const std::string& answer : {std::string("<html>Sign in to our Wi-Fi</html>"), std::string("[]"),
                                      std::string(100'000, '['), std::string(R"({"crcs": {"a": )")})
    {
        m_Host.Put(Manifest, answer);
        Launch();
        EXPECT_EQ(Catalog().size(), 2u);
        EXPECT_FALSE(Files::Exists(m_Data->GetDLFileName()));
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // This object has 11,001 keys and none of them is "crcs". It is complete, so it counts as an
    // empty listing just as "{}" does, whatever its size.
    std::string wideButEmpty = "{";
    for (int key = 0; key < 11'000; ++key)
        wideButEmpty += fmt::format(R"("{}": 0, )", key);
    wideButEmpty += R"("last": 0})";
    for (const std::string& answer : {std::string("{}"), wideButEmpty})
    {
        std::filesystem::remove_all(Paths::Data());
        m_Host.Put(Manifest, answer);
        Launch();
        EXPECT_THAT(TakeEvents(), ElementsAre("failure"));
        // The emptiness is remembered: even before any frame has run, the built-in games do not
        // come back.
        Launch(0);
        EXPECT_THAT(Catalog(), IsEmpty());
    }
}

// The listing keeps what the catalogue names wherever the manifest lists it, and reads the text again for the trailers
// of a new catalogue. 28,000 names fill nearly all of the manifest's 512 KiB.
TEST_F(CrossPromoFiles, AFolderThatListsTensOfThousandsOfFilesKeepsThoseThatThePanelUses)
{
    // The entries have the form "f7.mp4":7, and take 509,780 bytes together, against a limit of
    // 524,288.
    std::string others;
    for (int file = 0; file < 28'000; ++file)
        others += fmt::format(R"("f{}.mp4":{},)", file, file);
    const auto publishAfterOthers = [&](const TestHost::FileList& files) {
        const std::string listed = m_Host.PutListed(TestHost::CrossPromo, files);
        const std::string_view opening = R"({"crcs":{)";
        ASSERT_TRUE(listed.starts_with(opening));
        // The other names go in front of the real ones, so the catalogue's own entry comes after
        // 28,000 that it has not yet given a use. Their text ends in a comma, so at least one
        // published file has to follow.
        const std::string manifest = std::string(opening) + others + listed.substr(opening.size());
        ASSERT_LE(manifest.size(), cRemoteCrossPromoData::LargestManifest);
        m_Host.Put(Manifest, manifest);
    };

    publishAfterOthers({{"Catalog.json", CatalogOf({"a.mp4", "b.mp4"}, "AB")}, {"a.mp4", "A"}, {"b.mp4", "B"}});
    Launch();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "Catalog.json", "a.mp4", "b.mp4"));
    EXPECT_THAT(StoredTrailers(), ElementsAre("a.mp4", "b.mp4"));
    EXPECT_EQ(Catalog().at(0).m_GameName, "AB");

    // f7.mp4 is one of the 28,000 and had no use under the first catalogue. That it is now
    // requested shows that its entry was found after the new catalogue had come. a.mp4 is still
    // listed but no longer played, so it leaves the disk.
    publishAfterOthers({{"Catalog.json", CatalogOf({"c.mp4", "f7.mp4"}, "C")}, {"c.mp4", "C"}, {"a.mp4", "A"}});
    m_Host.Put(TestHost::CrossPromo + "f7.mp4", "7");
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "Catalog.json", "c.mp4", "f7.mp4"));
    EXPECT_THAT(StoredTrailers(), ElementsAre("c.mp4")) << "f7.mp4 is listed with a CRC that its bytes do not have";
    EXPECT_EQ(Catalog().at(0).m_GameName, "C");
}

TEST_F(CrossPromoFiles, NamesThatCouldLeaveTheFolderOrOverwriteTheManifestAreSkippedAndOthersEncoded)
{
    // The first seven are skipped: an empty name, both kinds of slash, two dots in a row, a line
    // break, a leading dot and the name of the local manifest. In the last one, "?" and "#" would
    // end the path of a URL if they were not encoded.
    const std::vector<std::string> names = {"",         "a/b.mp4", "a\\b.mp4",          "a..b.mp4",
                                            "a\nb.mp4", ".a.mp4",  "CrossPromo001.dat", "a?b #c.mp4"};
    TestHost::FileList files = {{"Catalog.json", CatalogOf(names)}};
    for (const std::string& name : names)
        files.emplace_back(name, "x");
    m_Host.PublishCrossPromo(files);
    Launch();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "Catalog.json", "a?b #c.mp4"));
    // A skipped name is not a failed download, so success is the only result reported.
    EXPECT_THAT(TakeEvents(), ElementsAre("start", "success"));
}

TEST_F(CrossPromoFiles, WhatTheManifestNoLongerListsIsRemovedAndNothingElse)
{
    const auto isStored = [](const std::string& key) { return Files::Exists(Paths::Data() / ("_crossPromo_" + key)); };
    const Path outside = m_Folder / "outside.mp4";
    const std::string catalog = CatalogOf({"v.mp4", "old.mp4", "renamed.mp4"});
    const struct
    {
        // The first text lists the catalogue and renamed.mp4, and building it also puts that file
        // on the host. It is served only later in the loop, once the files that it leaves out have
        // been stored.
        std::string manifest;
        bool listsOthers;
    } cases[] = {{m_Host.PutListed(TestHost::CrossPromo, {{"Catalog.json", catalog}, {"renamed.mp4", "bytes"}}), true},
                 {"{}", false}};
    for (const auto& [manifest, listsOthers] : cases)
    {
        SCOPED_TRACE(manifest);
        m_Host.PublishCrossPromo({{"Catalog.json", catalog}, {"v.mp4", "bytes"}, {"old.mp4", "more bytes"}});
        Launch();
        ASSERT_TRUE(isStored("v.mp4") && isStored("old.mp4") && isStored("Catalog.json.dat"));
        // Keys that no download is given, as a damaged or older local manifest may hold them.
        std::filesystem::create_directories(Paths::Data() / "_crossPromo_up");
        // The folder _crossPromo_up has to exist for the key "up/../../outside.mp4" to lead
        // anywhere: from there the first ".." is the data folder and the second is the folder
        // above it.
        ASSERT_TRUE(Files::Replace(outside, "x") && Files::Replace(Paths::Data() / "_crossPromo_a.json", "x"));
        // These keys are in the local manifest but not in the host's, so the next check comes upon
        // them as files to remove. It must leave alone the file outside, the one that is no
        // trailer and the local manifest itself.
        for (const std::string key : {"up/../../outside.mp4", "a.json", "CrossPromo001.dat"})
            m_Data->SetAsset(key, key, "1", true);

        m_Host.Put(Manifest, manifest);
        Check();
        EXPECT_FALSE(isStored("v.mp4"));
        EXPECT_FALSE(isStored("old.mp4"));
        // The first manifest still lists the catalogue, so it stays and brings renamed.mp4 with
        // it. The empty one takes the catalogue away too.
        EXPECT_EQ(isStored("Catalog.json.dat"), listsOthers);
        EXPECT_EQ(isStored("renamed.mp4"), listsOthers);
        EXPECT_TRUE(Files::Exists(outside));
        EXPECT_TRUE(isStored("a.json"));
        EXPECT_TRUE(Files::Exists(m_Data->GetDLFileName()));
        EXPECT_TRUE(Files::Exists(Paths::Resource("EmbeddedRemoteData_comet_hopper.mp4")));
    }
}

TEST_F(CrossPromoFiles, AFileThatFailsIsReportedAndTriedAgainWhileTheRestGoOnUnlessItsBytesWereRefused)
{
    const std::vector<std::string> names = {"missing.mp4", "changed.mp4", "unsaved.mp4", "good.mp4"};
    m_Host.PublishCrossPromo({{"Catalog.json", CatalogOf(names)},
                              {"missing.mp4", "1"},
                              {"changed.mp4", "2"},
                              {"unsaved.mp4", "3"},
                              {"good.mp4", "4"}});
    m_Host.Remove(TestHost::CrossPromo + "missing.mp4");
    // The listing keeps the CRC of "2", so the bytes "5" are refused.
    m_Host.Put(TestHost::CrossPromo + "changed.mp4", "5");
    // A folder that is not empty stands where the trailer should go, so the download arrives but
    // cannot be saved.
    std::filesystem::create_directories(Paths::Data() / "_crossPromo_unsaved.mp4" / "in the way");
    Launch();
    // Each of the three raises its own failure, and success still ends the run.
    EXPECT_THAT(TakeEvents(), ElementsAre("start", "failure", "failure", "failure", "success"));
    TakeRequests();
    Check();
    // changed.mp4 is left out because the same listing would bring the same refused bytes. The
    // other two failed for reasons that may pass, so they are tried again.
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "missing.mp4", "unsaved.mp4"));
}

TEST_F(CrossPromoFiles, TheManifestIsAskedForOnceACheckHoweverOftenTheCheckRetriesOnOtherRoots)
{
    m_Host.PublishCrossPromo({{"Catalog.json", OneGame}});
    // The manifest of the sets breaks off while it is served, which makes the check repeat itself
    // on other roots. It is requested three times in all, while the cross-promotion files must be
    // requested only once.
    m_Host.Put(TestHost::Sets + "crc.json", "{}", TestHost::Fault::Cut);
    Launch();
    const std::vector<std::string> requests = m_Host.TakeRequests("/TQ/");
    EXPECT_EQ(std::ranges::count(requests, "zarvybasketball/google/crc.json"), 3);
    EXPECT_EQ(std::ranges::count(requests, "res/CrossPromo/live/crc.json"), 1);
    EXPECT_EQ(std::ranges::count(requests, "res/CrossPromo/live/Catalog.json"), 1);
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json")) << "a new check asks again";
}

// A page that a hotel's network serves in place of every answer is refused now and then, months apart.
TEST_F(CrossPromoFiles, ARefusedManifestWaitsAnHourAgainOnceAGoodOneHasCome)
{
    const std::string portal = "<html>Sign in to our Wi-Fi</html>";
    m_Host.Put(Manifest, portal);
    Launch();
    // 3,660 seconds are just past the hour for which a refused manifest is left alone.
    Clock::Skip(61 * 60);
    m_Host.PublishCrossPromo({{"Catalog.json", OneGame}});
    TakeRequests();
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "Catalog.json"));

    // The first of these two checks asks and is refused, and the second one keeps quiet. Another
    // 3,660 seconds are then enough, so the refusal from before the good manifest does not
    // lengthen the wait.
    m_Host.Put(Manifest, portal);
    Check();
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json")) << "and not again within the hour";
    Clock::Skip(61 * 60);
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json"));
}

TEST_F(CrossPromoFiles, TheCatalogueFillsInDefaultsAndSkipsMalformedGames)
{
    // Only the first and the last entry survive: the others lack a video, give their tags as a
    // text or are no object. The first shows the defaults: its Android ID is its iOS ID, its
    // priority is 9999 and its scheme "varnowone" comes from "com.varnow.one". The last shows that
    // a priority written as the text "3" is read as a number.
    m_Host.PublishCrossPromo({{"Catalog.json", R"({"catalog": [
        {"iosBundleID": "com.varnow.one", "video": "1.mp4", "iosID": "1"},
        {"iosBundleID": "no.video", "iosID": "1"},
        {"iosBundleID": "wrong.type", "video": "1.mp4", "iosID": "1", "tags": "arcade"},
        7,
        {"iosBundleID": "two", "androidBundleID": "droid", "video": "2.mp4", "iosID": "2", "priority": "3",
         "urlSchemes": ["varnowtwo", "other"]}]})"}});
    Launch();
    const std::vector<sCatalogItem> games = Catalog();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].m_AndroidBundleID, "com.varnow.one");
    EXPECT_EQ(games[0].m_iPriority, 9999);
    EXPECT_THAT(games[0].m_URLSchemes, ElementsAre("varnowone"));
    EXPECT_EQ(games[1].m_AndroidBundleID, "droid");
    EXPECT_EQ(games[1].m_iPriority, 3);
    EXPECT_THAT(games[1].m_URLSchemes, ElementsAre("varnowtwo", "other"));

    m_Host.PublishCrossPromo({{"Catalog.json", R"({"catalog": {}})"}});
    Check();
    // The vector already holds two games when it is passed in. It must still hold two afterwards
    // and not four, so the call does not append to what it finds.
    std::vector<sCatalogItem> kept = games;
    m_Data->GetCatalogItems(kept);
    EXPECT_EQ(kept.size(), 2u);
}

// It would leave the panel empty from the next launch on, and not be asked for again until its listing changed.
TEST_F(CrossPromoFiles, ACatalogueThatDoesNotParseIsNeverKeptAndIsAskedForOnceALaunch)
{
    const Path held = Paths::Data() / "_crossPromo_Catalog.json.dat";
    for (const auto& [kind, served] : UnparsableCatalogs)
    {
        SCOPED_TRACE(kind);
        // The log runs on through all the cases, so only the difference from this count belongs to
        // the current one.
        const int refusals = m_Log.Count("Catalog.json does not parse");
        std::filesystem::remove_all(Paths::Data());
        m_Host.PublishCrossPromo({{"Catalog.json", OneGame}, {"v.mp4", "bytes"}});
        Launch();
        m_Host.PublishCrossPromo({{"Catalog.json", served}, {"v.mp4", "bytes"}});
        TakeEvents();
        TakeRequests();
        Check();
        // The second check asks for the manifest alone, because the catalogue was refused under
        // the CRC that is still listed.
        Check();
        EXPECT_THAT(TakeEvents(), ElementsAre("start", "failure"));
        EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "Catalog.json", "crc.json"));
        EXPECT_EQ(ReadPrefixed(held, cRemoteCrossPromoData::LargestCatalog), OneGame);
        EXPECT_THAT(StoredTrailers(), ElementsAre("v.mp4"));

        // Before any frame has run, the older catalogue is served from the disk, so the refused
        // one did not replace it.
        Launch(0);
        ASSERT_EQ(Catalog().size(), 1u);
        EXPECT_EQ(Catalog()[0].m_GameName, "One");
        Step(CheckFrames);
        EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "Catalog.json"));
        EXPECT_EQ(Catalog().size(), 1u);
        // One refusal is from the check and one from the new launch, which does not remember the
        // first and asks once more.
        EXPECT_EQ(m_Log.Count("Catalog.json does not parse") - refusals, 2);
    }
}

// As an older build kept whatever came with its listed CRC.
TEST_F(CrossPromoFiles, AHeldCatalogueThatDoesNotParseIsFetchedAgain)
{
    m_Host.PublishCrossPromo({{"Catalog.json", OneGame}, {"v.mp4", "bytes"}});
    Launch();
    for (const auto& [kind, served] : UnparsableCatalogs)
    {
        // The local manifest still has the CRC that the host lists, so the listing alone gives no
        // reason to fetch. Only the attempt to read the held text shows that it is of no use.
        ASSERT_TRUE(WritePrefixed(Paths::Data() / "_crossPromo_Catalog.json.dat", served));
        Launch(0);
        EXPECT_THAT(Catalog(), IsEmpty()) << kind;
        Step(CheckFrames);
        EXPECT_EQ(Catalog().size(), 1u) << kind;
    }
}

// Each host is asked at one launch and two checks. What it serves beyond its limits is refused once, costs no more than
// those limits, and hides nothing: the checks after the launch start no downloads, so no panel is taken down.
TEST_F(CrossPromoFiles, AHostileHostIsRefusedOnceWithinItsLimitsBesideAnOrdinaryOne)
{
    const auto numbered = [](std::string_view stem, int count) {
        std::vector<std::string> names;
        for (int n = 0; n < count; ++n)
            names.push_back(fmt::format("{}{:02}.mp4", stem, n));
        return names;
    };
    // Each of the forty trailers takes 100,000 bytes in the case below, where the cap is
    // 1,048,576. Ten of them fit with 1,000,000, and an eleventh would need 1,100,000. Twenty are
    // requested before the downloads stop, so the lists of requested and of stored names differ.
    const std::vector<std::string> many = numbered("t", 40);
    const std::vector<std::string> firstTwenty(many.begin(), many.begin() + 20);
    const std::vector<std::string> firstTen(many.begin(), many.begin() + 10);
    const auto withTrailers = [](std::string catalog, const std::vector<std::string>& names, std::size_t bytes) {
        TestHost::FileList files = {{"Catalog.json", std::move(catalog)}};
        for (const std::string& name : names)
            files.emplace_back(name, std::string(bytes, 'v'));
        return files;
    };
    const auto requested = [](std::vector<std::string> files) {
        // The launch asks for the manifest, the catalogue and the trailers, and each of the two
        // checks adds one request for the manifest.
        files.insert(files.begin(), {"crc.json", "Catalog.json"});
        files.insert(files.end(), {"crc.json", "crc.json"});
        return files;
    };
    const std::string builtIn = "Comet Hopper";

    const struct
    {
        std::string kind;
        std::function<void(TestHost&)> serve;
        std::vector<std::string> requests, stored;
        std::size_t games;
        std::string firstName;
        // Cases that name no cap of their own run with the usual one.
        std::uintmax_t trailerBytes = cRemoteCrossPromoData::MostTrailerBytes;
    } cases[] = {
        {"ordinary",
         [&](TestHost& host) {
             host.PublishCrossPromo(withTrailers(CatalogOf({"a.mp4", "b.mp4"}, "A"), {"a.mp4", "b.mp4"}, 9));
         },
         requested({"a.mp4", "b.mp4"}),
         {"a.mp4", "b.mp4"},
         2,
         "A"},
        {"a 33 MB manifest",
         [](TestHost& host) { host.Put(Manifest, "{" + std::string(33 << 20, ' ') + "}"); },
         {"crc.json"},
         {},
         2,
         builtIn},
        {"files that the catalogue does not list, or that cannot play",
         [&](TestHost& host) {
             TestHost::FileList files = withTrailers(CatalogOf({"a.mp4", "clip.avi"}, "A"), {"a.mp4", "extra.mp4"}, 9);
             files.insert(files.end(), {{"clip.avi", "v"}, {"notes.json", "{}"}});
             host.PublishCrossPromo(files);
         },
         requested({"a.mp4"}),
         {"a.mp4"},
         2,
         "A"},
        {"1.25 GB of trailers, as forty of them over a cap of 1 MiB",
         [&](TestHost& host) { host.PublishCrossPromo(withTrailers(CatalogOf(many, "T"), many, 100'000)); },
         requested(firstTwenty), firstTen, many.size(), "T", 1 << 20},
        {"a trailer whose listed CRC is stale",
         [&](TestHost& host) {
             host.PublishCrossPromo(
                 withTrailers(CatalogOf({"stale.mp4", "fine.mp4"}, "S"), {"stale.mp4", "fine.mp4"}, 9));
             // Only the bytes are replaced and the listing stays, so the trailer is fetched once,
             // refused, and not fetched by the two checks. The other one is stored all the same.
             host.Put(TestHost::CrossPromo + "stale.mp4", "other bytes");
         },
         requested({"stale.mp4", "fine.mp4"}),
         {"fine.mp4"},
         2,
         "S"},
        {"a catalogue of 10,000 games",
         [&](TestHost& host) {
             // All the games share one video, so there is a single trailer to fetch, and the games
             // beyond MostGames are dropped.
             host.PublishCrossPromo(withTrailers(CatalogOf(std::vector<std::string>(10'000, "a.mp4")), {"a.mp4"}, 9));
         },
         requested({"a.mp4"}),
         {"a.mp4"},
         cRemoteCrossPromoData::MostGames,
         ""},
        {"a game name of 1 MB",
         [&](TestHost& host) {
             // Here the whole catalogue is refused and the built-in games stay, while the shorter
             // name of 100,000 characters in a later test is only cut.
             host.PublishCrossPromo(withTrailers(CatalogOf({"a.mp4"}, std::string(1 << 20, 'N')), {"a.mp4"}, 9));
         },
         requested({}),
         {},
         2,
         builtIn},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        std::filesystem::remove_all(Paths::Data());
        // The cap is set before the launch because the component copies it when it is placed.
        m_MostTrailerBytes = c.trailerBytes;
        c.serve(m_Host);
        Launch(200);
        // The launch's own events are dropped, so the next expectation speaks of the two checks
        // alone.
        TakeEvents();
        Check();
        Check();
        EXPECT_THAT(TakeEvents(), IsEmpty());
        EXPECT_EQ(TakeRequests(), c.requests);
        EXPECT_EQ(StoredTrailers(), c.stored);
        const std::vector<sCatalogItem> games = Catalog();
        EXPECT_EQ(games.size(), c.games);
        EXPECT_EQ(games.empty() ? "" : games[0].m_GameName, c.firstName);
    }
}

// Both begin with the whole room free, as they come side by side; the one that lands second finds it taken. Its bytes
// are not at fault: it waits, unfetched, until the room is there.
TEST_F(CrossPromoFiles, TrailersThatComeSideBySideKeepWithinTheirRoomTogether)
{
    // One trailer of 600,000 bytes fits in 1,048,576, but two would need 1,200,000.
    m_MostTrailerBytes = 1 << 20;
    TestHost::FileList files = {{"Catalog.json", CatalogOf({"t0.mp4", "t1.mp4"})},
                                {"t0.mp4", std::string(600'000, '0')},
                                {"t1.mp4", std::string(600'000, '1')}};
    m_Host.PublishCrossPromo(files);
    Launch();
    EXPECT_THAT(TakeRequests(), testing::IsSupersetOf({"t0.mp4", "t1.mp4"})) << "both were fetched";
    EXPECT_THAT(StoredTrailers(), ElementsAre("t0.mp4"));
    EXPECT_EQ(m_Log.Count("No room for t1.mp4"), 1);
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json")) << "not while t0.mp4 holds the room";

    // With t0.mp4 out of the catalogue its room is free again, and t1.mp4 is fetched although it
    // was turned away before.
    files[0].second = CatalogOf({"t1.mp4"});
    m_Host.PublishCrossPromo(files);
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "Catalog.json", "t1.mp4"));
    EXPECT_THAT(StoredTrailers(), ElementsAre("t1.mp4"));
}

// A maker who moves a game out of the catalogue leaves its trailer in the folder, which the listing still names.
TEST_F(CrossPromoFiles, ATrailerThatTheCatalogueNoLongerPlaysGivesUpItsRoom)
{
    m_MostTrailerBytes = 1 << 20;
    const std::vector<std::string> names = {"t0.mp4", "t1.mp4", "t2.mp4"};
    // The catalogue's text is filled in by the loop, so it has to stay the first entry.
    TestHost::FileList files = {{"Catalog.json", ""}};
    // The character name[1] is the digit, so the three trailers differ in their bytes as well as
    // in their names.
    for (const std::string& name : names)
        files.emplace_back(name, std::string(600'000, name[1]));
    for (const std::string& played : names)
    {
        files[0].second = CatalogOf({played});
        m_Host.PublishCrossPromo(files);
        // The first round launches and the later ones only check. In those the old trailer must go
        // before the new one can stay, since two of 600,000 bytes exceed the cap. The host lists
        // all three throughout, so only the catalogue can decide which one that is.
        played == names[0] ? Launch() : Check();
        EXPECT_THAT(StoredTrailers(), ElementsAre(played));
    }
    Launch();
    EXPECT_THAT(StoredTrailers(), ElementsAre(names[2])) << "and the next launch plays it";
    EXPECT_TRUE(m_Data->FindAssetPath(names[2]));
    EXPECT_FALSE(m_Data->FindAssetPath(names[1]));
}

TEST_F(CrossPromoFiles, AGameNameIsCutToWhatThePanelShowsWithoutSplittingACharacter)
{
    m_Host.PublishCrossPromo({{"Catalog.json", CatalogOf({"a.mp4"}, std::string(100'000, 'x'))}});
    Launch();
    EXPECT_EQ(Catalog().at(0).m_GameName, std::string(sCatalogItem::LongestGameName, 'x'));

    // This character takes two bytes in UTF-8. The limit counts characters, so the name that
    // remains is twice as many bytes long, and a cut after LongestGameName bytes would fail here.
    std::string accented;
    for (int character = 0; character < 50'000; ++character)
        accented += "\xC3\xA9";
    m_Host.PublishCrossPromo({{"Catalog.json", CatalogOf({"a.mp4"}, accented)}});
    Check();
    EXPECT_EQ(Catalog().at(0).m_GameName, accented.substr(0, 2 * sCatalogItem::LongestGameName));
}

TEST_F(CrossPromoFiles, ARefusedTrailerIsFetchedAgainOnceItsListingChanges)
{
    m_Host.PublishCrossPromo({{"Catalog.json", CatalogOf({"a.mp4"})}, {"a.mp4", "listed"}});
    // The host now serves bytes that do not match the CRC it lists. The launch fetches and refuses
    // them, and the check after it asks for the manifest only.
    m_Host.Put(TestHost::CrossPromo + "a.mp4", "served");
    Launch();
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "Catalog.json", "a.mp4", "crc.json"));

    // The new bytes come with a new CRC, which lifts the refusal. The catalogue is unchanged, so
    // it is not requested again.
    m_Host.PublishCrossPromo({{"Catalog.json", CatalogOf({"a.mp4"})}, {"a.mp4", "mended"}});
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "a.mp4"));
    EXPECT_THAT(StoredTrailers(), ElementsAre("a.mp4"));
}

// A kill while a file of a download is written leaves its new bytes beside it, outside the limits of what is held: a
// trailer's may be 32 MiB, and the catalogue may drop the trailer before it is written again.
TEST_F(CrossPromoFiles, WhatAKillLeftOfADownloadsWriteIsRemovedAtTheNextLaunchAndNothingOfThePlayers)
{
    // The other two components are placed as well, because the leftovers of their downloads have
    // to go too.
    m_Place = [this](GameObject& object) {
        object.AddComponent<cRemoteData>("tweakables", XML, "tweakables01.dat");
        object.AddComponent<cRemoteAssetData>("remote_data", "remotedata01.dat");
        m_Data = object.AddComponent<cRemoteCrossPromoData>();
    };
    const Path trailer = Paths::Data() / "_crossPromo_t.mp4";
    m_Host.PublishCrossPromo({{"Catalog.json", CatalogOf({"t.mp4"})}, {"t.mp4", "bytes"}});
    {
        // Refusing both the rename to the trailer's name and the removal of its temporary file
        // leaves the new bytes beside it, as a kill between the two would. The fault ends with
        // this block, so the next launch can remove files again.
        const DiskFault killed([&](Files::Step step, const Path& file) {
            return file == trailer ? step == Files::Step::Rename
                                   : file == Files::TemporaryFor(trailer) && step == Files::Step::Remove;
        });
        Launch();
    }
    ASSERT_TRUE(Files::Exists(Files::TemporaryFor(trailer)));
    ASSERT_THAT(StoredTrailers(), IsEmpty());

    // The leftovers of the first four belong to downloads, which can be fetched again. The last
    // three belong to files that no download writes, and theirs must stay.
    const struct
    {
        std::string file;
        bool isDownload;
    } others[] = {{"tweakables01.dat", true},
                  {"remote_data_manifest .dat", true},
                  {"CrossPromoData_manifest.dat", true},
                  {"_crossPromo_CrossPromo001.dat", true},
                  {"vnsvg01_player.vng", false},
                  {"inventory.json", false},
                  {"stored_settings.json", false}};
    for (const auto& [file, isDownload] : others)
        ASSERT_TRUE(Files::Replace(Files::TemporaryFor(Paths::Data() / file), "cut short"));
    // A folder may carry the name of such a leftover, and it must not be removed.
    std::filesystem::create_directories(Files::TemporaryFor(Paths::Data() / "_crossPromo_folder"));

    // The catalogue no longer names t.mp4, so no new write of that trailer can clear its leftover
    // away. The launch has to find it by itself.
    m_Host.PublishCrossPromo({{"Catalog.json", CatalogOf({"u.mp4"})}, {"u.mp4", "bytes"}});
    Launch();
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(trailer)));
    for (const auto& [file, isDownload] : others)
        EXPECT_EQ(Files::Exists(Files::TemporaryFor(Paths::Data() / file)), !isDownload) << file;
    EXPECT_TRUE(Files::Exists(Files::TemporaryFor(Paths::Data() / "_crossPromo_folder")));
    EXPECT_THAT(StoredTrailers(), ElementsAre("u.mp4"));
}
} // namespace
