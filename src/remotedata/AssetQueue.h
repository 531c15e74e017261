#pragma once

#include "remotedata/ListedFiles.h"
#include "remotedata/cRemoteData.h"

namespace Varnow::RemoteData
{
AssetList ListAssets(const Json& crcs); // in the manifest's order, without hidden files
bool IsListed(const AssetList& assets, std::string_view name);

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
