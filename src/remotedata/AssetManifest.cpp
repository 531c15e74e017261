#include "remotedata/AssetManifest.h"

#include "remotedata/RemoteFiles.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
AssetManifest::Entries AssetManifest::Read(const Path& file)
{
    const Json saved = ParseJsonObject(ReadEnciphered(file)).value_or(Json::object());
    Entries entries;
    for (const auto& [name, entry] : saved.items())
    {
        const Json* assetData = FindMember(entry, "assetData");
        const Json* crc = FindMember(entry, "crc");
        if (assetData && assetData->is_string() && crc && crc->is_string())
            entries[name] = {*assetData, *crc};
    }
    return entries;
}

bool AssetManifest::Write(const Path& file) const
{
    Json saved = Json::object();
    for (const auto& [name, entry] : m_Entries)
        saved[name] = {{"assetData", entry.assetData}, {"crc", entry.crc}};
    const std::string text = WriteJson(saved);
    return Files::HasRoomFor(file.parent_path(), text.size()) && WriteEnciphered(file, text);
}

const AssetManifest::Entry* AssetManifest::Find(std::string_view name) const
{
    const auto entry = m_Entries.find(name);
    return entry == m_Entries.end() ? nullptr : &entry->second;
}

void AssetManifest::Set(const std::string& name, Entry entry)
{
    Entry& held = m_Entries[name];
    m_Bytes = m_Bytes - held.assetData.size() + entry.assetData.size();
    held = std::move(entry);
}

std::vector<std::string> AssetManifest::RemoveIf(const std::function<bool(const std::string&)>& match)
{
    std::vector<std::string> removed;
    std::erase_if(m_Entries, [&](const auto& entry) {
        const bool matches = match(entry.first);
        if (matches)
        {
            removed.push_back(entry.first);
            m_Bytes -= entry.second.assetData.size();
        }
        return matches;
    });
    return removed;
}
} // namespace Varnow::RemoteData
