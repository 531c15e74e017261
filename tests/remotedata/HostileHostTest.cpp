/*
 * Checks that content which is too large, broken or wrongly listed is refused at a bounded cost,
 * and that the rest of the game's data still arrives. The cases publish such content beside the
 * ordinary set "notes", run several checks, and count requests, announcements, log lines and disk
 * steps. State on disk outlives a launch while the memory of what was refused or failed belongs to
 * one run, so the choice between another Check and another Launch decides what a case proves.
 */
#include "RemoteFixture.h"
#include "remotedata/cRemoteAssetData.h"

namespace
{
// The configuration names only the host and "/mirror"; the rest of this path is added when files
// are requested from that root.
const std::string Mirror = "/mirror/zarvybasketball/google/";

// The padding is blanks in an element of its own, so a padded set still parses and its size is the
// only thing to object to.
std::string Tunables(int points, std::size_t padding = 0)
{
    return fmt::format("<tweakables><pointsPass>{}</pointsPass><pad>{}</pad></tweakables>", points,
                       std::string(padding, ' '));
}

// A host that lies consistently, listing the CRC of whatever it serves however large or broken, and a careless one.
// Beside what they get wrong, the ordinary set "notes" must still apply.
class HostileHost : public RemoteFixture
{
protected:
    int Points() { return Set("tweakables").GetIntFromXml("tweakables/pointsPass", {}, -1); }
    std::string Notes() { return Set("notes").GetJsonString(); }
    // Empties the whole request list, not just the entries for this file, so a second call counts
    // only requests made since the first.
    long Fetched(const std::string& file) { return std::ranges::count(TakeRequests(), file); }
};

TEST_F(HostileHost, ASetRefusedForItsBytesIsNotFetchedAgainUntilItsListingChanges)
{
    const struct
    {
        const char* kind;
        std::string served;
        // When true, the manifest lists the CRC of the served bytes, so the CRC matches and the
        // refusal must have another cause. When false, it lists that of other text.
        bool listsWhatItServes;
    } cases[] = {{"a set of 33 MB", Tunables(70, 33 << 20), true},
                 {"a set of 1 MB", Tunables(70, 1 << 20), true},
                 {"a set that does not parse", "<tweakables><pointsPass>71", true},
                 {"a set in UTF-16", std::string("\xFF\xFE<\0t\0/\0>\0", 10), true},
                 {"a stale CRC", Tunables(72), false}};
    int notes = 0;
    for (const auto& c : cases)
    {
        // New text for notes in each case forces a real download of it beside the refused set, so
        // a copy left from the previous case cannot satisfy the expectation.
        const std::string ordinary = fmt::format("[{}]", ++notes);
        m_Host.PublishSets(
            {{"tweakables.xml", c.listsWhatItServes ? c.served : Tunables(0)}, {"notes.json", ordinary}});
        // Follows PublishSets because it overrides the served bytes without touching the listing.
        // This makes a difference only in the stale case, where the CRC of 0 points is listed and
        // 72 are served.
        m_Host.Put(TestHost::Sets + "tweakables.xml", c.served);
        Launch(1);
        // Read after a single step, before the check can download anything. The value carries
        // over: each case ends by raising it by one.
        const int held = Points();
        const int warnings = m_Log.Count("The new copy of tweakables");
        TakeAnnounced();
        // Three checks in one run: the first fetches and refuses the set, the other two find the
        // same CRC listed and announce the failure without a request.
        Step(CheckFrames);
        Check();
        Check();
        EXPECT_EQ(Fetched("tweakables.xml"), 1) << c.kind;
        EXPECT_EQ(Points(), held) << c.kind;
        EXPECT_EQ(Notes(), ordinary) << c.kind;
        EXPECT_EQ(std::ranges::count(TakeAnnounced(), "tweakables"), 3) << c.kind << ": a failure at each check";
        // The log runs on through the cases, so only the difference counts: one warning for the
        // one refusal, none for the skipped fetches.
        EXPECT_EQ(m_Log.Count("The new copy of tweakables") - warnings, 1) << c.kind;

        // A different CRC in the listing lifts the refusal, and the good text is fetched in the
        // same run.
        m_Host.PublishSets({{"tweakables.xml", Tunables(held + 1)}, {"notes.json", ordinary}});
        Check();
        EXPECT_EQ(Fetched("tweakables.xml"), 1) << c.kind << ", listed again";
        EXPECT_EQ(Points(), held + 1) << c.kind << ", listed again";
    }
}

TEST_F(HostileHost, ACopyThatAnOlderBuildKeptAtAnySizeIsNotReadButFetchedAgain)
{
    m_Host.PublishSets({{"tweakables.xml", Tunables(5)}, {"notes.json", "[1]"}});
    // Written before the first launch, at the path where the set keeps its copy, so the launch
    // finds it as a file from an earlier run.
    ASSERT_TRUE(Varnow::RemoteData::WritePrefixed(Paths::Data() / "tweakables01.dat", Tunables(4, 33 << 20)));
    int reads = 0;
    // The callback sees each disk step with its file. It returns false so that the step goes ahead
    // and is merely counted.
    const DiskFault counting([&](Files::Step step, const Path& file) {
        reads += step == Files::Step::Read && file.filename() == "tweakables01.dat";
        return false;
    });
    Launch();
    // No read at all means that the size is judged before the content is loaded.
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Points(), 5);
}

