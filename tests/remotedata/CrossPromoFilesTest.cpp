#include "RemoteFixture.h"
#include "remotedata/crosspromo/cRemoteCrossPromoData.h"

namespace
{
const std::string Manifest = TestHost::CrossPromo + "crc.json";
const std::string OneGame =
    R"({"catalog": [{"iosBundleID": "a.b", "video": "v.mp4", "iosID": "1", "gameName": "One"}]})";

class CrossPromoFiles : public RemoteFixture
{
protected:
    CrossPromoFiles()
    {
        m_Host.PublishSets({});
        m_Place = [this](GameObject& object) { m_Data = object.AddComponent<cRemoteCrossPromoData>(); };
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

    Ref<cRemoteCrossPromoData> m_Data;
    std::vector<std::string> m_Events;
};

TEST_F(CrossPromoFiles, BuiltInCopiesServeUntilTheHostHasOthers)
{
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
    Launch();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json"));
    EXPECT_EQ(Catalog().at(0).m_GameName, "One");
    EXPECT_EQ(m_Data->GetAssetPath("v.mp4").value().file, Paths::Data() / "_crossPromo_v.mp4");
    EXPECT_EQ(Files::Read(Paths::Data() / "_crossPromo_v.mp4"), "bytes");
    EXPECT_FALSE(m_Data->GetAssetPath("comet_hopper.mp4"));
}

TEST_F(CrossPromoFiles, AnErrorPageChangesNothingButAnEmptyManifestEmptiesEverything)
{
    std::string tooWide = "{";
    for (int key = 0; key < 11'000; ++key)
        tooWide += fmt::format(R"("{}": 0, )", key);
    tooWide += R"("last": 0})";
    for (const std::string& answer :
         {std::string("<html>Sign in to our Wi-Fi</html>"), std::string("[]"), std::string(100'000, '['), tooWide})
    {
        m_Host.Put(Manifest, answer);
        Launch();
        EXPECT_EQ(Catalog().size(), 2u);
        EXPECT_FALSE(Files::Exists(m_Data->GetDLFileName()));
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());

    m_Host.Put(Manifest, "{}");
    Check();
    EXPECT_THAT(TakeEvents(), ElementsAre("failure"));
    Launch(0);
    EXPECT_THAT(Catalog(), IsEmpty());
}

TEST_F(CrossPromoFiles, NamesThatCouldLeaveTheFolderOrOverwriteTheManifestAreSkippedAndOthersEncoded)
{
    m_Host.PublishCrossPromo({{"", "x"},
                              {"a/b", "x"},
                              {"a\\b", "x"},
                              {"a..b", "x"},
                              {"a\nb", "x"},
                              {".a", "x"},
                              {"CrossPromo001.dat", "x"},
                              {"a?b #c", "x"}});
    Launch();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "a?b #c"));
    EXPECT_THAT(TakeEvents(), ElementsAre("start", "success"));
}

TEST_F(CrossPromoFiles, WhatTheManifestNoLongerListsIsRemovedAndNothingElse)
{
    const auto isStored = [](const std::string& key) { return Files::Exists(Paths::Data() / ("_crossPromo_" + key)); };
    const Path outside = m_Folder / "outside.mp4";
    const struct
    {
        std::string manifest;
        bool listsOthers;
    } cases[] = {{m_Host.PutListed(TestHost::CrossPromo, {{"Catalog.json", OneGame}, {"renamed.mp4", "bytes"}}), true},
                 {"{}", false}};
    for (const auto& [manifest, listsOthers] : cases)
    {
        SCOPED_TRACE(manifest);
        m_Host.PublishCrossPromo({{"Catalog.json", OneGame}, {"v.mp4", "bytes"}, {"Old.json", "{}"}});
        Launch();
        ASSERT_TRUE(isStored("v.mp4") && isStored("Old.json.dat"));
        // Keys that no download is given, as a damaged or older local manifest may hold them.
        std::filesystem::create_directories(Paths::Data() / "_crossPromo_up");
        ASSERT_TRUE(Files::Replace(outside, "x") && Files::Replace(Paths::Data() / "_crossPromo_a.json", "x"));
        for (const std::string key : {"up/../../outside.mp4", "a.json", "CrossPromo001.dat"})
            m_Data->SetAsset(key, key, "1", true);

        m_Host.Put(Manifest, manifest);
        Check();
        EXPECT_FALSE(isStored("v.mp4"));
        EXPECT_FALSE(isStored("Old.json.dat"));
        EXPECT_EQ(isStored("Catalog.json.dat"), listsOthers);
        EXPECT_EQ(isStored("renamed.mp4"), listsOthers);
        EXPECT_TRUE(Files::Exists(outside));
        EXPECT_TRUE(isStored("a.json"));
        EXPECT_TRUE(Files::Exists(m_Data->GetDLFileName()));
        EXPECT_TRUE(Files::Exists(Paths::Resource("EmbeddedRemoteData_comet_hopper.mp4")));
    }
}

TEST_F(CrossPromoFiles, AFileThatFailsIsReportedAndTriedAgainWhileTheRestGoOn)
{
    m_Host.PublishCrossPromo({{"missing", "1"}, {"changed", "2"}, {"unsaved", "3"}, {"good", "4"}});
    m_Host.Remove(TestHost::CrossPromo + "missing");
    m_Host.Put(TestHost::CrossPromo + "changed", "5");
    std::filesystem::create_directories(Paths::Data() / "_crossPromo_unsaved" / "in the way");
    Launch();
    EXPECT_THAT(TakeEvents(), ElementsAre("start", "failure", "failure", "failure", "success"));
    TakeRequests();
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json", "missing", "changed", "unsaved"));
}

TEST_F(CrossPromoFiles, TheCatalogueFillsInDefaultsAndSkipsMalformedGames)
{
    m_Host.PublishCrossPromo({{"Catalog.json", R"({"catalog": [
        {"iosBundleID": "com.varnow.one", "video": "1", "iosID": "1"},
        {"iosBundleID": "no.video", "iosID": "1"},
        {"iosBundleID": "wrong.type", "video": "1", "iosID": "1", "tags": "arcade"},
        7,
        {"iosBundleID": "two", "androidBundleID": "droid", "video": "2", "iosID": "2", "priority": "3",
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
    std::vector<sCatalogItem> kept = games;
    m_Data->GetCatalogItems(kept);
    EXPECT_EQ(kept.size(), 2u);
}
} // namespace
