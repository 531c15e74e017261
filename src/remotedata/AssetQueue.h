#pragma once

#include "engine/core/Json.h"
#include "remotedata/ListedFiles.h"

#include <cstdint>
#include <optional>

namespace Varnow::RemoteData
{
AssetList ListAssets(const Json& crcs); // in the manifest's order, without hidden files
bool IsListed(const AssetList& assets, std::string_view name);

// Files waiting to be downloaded, a few side by side, so that one that comes slowly holds up none of the others. A file
// stays in the queue while it is being fetched. For an owner that bounds its files' bytes together, each running one
// may be allowed a number of bytes until it finishes.
class AssetQueue
{
public:
    explicit AssetQueue(std::size_t sideBySide) : m_SideBySide(sideBySide) {}

    void Add(const sRemoteAsset& asset) { m_Assets.push_back(asset); }
    std::optional<sRemoteAsset> BeginNext(); // none while all wait for a file of their name, or enough run
    void Finish(std::string_view name);      // removes every entry of that name, and its allowance

    bool IsEmpty() const { return m_Assets.empty(); }
    bool IsOnLast() const { return m_Assets.size() == 1; }

    void Allow(std::string_view name, std::uintmax_t bytes); // to a running file
    std::uintmax_t AllowedTo(std::string_view name) const;   // 0 unless it runs

private:
    struct sRunning
    {
        std::string name;
        std::uintmax_t allowed = 0;
    };

    std::size_t m_SideBySide;
    AssetList m_Assets;
    std::vector<sRunning> m_Running;
};
} // namespace Varnow::RemoteData
