#pragma once

#include <string>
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
} // namespace Varnow::RemoteData
