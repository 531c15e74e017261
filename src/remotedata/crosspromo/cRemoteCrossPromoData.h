#pragma once

#include "engine/core/Event.h"
#include "remotedata/AssetManifest.h"
#include "remotedata/AssetQueue.h"
#include "remotedata/crosspromo/cCrossPromoCRC.h"
#include "remotedata/crosspromo/sCatalogItem.h"

namespace Varnow::RemoteData
{
// This phone's copy of the cross-promotion folder: the catalogue of the maker's games and their trailers. A file is
// known by its local key, which is its name, with ".dat" added for a JSON file.
class cRemoteCrossPromoData : public cCrossPromoCRC
{
public:
    struct sAssetPath
    {
        Path file;
        bool isEmbedded; // built into the game rather than downloaded
    };

    // The file's name, its text, and whether it was the last in the queue.
    static inline Event<const std::string&, const std::string&, bool> OnAssetDataDownloaded;
    static inline Event<> OnStartDownloadingAssets;
    static inline Event<bool> OnFinishedDownloadingAssets; // false for each failure; true when a success ends the queue

    void GetCatalogItems(std::vector<sCatalogItem>& items) const; // leaves them alone when it cannot be read
    std::optional<sAssetPath> GetAssetPath(std::string_view key) const;
    std::string GetAssetCRCValue(std::string_view key) const;
    std::string GetAssetDownloadPath(std::string_view assetName) const;
    void SetAsset(const std::string& key, std::string assetData, std::string crcValue, bool bSave);
    void AssetDownloadFailed(std::string_view /*assetName*/, std::string_view /*error*/) {}

    // While files of the last listing are still on their way, after a failure too.
    bool IsFetchingAssets() const { return !m_AssetsToProcess.IsEmpty(); }

private:
    void Awake() override;
    void Update() override;
    void DataHasChanged() override;
    void DataHasNotChanged() override { DataHasChanged(); }

    void LoadManifest();
    void SeedManifest();
    void SaveManifest() const;
    void RemoveDownloadedFiles(const std::vector<std::string>& keys) const;
    void ProcessCRCJson();
    Routine DoAssetDownload(sRemoteAsset asset);
    bool TakeAsset(const sRemoteAsset& asset, const std::string& received);
    std::optional<std::string> ReadCatalog() const;

    AssetQueue m_AssetsToProcess;
    AssetManifest m_AssetManifest;
    Path m_AssetManifestFile;
};
} // namespace Varnow::RemoteData

using Varnow::RemoteData::cRemoteCrossPromoData;
