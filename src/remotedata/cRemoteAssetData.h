#pragma once

#include "engine/core/Event.h"
#include "remotedata/AssetManifest.h"
#include "remotedata/AssetQueue.h"
#include "remotedata/cRemoteData.h"

namespace Varnow::RemoteData
{
// A configuration object whose fields a remote asset may overwrite. Whatever implements it is also Trackable.
class IRemoteAssetTarget
{
public:
    virtual ~IRemoteAssetTarget() = default;
    virtual std::string ObjectName() const = 0;
    virtual void OverwriteFields(const Json& fields) = 0; // those that `fields` lacks keep their values
};

// A data set whose text lists further files, each the saved fields of one object. It downloads those that changed and
// applies them to the objects registered under their names. The object Foo reads "Foo.json", or, while the variant is
// "b", "Foo.json_b" if there is one.
class cRemoteAssetData : public cRemoteData
{
public:
    static constexpr std::string_view ASSET_VARIANT_SUFFIX_KEY = "Varnow/RemoteData/VariantSuffix";
    static constexpr std::string_view RefusedAssetUse = "remote asset"; // in the record of opens

    // An asset is the saved fields of one object, and every one is held in memory and in one file: a host that lists
    // more is turned down beyond these.
    static constexpr std::size_t MostAssets = 256;
    static constexpr std::size_t LargestAsset = 64 << 10; // bytes
    static constexpr std::size_t LargestAssets = 4 << 20; // bytes, of all the assets held
    static constexpr std::size_t SideBySide = 4; // downloads at once: a small file's time is mostly its round trip
    // What has come is kept as it comes, in batches that grow with what is held: the manifest is written on the worker
    // once the assets taken since its last write hold this share of all, when the queue empties, and at a pause. So a
    // kill loses about that share at most, and as each write holds at most three quarters of the next, the writes of
    // a queue add up to at most five times the manifest that it ends with: about 20 MiB for the largest.
    static constexpr std::size_t UnwrittenShare = 4; // a quarter

    // The asset's name, its text, and whether it was the last in the queue.
    static inline Event<const std::string&, const std::string&, bool> OnAssetDataDownloaded;

    cRemoteAssetData(std::string name, std::string saveAs);

    bool RegisterAsset(IRemoteAssetTarget* object); // applies its asset at once; false when none is held
    void UnregisterAsset(const IRemoteAssetTarget& object);
    void UnregisterAllAssets() { m_RegisteredObj.clear(); }
    void RefreshAssets(bool force); // without force, only what was downloaded since the last time
    bool RefreshAssetObject(const std::string& assetName, IRemoteAssetTarget& object) const;
    void SetVariantSuffix(const std::string& variant);

    std::string GetAssetCRCValue(const std::string& assetName) const; // "" when it is neither held nor built in
    void SetAsset(const std::string& assetName, std::string text, std::string crc, bool save);
    void DeleteAssetFile(const std::string& assetName); // from memory only
    std::string GetAssetDownloadPath(std::string_view assetName) const;
    Path GetAssetFileName(const std::string& assetName) const;
    void AssetDownloadFailed() {}

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void DataHasChanged() override;
    void DataHasNotChanged() override;

    void LoadManifest();
    void SaveManifest(); // on the worker
    void SaveManifestNow();
    void ProcessAssetsJson();
    Routine DoAssetDownload(sRemoteAsset asset);
    void FinishAsset(std::string_view assetName);
    bool HasRoomFor(const sRemoteAsset& asset, const std::string& text) const;
    void TakeAsset(const sRemoteAsset& asset, const std::string& text);

    AssetQueue m_AssetsToProcess{SideBySide};
    std::vector<std::string> m_NewAssets; // downloaded since the last refresh
    std::map<std::string, Ref<IRemoteAssetTarget>> m_RegisteredObj;
    std::map<std::string, std::string> m_BaseAssetManifest; // the CRCs of the assets as built into the game
    AssetManifest m_AssetManifest;
    Path m_AssetManifestFile;
    RefusedFiles m_RefusedAssets{RefusedAssetUse};
    bool m_bRefreshAssets = false;
    std::string m_AssetVariantSuffix;
};
} // namespace Varnow::RemoteData

using Varnow::RemoteData::cRemoteAssetData;
using Varnow::RemoteData::IRemoteAssetTarget;
