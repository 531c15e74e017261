#pragma once

#include "remotedata/cRemoteData.h"

#include <map>
#include <vector>

namespace Varnow::RemoteData
{
// A file as a remote manifest lists it.
struct sRemoteAsset
{
    std::string assetName;
    std::string crc;
};

using AssetList = std::vector<sRemoteAsset>;

AssetList ListAssets(const Json& crcs); // in the manifest's order, without hidden files
bool IsListed(const AssetList& assets, std::string_view name);

// Files turned down for their bytes, each with the CRC that its listing gave: the same listing would bring the same
// bytes, so a file is not fetched again until its CRC changes.
class RefusedFiles
{
public:
    void Refuse(const sRemoteAsset& asset) { m_CRCs[asset.assetName] = asset.crc; }
    bool IsRefused(const sRemoteAsset& asset) const;

private:
    std::map<std::string, std::string, std::less<>> m_CRCs; // by name
};

// Files waiting to be downloaded, one at a time. A file stays in the queue while it is being fetched.
class AssetQueue
{
public:
    void Add(const sRemoteAsset& asset) { m_Assets.push_back(asset); }
    std::optional<sRemoteAsset> BeginNext(); // none while it is empty or a download runs
    void Finish(std::string_view name);      // removes every entry of that name

    bool IsEmpty() const { return m_Assets.empty(); }
    bool IsOnLast() const { return m_Assets.size() == 1; }

private:
    using eDownloadStatus = cRemoteData::eDownloadStatus;

    AssetList m_Assets;
    eDownloadStatus m_AssetDownloadStatus = eDownloadStatus::IDLE;
};
} // namespace Varnow::RemoteData
