/*
 * Moves one record between memory, its file and the online player document. Files hold the
 * record's stream as it is, while the document holds it as base64 text under the sync key. A
 * download is first parked beside the live record, and the received action decides whether it
 * replaces that record at once, on request or not at all. Derived classes hook in through the
 * Before and After methods.
 */
#include "savedata/cSaveDataComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "platform/crypto/Crypto.h"
#include "platform/nrbf/Nrbf.h"
#include "savedata/cSaveDataManager.h"
#include "social/database/cVNDatabaseController.h"

#include <nlohmann/json.hpp>

void cSaveDataComponent::Awake()
{
    if (cSaveDataManager::m_Instance)
        Scene::KeepAcrossLoads(Object());
}

void cSaveDataComponent::Start()
{
    // Derived classes that override Start without calling this one skip both links. Update then
    // still makes the database link.
    LinkRemoteData();
    LinkToDBSync();
}

void cSaveDataComponent::Update()
{
    LinkToDBSync();
}

void cSaveDataComponent::DestroyOwnObject()
{
    // The component goes with its object, so callers must return at once and touch no member.
    DestroyImmediate(&Object());
}

bool cSaveDataComponent::SaveFile(std::string_view fileName)
{
    // Hooks may refresh the record here, so this must come before ToStream. AfterSave runs only
    // once the file is written.
    BeforeSave();
    if (!Files::Replace(Paths::Data() / fileName, m_SaveData->ToStream()))
        return false;
    AfterSave();
    return true;
}

void cSaveDataComponent::LoadFile(std::string_view fileName)
{
    BeforeLoad();
    const Path file = Paths::Data() / fileName;
    const std::optional<std::string> bytes = Files::ReadKept(file);
    try
    {
        // Without bytes the current record stays as it is.
        if (bytes)
            ObjectToSaveData(cSaveData::FromStream(*bytes));
    }
    catch (const Nrbf::FormatError& error)
    {
        Log::Error("The save file {} cannot be read ({}); a copy of it is kept", fileName, error.what());
        Files::MoveAside(file);
    }
    // This also follows a damaged file, so overrides must cope with the record that was there
    // before.
    AfterLoad();
}

bool cSaveDataComponent::DeleteFile(std::string_view fileName)
{
    BeforeDelete();
    const bool removed = Files::Remove(Paths::Data() / fileName);
    if (!removed)
        Log::Error("The save file {} cannot be deleted", fileName);
    // The hooks run even if the file could not be removed, so whatever they reset in memory is
    // reset either way.
    AfterDelete();
    return removed;
}

// There is one attempt: a database client that is created after it is never joined.
void cSaveDataComponent::LinkToDBSync()
{
    // The exchange marks the attempt before the test, so the calls from Update return here from
    // then on and nothing is subscribed twice.
    if (std::exchange(m_bLinked, true) || !cVNDatabaseController::m_Instance)
        return;
    cVNDatabaseController::OnDatabaseUploadGameData.Subscribe(this, &cSaveDataComponent::OnDatabaseUploadGameData);
    cVNDatabaseController::OnDatabaseDownloadGameData.Subscribe(this, &cSaveDataComponent::OnDatabaseDownloadGameData);
}

void cSaveDataComponent::OnDatabaseUploadGameData(Json& dict)
{
    if (!dict.is_object() || m_DBSyncKey.empty())
        return;
    if (m_DataSyncType == eDataSyncType::SERIALIZE_WHOLE_CLASS)
        SerialiseClassForDBSync(dict);
    else if (m_DataSyncType == eDataSyncType::MANUALLY_SELECT_DATA)
        ProcessDBSyncForUpload(dict);
}

void cSaveDataComponent::OnDatabaseDownloadGameData(const Json& dict)
{
    if (!dict.is_object() || m_DBSyncKey.empty())
        return;
    if (m_DataSyncType == eDataSyncType::SERIALIZE_WHOLE_CLASS)
        DeserialiseClassForDBSync(dict);
    else if (m_DataSyncType == eDataSyncType::MANUALLY_SELECT_DATA)
        ProcessDBSyncForDownload(dict);
    // This runs even when the entry was absent or unreadable, so it does not prove that a new
    // record arrived.
    AfterDatabaseDownloadGameData();
}

void cSaveDataComponent::SerialiseClassForDBSync(Json& dict)
{
    // emplace does not overwrite an existing key. Failing loudly keeps two components from sharing
    // one entry and losing a record.
    if (!dict.emplace(m_DBSyncKey, SerializeObjectToString(*m_SaveData)).second)
        throw std::logic_error("The sync key " + m_DBSyncKey + " is used twice");
}

void cSaveDataComponent::DeserialiseClassForDBSync(const Json& dict)
{
    const auto entry = dict.find(m_DBSyncKey);
    if (entry == dict.end() || !entry->is_string() || entry->get_ref<const std::string&>().empty())
        return;
    try
    {
        // The member is assigned only after decoding succeeds, so a format error keeps the earlier
        // download.
        m_DownloadedSaveData = DeserializeObjectFromString(entry->get_ref<const std::string&>());
    }
    catch (const Nrbf::FormatError&)
    {
        return; // the next upload replaces it
    }

    // With IGNORE the record is still held, but HasDataBeenDownloaded stays false.
    if (m_DownloadedSaveData && m_DataSyncReceivedAction != eDataSyncReceivedAction::IGNORE)
        m_HasDownloadedSaveData = true;
    if (m_DownloadedSaveData && m_DataSyncReceivedAction == eDataSyncReceivedAction::REPLACE_DATA_IMMEDIATLY)
        ReplaceSaveDataWithDownloadedData();
}

void cSaveDataComponent::ReplaceSaveDataWithDownloadedData()
{
    // The flag is cleared even if nothing is swapped. The class names must match because derived
    // classes cast the record without a check. The clone keeps the live record independent of the
    // parked one.
    if (std::exchange(m_HasDownloadedSaveData, false) && m_DownloadedSaveData &&
        m_DownloadedSaveData->ClassName() == m_SaveData->ClassName())
        m_SaveData = cSaveData::DeepClone(*m_DownloadedSaveData);
}

std::string cSaveDataComponent::SerializeObjectToString(cSaveData& object)
{
    return ToBase64(object.ToStream());
}

std::unique_ptr<cSaveDataComponent::cSaveData> cSaveDataComponent::DeserializeObjectFromString(std::string_view text)
{
    return cSaveData::FromStream(FromBase64(text).value_or(""));
}
