#include "RemoteFixture.h"
#include "remotedata/cRemoteAssetData.h"

#include <nlohmann/json.hpp>

namespace
{
const std::string Folder = TestHost::Sets + "remote_data/files/";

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
    }

    Ref<cRemoteAssetData> m_Assets;
    Tuning m_Foo;
};

TEST_F(AssetSet, DownloadsOnlyWhatChangedAndForgetsWhatIsNoLongerListed)
{
    Publish({{"Foo.json", R"({"speed": 2})"}, {".hidden", "{}"}, {"odd name?#.json", "{}"}, {"Old.json", "{}"}});
    Launch();
    EXPECT_THAT(m_Host.TakeRequests(Folder), ElementsAre("Foo.json", "odd name?#.json", "Old.json"));
    EXPECT_TRUE(Files::Exists(Paths::Data() / "remote_data_manifest .dat"));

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
    m_Host.Put(Folder + "Bar.json", "[]");
    Launch(0);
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
    EXPECT_THAT(m_Host.TakeRequests(Folder), ElementsAre("Foo.json", "Foo.json"));
    EXPECT_THAT(m_Log.Errors(), IsEmpty());
}
} // namespace
