#include "remotedata/AssetQueue.h"

#include "app/helpers/ExtensionMethods.h"
#include "remotedata/RemoteFiles.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
AssetList ListAssets(const Json& crcs)
{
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
    if (m_AssetDownloadStatus == eDownloadStatus::DOWNLOADING || IsEmpty())
        return std::nullopt;
    m_AssetDownloadStatus = eDownloadStatus::DOWNLOADING;
    return m_Assets.front();
}

void AssetQueue::Finish(std::string_view name)
{
    std::erase_if(m_Assets, [name](const sRemoteAsset& asset) { return asset.assetName == name; });
    m_AssetDownloadStatus = eDownloadStatus::IDLE;
}
} // namespace Varnow::RemoteData
