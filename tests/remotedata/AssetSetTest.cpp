/*
 * Publishes numbered or hand-written assets on a test host, launches the engine against it, and
 * compares what was requested, what is held in memory and what the manifest on the disk lists. The
 * disk state carries over from one launch to the next, so a second launch shows what the first one
 * saved. Taking the requests also clears them, which lets each expectation cover only what came
 * since the last one. The final test drives the download queue alone, without host or engine.
 */
#include "RemoteFixture.h"
#include "engine/core/MainThread.h"
#include "remotedata/cRemoteAssetData.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace
{
using testing::UnorderedElementsAreArray;

const std::string Folder = TestHost::Sets + "remote_data/files/";

TestHost::FileList Numbered(int count)
{
    TestHost::FileList assets;
    for (int asset = 0; asset < count; ++asset)
        assets.emplace_back(fmt::format("A{:02}.json", asset), fmt::format(R"({{"speed": {}}})", asset));
    return assets;
}

std::vector<std::string> NamesBut(const TestHost::FileList& files, const std::vector<std::string>& left)
{
    std::vector<std::string> names;
    for (const auto& [name, contents] : files)
        if (std::ranges::count(left, name) == 0)
            names.push_back(name);
    return names;
}

// Its name "Foo(Clone)" is matched with the asset Foo.json. The speed starts at 1, which no test
// publishes for it, so any other value proves that an asset was applied; fields without a speed
// leave it as it is.
struct Tuning : Trackable, IRemoteAssetTarget
{
    std::string ObjectName() const override { return "Foo(Clone)"; }
    void OverwriteFields(const Json& fields) override { speed = fields.value("speed", speed); }

    int speed = 1;
};

class AssetSet : public RemoteFixture
{
protected:
    AssetSet()
    {
        m_Place = [this](GameObject& object) {
            m_Assets = object.AddComponent<cRemoteAssetData>("remote_data", "assets.dat");
        };
    }

    void Publish(const TestHost::FileList& assets)
    {
        m_Host.PublishSets({{"remote_data.json", m_Host.PutListed(Folder, assets)}});
        m_Published = assets;
    }

    std::vector<std::string> Held() const // of the published assets, in memory
    {
        std::vector<std::string> held;
        // An empty CRC stands for an asset that is not held.
        for (const auto& [name, contents] : m_Published)
            if (!m_Assets->GetAssetCRCValue(name).empty())
                held.push_back(name);
        return held;
    }

    std::vector<std::string> Kept() const // on the disk
    {
        std::vector<std::string> kept;
        for (const auto& [name, entry] : Varnow::RemoteData::AssetManifest::Read(ManifestFile()))
            kept.push_back(name);
        return kept;
    }

    // The space before ".dat" belongs to the name.
    static Path ManifestFile() { return Paths::Data() / "remote_data_manifest .dat"; }

    TestHost::FileList m_Published;
    Ref<cRemoteAssetData> m_Assets;
    Tuning m_Foo;
};

TEST_F(AssetSet, DownloadsOnlyWhatChangedAndForgetsWhatIsNoLongerListed)
{
    Publish({{"Foo.json", R"({"speed": 2})"}, {".hidden", "{}"}, {"odd name?#.json", "{}"}, {"Old.json", "{}"}});
    Launch();
    EXPECT_THAT(m_Host.TakeRequests(Folder), ElementsAre("Foo.json", "odd name?#.json", "Old.json"));
    EXPECT_TRUE(Files::Exists(Paths::Data() / "remote_data_manifest .dat"));

    // Foo.json keeps its bytes and so its CRC, while one added space changes that of the odd name.
    // Only the latter is fetched.
    Publish({{"Foo.json", R"({"speed": 2})"}, {"odd name?#.json", "{ }"}});
    Launch();
    EXPECT_THAT(m_Host.TakeRequests(Folder), ElementsAre("odd name?#.json"));
    EXPECT_EQ(m_Assets->GetAssetCRCValue("Old.json"), "");
    EXPECT_TRUE(m_Assets->RegisterAsset(&m_Foo));
    EXPECT_EQ(m_Foo.speed, 2);
}

TEST_F(AssetSet, NewAssetsAreAppliedEvenWhenTheLastDownloadFails)
{
    Publish({{"Foo.json", R"({"speed": 2})"}, {"Bar.json", "{}"}});
    // The listing still has the CRC of "{}", so these bytes do not match it and the download
    // fails.
    m_Host.Put(Folder + "Bar.json", "[]");
    Launch(0);
    // No frame has run yet, so there is nothing to apply. The target stays registered all the same
    // and gets its speed once Foo.json has come.
    EXPECT_FALSE(m_Assets->RegisterAsset(&m_Foo));
    Step(CheckFrames);
    EXPECT_EQ(m_Foo.speed, 2);
    EXPECT_EQ(m_Assets->GetAssetCRCValue("Bar.json"), "");
}

TEST_F(AssetSet, AVariantIsPreferredWhereThereIsOneAndOutlivesTheProcess)
{
    Publish({{"Foo.json", R"({"speed": 2})"}, {"Foo.json_b", R"({"speed": 3})"}});
    Launch();
    m_Assets->RegisterAsset(&m_Foo);
    // There is no variant c, so that suffix falls back to the plain Foo.json, as the empty one
    // does. The exchange sets the speed back to 1 each time, so every change of suffix has to
    // apply the asset again. The last suffix, b, is the one that the next launch must remember.
    for (const auto& [variant, speed] : {std::pair("b", 3), {"c", 2}, {"", 2}, {"b", 3}})
    {
        m_Assets->SetVariantSuffix(variant);
        EXPECT_EQ(std::exchange(m_Foo.speed, 1), speed) << variant;
    }
    Launch(0);
    m_Assets->RegisterAsset(&m_Foo);
    EXPECT_EQ(m_Foo.speed, 3);
}

TEST_F(AssetSet, ADamagedLocalManifestCountsAsAbsent)
{
    Publish({{"Foo.json", R"({"speed": 2})"}});
    Launch();
    ASSERT_TRUE(Files::Replace(Paths::Data() / "remote_data_manifest .dat", "short"));
    Launch();
    // One request is from each launch: without a readable manifest the asset is fetched again, and
    // no error is logged.
    EXPECT_THAT(m_Host.TakeRequests(Folder), ElementsAre("Foo.json", "Foo.json"));
    EXPECT_THAT(m_Log.Errors(), IsEmpty());
}
// A launch ends part of the way through the queue: by a quit, or by a kill, which leaves the disk as the last write
// did.
TEST_F(AssetSet, WhatHasComeIsKeptAsItComesSoThatTheNextLaunchFetchesOnlyTheRest)
{
    Publish(Numbered(40));
    for (const bool quits : {true, false})
    {
        SCOPED_TRACE(quits ? "a quit" : "a kill");
        std::filesystem::remove_all(Paths::Data());
        Launch(0);
        while (Held().size() < 12)
            Step();
        MainThread::WaitForPendingWork(); // for the writes that the worker has been given
        const std::vector<std::string> held = Held(), kept = Kept();
        ASSERT_LT(held.size(), m_Published.size());
        // With 12 assets held, at least 9 must be on the disk.
        EXPECT_GE(kept.size() * 4, held.size() * 3) << "a kill loses at most a quarter";

        // The copy is taken before the engine shuts down, because a quit still writes what is
        // held. Putting the copy back afterwards undoes those writes, which leaves the disk as a
        // kill would. So the next launch lacks what was not held after a quit, but what was not
        // kept after a kill.
        const TemporaryFolder killed;
        std::filesystem::copy(Paths::Data(), killed.Get(), std::filesystem::copy_options::recursive);
        m_Engine.reset();
        if (!quits)
        {
            std::filesystem::remove_all(Paths::Data());
            std::filesystem::copy(killed.Get(), Paths::Data(), std::filesystem::copy_options::recursive);
        }
        m_Host.TakeRequests(Folder);
        Launch(CheckFrames + 40);
        EXPECT_THAT(m_Host.TakeRequests(Folder), UnorderedElementsAreArray(NamesBut(m_Published, quits ? held : kept)));
        EXPECT_EQ(Held().size(), m_Published.size());
    }
}

// Its writes wait for no frame; one that the disk refused is made again at the next pause, which may be the last.
TEST_F(AssetSet, TheManifestIsWrittenOnTheWorkerAndWhatTheDiskRefusedIsWrittenAtAPause)
{
    Publish(Numbered(40));
    std::atomic<bool> refuses = true;
    std::vector<bool> onMainThread; // of each write begun
    // A write is counted when it opens the file and refused when it syncs, so refused writes are
    // counted too.
    const DiskFault full([&, main = std::this_thread::get_id()](Files::Step step, const Path& file) {
        if (file == ManifestFile() && step == Files::Step::Open)
            onMainThread.push_back(std::this_thread::get_id() == main);
        return file == ManifestFile() && step == Files::Step::Sync && refuses;
    });
    Launch(CheckFrames + 40);
    EXPECT_EQ(m_Host.TakeRequests(Folder).size(), m_Published.size());
    EXPECT_FALSE(Files::Exists(ManifestFile()));
    EXPECT_THAT(onMainThread, testing::AllOf(testing::SizeIs(testing::Gt(1u)), testing::Each(false)));

    refuses = false;
    m_Engine->SetPaused(true);
    // The write at a pause runs on the main thread, so it is done when SetPaused returns.
    EXPECT_TRUE(onMainThread.back());
    EXPECT_EQ(Kept().size(), m_Published.size());
    Launch();
    EXPECT_THAT(m_Host.TakeRequests(Folder), IsEmpty());
}

TEST(AssetQueue, RunsAFewSideBySideButNeverTwoOfOneName)
{
    // Three may run at once. The second a is passed over while the first runs, so c takes the
    // third place and d has to wait.
    Varnow::RemoteData::AssetQueue queue(3);
    for (const char* name : {"a", "b", "a", "c", "d"})
        queue.Add({name, "1"});
    const auto next = [&] {
        const std::optional<Varnow::RemoteData::sRemoteAsset> asset = queue.BeginNext();
        return asset ? asset->assetName : "none";
    };
    EXPECT_EQ(next(), "a");
    EXPECT_EQ(next(), "b");
    EXPECT_EQ(next(), "c") << "the second a waits for the first";
    EXPECT_EQ(next(), "none") << "three run";

    queue.Allow("b", 10);
    // Finishing a removes its waiting entry as well, so the free place goes to d.
    queue.Finish("a");
    EXPECT_EQ(next(), "d") << "both entries of a are gone";
    EXPECT_EQ(queue.AllowedTo("b"), 10u);
    for (const char* name : {"b", "c"})
        queue.Finish(name);
    // What a name was allowed is forgotten when it finishes.
    EXPECT_EQ(queue.AllowedTo("b"), 0u);
    EXPECT_TRUE(queue.IsOnLast());
    queue.Finish("d");
    EXPECT_TRUE(queue.IsEmpty());
}
} // namespace