TEST_F(HostileHost, BadContentRootsGiveWayToTheBuiltInHostsAndAMendedOneIsTakenAtTheNextLaunch)
{
    const std::string builtIn = fmt::format(R"(["{0}/TQ","{0}/TQ"])", m_Host.Host());
    m_Host.PublishSets({{"config.json", R"({"config": {"cdn": ["localhost:1/TQ"]}})"}, {"notes.json", "[1]"}});
    Launch();
    EXPECT_EQ(Notes(), "[1]");
    EXPECT_EQ(m_Manager->GetDownloadRoot(), m_Host.Host() + "/TQ");
    // The roots from the configuration were dropped from the stored settings too, so a restart
    // would not begin with them.
    EXPECT_EQ(StoredSettings::GetString("main_cdns"), builtIn);
    TakeRequests();
    Check();
    EXPECT_THAT(TakeRequests(), ElementsAre("crc.json")) << "roots that failed are not tried again in this run";

    // A mirror that is named before it serves anything, and mended while the game runs.
    const std::string config = fmt::format(R"({{"config": {{"cdn": ["{}/mirror"]}}}})", m_Host.Host());
    // The changed text gives the configuration a new CRC, so this check downloads it and tries the
    // mirror, which has no manifest yet.
    m_Host.PublishSets({{"config.json", config}, {"notes.json", "[1]"}});
    Check();
    EXPECT_EQ(m_Manager->GetDownloadRoot(), m_Host.Host() + "/TQ");
    m_Host.PublishSets({{"config.json", config}, {"notes.json", "[2]"}}, Mirror);
    Check();
    // The mirror now serves [2], but it already failed in this run and is left alone until the
    // next launch.
    EXPECT_EQ(Notes(), "[1]");
    EXPECT_EQ(StoredSettings::GetString("main_cdns"), builtIn);

    // A new run has no memory of failed roots. The unchanged configuration names the mirror once
    // more, and this time it answers and is stored.
    Launch();
    EXPECT_EQ(Notes(), "[2]");
    EXPECT_EQ(StoredSettings::GetString("main_cdns"), fmt::format(R"(["{}/mirror"])", m_Host.Host()));
}

