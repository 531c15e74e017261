/*
 * Turns a manifest into a list of assets and hands them out for download, telling files apart by
 * name alone. BeginNext takes up a place, and Finish must follow for each file begun, also when
 * its download failed, or the place stays taken.
 */
#include "remotedata/AssetQueue.h"

#include "app/helpers/ExtensionMethods.h"
#include "remotedata/RemoteFiles.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
AssetList ListAssets(const Json& crcs)
{
    // A copy, so that removing the hidden names leaves the caller's JSON alone. It throws when
    // crcs is not an object.
    Json::object_t listed = crcs.get_ref<const Json::object_t&>();
    DictionaryExtensionMethods::RemoveAll(listed,
                                          [](const std::string& name, const Json&) { return name.starts_with('.'); });
    AssetList assets;
    for (const auto& [name, crc] : listed)
        assets.push_back({name, TextForm(crc)});
    return assets;
}

bool IsListed(const AssetList& assets, std::string_view name)
{
    return std::ranges::find(assets, name, &sRemoteAsset::assetName) != assets.end();
}

std::optional<sRemoteAsset> AssetQueue::BeginNext()
{
    if (m_Running.size() >= m_SideBySide)
        return std::nullopt;
    const auto isRunning = [this](const sRemoteAsset& asset) {
        return std::ranges::find(m_Running, asset.assetName, &sRunning::name) != m_Running.end();
    };
    // With two places and the queue a, a, b, the first call gives a and the second gives b, since
    // the other a waits for its namesake. Finish("a") then removes both.
    const auto next = std::ranges::find_if_not(m_Assets, isRunning);
    if (next == m_Assets.end())
        return std::nullopt;
    m_Running.push_back({next->assetName});
    return *next;
}

void AssetQueue::Finish(std::string_view name)
{
    std::erase_if(m_Assets, [name](const sRemoteAsset& asset) { return asset.assetName == name; });
    std::erase_if(m_Running, [name](const sRunning& running) { return running.name == name; });
}

void AssetQueue::Allow(std::string_view name, std::uintmax_t bytes)
{
    if (const auto running = std::ranges::find(m_Running, name, &sRunning::name); running != m_Running.end())
        running->allowed = bytes;
}

std::uintmax_t AssetQueue::AllowedTo(std::string_view name) const
{
    const auto running = std::ranges::find(m_Running, name, &sRunning::name);
    return running == m_Running.end() ? 0 : running->allowed;
}
} // namespace Varnow::RemoteData
