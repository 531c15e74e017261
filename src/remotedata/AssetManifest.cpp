/*
 * Maps asset names to their text and crc in memory, keeps count of the bytes, and saves the map as
 * enciphered JSON. A change sets m_Changed; making a write clears it, copies the entries and draws
 * a turn. The write then runs through WriteInTurn, on the worker or on the calling thread, and the
 * turns keep older entries from replacing newer ones.
 */
#include "remotedata/AssetManifest.h"

#include "engine/Application.h"
#include "engine/scene/BackgroundJob.h"
#include "engine/storage/Unsaved.h"
#include "remotedata/RemoteFiles.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
namespace
{
bool WriteEntries(const AssetManifest::Entries& entries, const Path& file)
{
    // Too little room counts as a refused write and leaves the old file untouched.
    Json saved = Json::object();
    for (const auto& [name, entry] : entries)
        saved[name] = {{"assetData", entry.assetData}, {"crc", entry.crc}};
    const std::string text = WriteJson(saved);
    return Files::HasRoomFor(file.parent_path(), text.size()) && WriteEnciphered(file, text);
}
} // namespace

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

void AssetManifest::Load(const Path& file)
{
    m_Entries = Read(file);
    m_Bytes = 0;
    for (const auto& [name, entry] : m_Entries)
        m_Bytes += entry.assetData.size();
    MarkWritten();
}

void AssetManifest::WriteLater(const Path& file) const
{
    // Cleared before the write has run: from here on, a failure is kept track of by Unsaved and
    // not by m_Changed.
    MarkWritten();
    // The turn is drawn on the calling thread, so turns follow the order of the calls. The entries
    // are copied, so Set may go on while the worker writes.
    const BackgroundJob<bool> writing([writes = m_Writes, turn = m_Writes->Make(),
                                       entries = std::make_shared<const Entries>(m_Entries),
                                       file] { return WriteInTurn(writes, turn, entries, file); });
}

void AssetManifest::WriteIfOwed(const Path& file) const
{
    // m_Changed alone is not enough, since WriteLater clears it while its write may still be
    // waiting for the worker.
    if (!m_Changed && m_Writes->AllRan())
        return;
    MarkWritten();
    WriteInTurn(m_Writes, m_Writes->Make(), std::make_shared<const Entries>(m_Entries), file);
}

// Answers true also when a later write has begun, which holds newer entries. What the disk refused is written again
// when Unsaved asks: now at a pause or a quit, and on its back-off on the worker, so that no frame waits for the disk.
bool AssetManifest::WriteInTurn(const std::shared_ptr<Writes>& writes, Writes::Turn turn, const Snapshot& entries,
                                const Path& file)
{
    return writes->Run(turn, [&] {
        return Unsaved::Note(file.string(), WriteEntries(*entries, file), [writes, turn, entries, file] {
            // A retry keeps its old turn: if turn 3 was refused and turn 4 has begun since, the
            // retry of 3 writes nothing.
            const auto again = [writes, turn, entries, file] { return WriteInTurn(writes, turn, entries, file); };
            if (Application::IsPaused())
                return again();
            const BackgroundJob<bool> onWorker(again); // whose write, once it lands, forgets what was owed
            return false;
        });
    });
}

void AssetManifest::MarkWritten() const
{
    m_ChangedBytes = 0;
    m_Changed = false;
}

const AssetManifest::Entry* AssetManifest::Find(std::string_view name) const
{
    const auto entry = m_Entries.find(name);
    return entry == m_Entries.end() ? nullptr : &entry->second;
}

void AssetManifest::Set(const std::string& name, Entry entry)
{
    Entry& held = m_Entries[name];
    // A new name has just been given an empty entry, which takes off 0. With 100 bytes held,
    // replacing 30 by 50 gives 120, while m_ChangedBytes grows by the full 50. Both sizes must be
    // read before the move below.
    m_Bytes = m_Bytes - held.assetData.size() + entry.assetData.size();
    m_ChangedBytes += entry.assetData.size();
    m_Changed = true;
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
    // A call that matches nothing must not hide an earlier change that is still unwritten.
    m_Changed = m_Changed || !removed.empty();
    return removed;
}
} // namespace Varnow::RemoteData