// Each asset is exactly `bytes` long.
TestHost::FileList Assets(int count, std::size_t bytes)
{
    TestHost::FileList assets;
    for (int asset = 0; asset < count; ++asset)
    {
        // The padding fills what the start and the two closing characters leave. For asset 0 the
        // start has 21 characters, so 1000 bytes take 977 blanks. `bytes` must be at least the
        // start plus 2, as the subtraction is unsigned.
        const std::string start = fmt::format(R"({{"speed": {}, "pad": ")", asset);
        assets.emplace_back(fmt::format("A{:04}.json", asset),
                            start + std::string(bytes - start.size() - 2, ' ') + "\"}");
    }
    return assets;
}

TEST_F(HostileHost, RemoteAssetsAreCappedInCountAndSizeAndTheirManifestWritesStayBounded)
{
    constexpr std::size_t Most = cRemoteAssetData::MostAssets, Largest = cRemoteAssetData::LargestAssets;
    const struct
    {
        const char* kind;
        int count;
        // An asset can be fetched and still not be held. In the second case all 100 are
        // downloaded, but only as many as fit whole into the size limit are kept, hence the
        // integer division.
        std::size_t bytes, fetched, held;
    } cases[] = {{"2,000 assets of 1 KB", 2000, 1000, Most, Most},
                 {"100 assets of 60 KB", 100, 60'000, 100, Largest / 60'000},
                 {"an asset of 100 KB", 1, 100'000, 1, 0}};
    int set = 0;
    for (const auto& c : cases)
    {
        const std::string name = fmt::format("assets{}", ++set), folder = TestHost::Sets + name + "/files/";
        // The lambda refers to the name of this pass, so it must be set anew in each pass, before
        // the launch. A new name also means that nothing saved by the previous case is found.
        m_Place = [&](GameObject& object) {
            object.AddComponent<cRemoteData>("notes", JSON, "notes.dat");
            object.AddComponent<cRemoteAssetData>(name, name + ".dat");
        };
        m_Host.PublishSets(
            {{name + ".json", m_Host.PutListed(folder, Assets(c.count, c.bytes))}, {"notes.json", "[1]"}});
        // The blank before ".dat" belongs to the file name; without it the comparison below would
        // match nothing and count no writes.
        const Path manifest = Paths::Data() / (name + "_manifest .dat");
        std::uintmax_t written = 0;
        const DiskFault counting([&](Files::Step step, const Path& file) {
            // The manifest is written to a ".tmp" file and then renamed. At the rename that file
            // is complete, so adding up its sizes gives the bytes of all manifest writes. The path
            // is copied first, as += would change it.
            if (step == Files::Step::Rename && file == manifest)
                written += Varnow::RemoteData::SizeOf(Path(file) += ".tmp");
            return false;
        });
        // Allows four frames for each asset expected to be fetched, on top of those a check needs.
        Launch(CheckFrames + 4 * int(c.fetched));
        Check();

        // The count spans the launch and the further check, so it also shows that assets fetched
        // but not held are not requested again.
        EXPECT_EQ(m_Host.TakeRequests(folder).size(), c.fetched) << c.kind;
        EXPECT_EQ(written > 0, c.held > 0) << c.kind;
        // Rewriting the manifest after each of n assets would add up to about n / 2 times its
        // final size; a factor of 5 rules that out.
        EXPECT_LE(written, 5 * Varnow::RemoteData::SizeOf(manifest))
            << c.kind << ": written in batches that grow with what is held";
        const auto& assets = static_cast<cRemoteAssetData&>(Set(name));
        const auto isHeld = [&](std::size_t asset) {
            return !assets.GetAssetCRCValue(fmt::format("A{:04}.json", asset)).empty();
        };
        // Assets are kept in the order listed, so the last held index is held - 1 and the next
        // must be missing. The test for 0 comes first because 0 - 1 would wrap round.
        EXPECT_TRUE(c.held == 0 || isHeld(c.held - 1)) << c.kind;
        EXPECT_FALSE(isHeld(c.held)) << c.kind;
        EXPECT_EQ(Notes(), "[1]") << c.kind;
    }
}
} // namespace
