#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/WritesInTurn.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Varnow::RemoteData
{
// The downloaded assets that this phone holds, by name. It is kept as enciphered JSON, written on the worker from a
// copy of the entries, or on this thread at a pause or a quit, in turn (WritesInTurn). A write that the disk refused is
// owed in Unsaved, under the file's name, until it or a later one lands.
class AssetManifest
{
public:
    struct Entry
    {
        std::string assetData; // the asset's text, or the name of its file
        std::string crc;
    };

    using Entries = std::map<std::string, Entry, std::less<>>;

    static Entries Read(const Path& file);   // empty when it is missing or damaged; malformed entries are left out
    void Load(const Path& file);             // holds what Read gives, as written
    void WriteLater(const Path& file) const; // on the worker, so that no frame waits for the disk
    // Now, unless every change has been written by a write that has run: for a pause, after which the phone may never
    // run the game again, and for a quit, which drops what the worker has not begun. It may wait for a write on the
    // worker to end.
    void WriteIfOwed(const Path& file) const;

    bool HasUnwritten() const { return m_Changed; }               // something changed since the last write was made
    std::size_t UnwrittenBytes() const { return m_ChangedBytes; } // of the texts set since the last write was made

    const Entry* Find(std::string_view name) const;
    const Entries& All() const { return m_Entries; }
    void Set(const std::string& name, Entry entry);
    std::vector<std::string> RemoveIf(const std::function<bool(const std::string& name)>& match); // their names
    void Clear()
    {
        RemoveIf([](const std::string&) { return true; });
    }
    std::size_t Bytes() const { return m_Bytes; } // of the texts that it holds

private:
    using Writes = WritesInTurn;                     // shared with the writes on the worker and those owed
    using Snapshot = std::shared_ptr<const Entries>; // as a write was made

    static bool WriteInTurn(const std::shared_ptr<Writes>& writes, Writes::Turn turn, const Snapshot& entries,
                            const Path& file);
    void MarkWritten() const;

    Entries m_Entries;
    std::size_t m_Bytes = 0;
    mutable std::size_t m_ChangedBytes = 0;
    mutable bool m_Changed = false;
    std::shared_ptr<Writes> m_Writes = std::make_shared<Writes>();
};
} // namespace Varnow::RemoteData
