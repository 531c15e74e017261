#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Files.h"

#include <functional>
#include <map>
#include <vector>

namespace Varnow::RemoteData
{
// The downloaded assets that this phone holds, by name. It is kept as enciphered JSON.
class AssetManifest
{
public:
    struct Entry
    {
        std::string assetData; // the asset's text, or the name of its file
        std::string crc;
    };

    using Entries = std::map<std::string, Entry, std::less<>>;

    static Entries Read(const Path& file); // empty when it is missing or damaged; malformed entries are left out
    [[nodiscard]] bool Write(const Path& file) const;

    const Entry* Find(std::string_view name) const;
    void Set(const std::string& name, Entry entry);
    std::vector<std::string> RemoveIf(const std::function<bool(const std::string& name)>& match); // their names
    void Clear()
    {
        m_Entries.clear();
        m_Bytes = 0;
    }
    std::size_t Bytes() const { return m_Bytes; } // of the texts that it holds

private:
    Entries m_Entries;
    std::size_t m_Bytes = 0;
};
} // namespace Varnow::RemoteData
