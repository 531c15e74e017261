#pragma once

#include <map>
#include <string>
#include <string_view>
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

// Files turned down for their bytes (too large, a CRC that does not match, or not parsing), each with the CRC that
// its listing gave: the same listing would bring the same bytes, so a file is not fetched again in this run until its
// CRC changes. A new launch asks once more.
class RefusedFiles
{
public:
    void Refuse(const sRemoteAsset& file) { m_CRCs[file.assetName] = file.crc; }
    bool IsRefused(const sRemoteAsset& file) const
    {
        const auto refused = m_CRCs.find(file.assetName);
        return refused != m_CRCs.end() && refused->second == file.crc;
    }

private:
    std::map<std::string, std::string, std::less<>> m_CRCs; // by name
};
} // namespace Varnow::RemoteData
