#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Files.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Varnow::RemoteData
{
// The downloaded assets that this phone holds, by name. It is kept as enciphered JSON, written on this thread or, from
// a copy of the entries, on the worker. Whichever thread runs them, writes land in the order in which they were made: a
// write waits for one that is running, and one that a later write overtook before it began is left out.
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
    void Load(const Path& file);           // holds what Read gives, as written
    [[nodiscard]] bool Write(const Path& file) const; // now; it may wait for a write on the worker to end
    void WriteLater(const Path& file) const;          // on the worker, so that no frame waits for the disk

    // Something changed since the last write was made, or the last write that ran failed.
    bool HasUnwritten() const { return m_Changed || m_Writes->failed; }
    bool IsWritten() const { return !HasUnwritten() && m_Writes->landed == m_Writes->made; } // none still to run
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
    // Shared with the writes on the worker.
    struct Writes
    {
        std::mutex running;                    // held while one writes
        std::uint64_t made = 0;                // counted on the owner's thread alone
        std::uint64_t begun = 0;               // under `running`
        std::atomic<std::uint64_t> landed = 0; // the last one made of those that landed
        std::atomic<bool> failed = false;      // the last one that ran
    };

    static bool WriteInTurn(Writes& writes, std::uint64_t turn, const Entries& entries, const Path& file);
    void MarkWritten() const;

    Entries m_Entries;
    std::size_t m_Bytes = 0;
    mutable std::size_t m_ChangedBytes = 0;
    mutable bool m_Changed = false;
    std::shared_ptr<Writes> m_Writes = std::make_shared<Writes>();
};
} // namespace Varnow::RemoteData
