#pragma once

#include "engine/core/Event.h"
#include "engine/storage/RefusedFiles.h"
#include "remotedata/AssetManifest.h"
#include "remotedata/AssetQueue.h"
#include "remotedata/crosspromo/cCrossPromoCRC.h"
#include "remotedata/crosspromo/sCatalogItem.h"

namespace Varnow::RemoteData
{
struct sStoredFile;

// This phone's copy of the cross-promotion folder: the catalogue of the maker's games and their trailers. A file is
// known by its local key, which is its name, with ".dat" added for a JSON file. Only the catalogue and the trailers
// that it names are fetched, within the limits below, and a file refused for its bytes is not fetched again while
// the manifest lists it unchanged; one that found no room waits for it.
class cRemoteCrossPromoData : public cCrossPromoCRC
{
public:
    struct sAssetPath
    {
        Path file;
        bool isEmbedded; // built into the game rather than downloaded
    };

    static constexpr std::string_view RefusedUse = "cross-promotion file"; // in the record of opens
    static constexpr std::size_t LargestCatalog = 512 << 10; // bytes; the shipped one has two games in 449
    static constexpr std::size_t MostGames = 50;             // the panel plays them one after another
    static constexpr std::size_t LargestTrailer = 32 << 20;  // bytes: half a minute of 1080 by 1920, with room
    static constexpr std::size_t MostTrailers = 20;
    static constexpr std::uintmax_t MostTrailerBytes = 100 << 20;
    static constexpr std::size_t SideBySide = 2; // downloads at once, each holding up to LargestTrailer while it comes

    std::uintmax_t m_MostTrailerBytes = MostTrailerBytes; // of all the downloaded trailers together

    static inline Event<> OnStartDownloadingAssets;
    static inline Event<bool> OnFinishedDownloadingAssets; // false for each failure; true when a success ends the queue

    void GetCatalogItems(std::vector<sCatalogItem>& items) const; // leaves them alone when it could not be read
    std::optional<sAssetPath> GetAssetPath(std::string_view key) const;
    std::optional<sAssetPath> FindAssetPath(std::string_view key) const; // as GetAssetPath, without a log line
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
    Names UsedNames() const override;

    void LoadManifest();
    void SeedManifest();
    void SaveManifest() const;
    void RemoveDownloadedFiles(const std::vector<std::string>& keys) const;
    void Retire(const std::function<bool(const std::string& key)>& match); // the entries, and their downloaded files
    void ProcessCRCJson();
    void QueueChanged(const sRemoteAsset& file);
    void QueueTrailers();
    AssetList PlayedTrailers() const;
    Routine DoAssetDownload(sRemoteAsset asset);
    void FinishAsset(const sRemoteAsset& asset, bool taken);
    std::size_t RoomFor(std::string_view assetName) const;
    std::size_t LargestBodyFor(std::string_view assetName) const;
    std::size_t LargestFile(std::string_view assetName) const;
    std::uintmax_t RoomNeeded(const sRemoteAsset& file) const;
    void TurnDown(const sRemoteAsset& file, std::uintmax_t needs);
    bool TakeAsset(const sRemoteAsset& asset, sStoredFile stored);
    std::optional<Catalog> ReadCatalog() const;

    AssetQueue m_AssetsToProcess{SideBySide};
    AssetManifest m_AssetManifest;
    Path m_AssetManifestFile;
    std::optional<Catalog> m_Catalog; // as the held catalogue lists it
    RefusedFiles m_RefusedFiles{RefusedUse};
    // Files turned down for want of room, with the CRC that they were listed with and the bytes that each was seen to
    // need: their bytes are not at fault, and they are fetched again once the room is there.
    struct sWaiting
    {
        std::string crc;
        std::uintmax_t bytes = 0;
    };
    std::map<std::string, sWaiting, std::less<>> m_WaitingForRoom; // by name
};
} // namespace Varnow::RemoteData

using Varnow::RemoteData::cRemoteCrossPromoData;
