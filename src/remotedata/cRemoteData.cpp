#include "remotedata/cRemoteData.h"

#include "app/helpers/Crc32.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "engine/web/WebRequest.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteDataManager.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Varnow::RemoteData
{
namespace
{
std::string ExtensionOf(cRemoteData::eFileType type)
{
    using enum cRemoteData::eFileType;
    return type == XML ? ".xml" : type == JSON ? ".json" : ".crc";
}

std::string WriteXml(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

// What the worker makes of a downloaded text: no copy when it is stale or does not parse.
struct sReading
{
    bool isStale = false;
    std::optional<cRemoteData::sCopy> copy;
};

// On the worker, from the request's own bytes: it is done, so its answer no longer changes.
sReading ReadDownload(const WebRequest& request, cRemoteData::eFileType type, const ListedFile& expected)
{
    std::string text = AsText(request.Body());
    if (Crc32::Text(text) != expected.crc)
        return {.isStale = true};
    const FileOpening opening(cRemoteData::RefusedUse, expected);
    return {.copy = cRemoteData::Read(type, std::move(text))};
}
} // namespace

cRemoteData::cRemoteData(std::string name, eFileType type, std::string saveAs)
    : m_CRCName(std::move(name)), m_FileType(type), m_SaveAsFileName(std::move(saveAs))
{
}

void cRemoteData::Init()
{
    m_HaveProcessedData = false;
    m_CRCFileExtension = ExtensionOf(m_FileType);
    LoadSavedFile();
}

std::optional<cRemoteData::sCopy> cRemoteData::Read(eFileType type, std::string text)
{
    sCopy copy;
    if (type == eFileType::XML)
    {
        if (!copy.xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
            return std::nullopt;
        return copy;
    }
    std::optional<Json> json = ParseJson(text);
    if (type == eFileType::JSON && !json)
        return std::nullopt;
    if (json && json->is_object())
        copy.object = std::make_shared<const Json>(std::move(*json));
    copy.text = std::move(text);
    return copy;
}

bool cRemoteData::SetData(const std::string& text)
{
    std::optional<sCopy> copy = Read(m_FileType, text);
    if (copy)
        Take(std::move(*copy));
    return copy.has_value();
}

std::optional<Json> cRemoteData::ParseJsonString() const
{
    return m_DownloadedObject ? std::optional(*m_DownloadedObject) : std::nullopt;
}

void cRemoteData::Take(sCopy copy)
{
    if (IsXml())
        m_DownloadedXml = std::move(copy.xml);
    else
    {
        m_DownloadedJson = std::move(copy.text);
        m_DownloadedObject = std::move(copy.object);
    }
}

// --- The copy on this phone ---

Path cRemoteData::GetFileName() const
{
    return Paths::Data() / m_SaveAsFileName;
}

std::string cRemoteData::GetSavedCRCValue() const
{
    return KeepsCopy() ? StoredSettings::GetString("m_Prefs_" + m_CRCName) : m_UnsavedCRCValue;
}

// A CRC that outlived its copy would mark the empty set as current at the next start.
void cRemoteData::SetCRCValue(const std::string& crc)
{
    Log::Info("Setting CRC value to: {}", crc);
    if (KeepsCopy())
        StoredSettings::SetString("m_Prefs_" + m_CRCName, crc);
    else
        m_UnsavedCRCValue = crc;
}

void cRemoteData::LoadSavedFile()
{
    if (!KeepsCopy())
        return;
    Files::Remove(Files::TemporaryFor(GetFileName())); // what a kill left of a write: none is made before this
    if (!Files::Exists(GetFileName()))
    {
        const std::string builtIn = ReadEnciphered(EmbeddedFile(m_SaveAsFileName));
        SetCRCValue(!builtIn.empty() && SetData(builtIn) ? Crc32::Text(builtIn) : "");
        return;
    }

    const std::optional<std::string> saved = ReadPrefixed(GetFileName(), LargestSet);
    if (saved && (saved->empty() || SetData(*saved)))
        return;
    Log::Error("Error trying to load saved downloaded file");
    SetCRCValue("");
}

bool cRemoteData::SaveAsFile()
{
    if (!KeepsCopy())
        return true;
    const std::string text = IsXml() ? WriteXml(m_DownloadedXml) : m_DownloadedJson;
    if (Files::HasRoomFor(Paths::Data(), text.size()) && WritePrefixed(GetFileName(), text))
        return true;
    Log::Error("Error trying to save downloaded file");
    SetCRCValue("");
    return false;
}

// --- Downloading ---

std::string cRemoteData::GetDownloadPath() const
{
    const std::string folder = m_FileType == eFileType::CRC ? m_CRCName + "/" : "";
    return Hub().m_RemoteDataManager->GetComponentPath() + folder + m_CRCName + m_CRCFileExtension;
}

bool cRemoteData::RequestDownload(const std::string& expectedCRC)
{
    if (expectedCRC == GetSavedCRCValue())
    {
        DataHasNotChanged();
        return false;
    }
    if (m_RefusedFiles.IsRefused(m_CRCName, expectedCRC))
    {
        RemoteDataFailed();
        return false;
    }
    m_ExpectedCRCValue = expectedCRC;
    StartRoutine(DoDownload());
    return true;
}

// A file is refused for its bytes when it is too large, stale or does not parse: asking again would bring the same. A
// failed transfer is tried again at the next check. Either way the held copy stays, and the failure is announced.
Routine cRemoteData::DoDownload()
{
    m_DownloadStatus = eDownloadStatus::DOWNLOADING;
    const WebRequest request = Hub().m_RemoteDataManager->Fetch(GetDownloadPath(), LargestSet);
    co_await request.Completion();
    if (!request.Succeeded())
    {
        if (request.WasTooLarge())
            Refuse("is larger than a set may be");
        RemoteDataFailed();
        co_return;
    }

    BackgroundJob<sReading> reading([request, type = m_FileType, expected = ListedFile{m_CRCName, m_ExpectedCRCValue}] {
        return ReadDownload(request, type, expected);
    });
    co_await reading.Completion();
    sReading& read = reading.Get();
    if (!read.copy)
    {
        Refuse(read.isStale ? "does not match its listed CRC" : "does not parse");
        RemoteDataFailed();
        co_return;
    }
    m_DownloadStatus = eDownloadStatus::IDLE;
    TakeNewCopy(std::move(*read.copy));
}

void cRemoteData::Refuse(std::string_view why)
{
    Log::Warning("The new copy of {} {}, so the held one stays", m_CRCName, why);
    m_RefusedFiles.Refuse(m_CRCName, m_ExpectedCRCValue);
}

// The CRC is stored last: a copy that could not be saved or applied is downloaded again by the next check.
void cRemoteData::TakeNewCopy(sCopy copy)
try
{
    Take(std::move(copy));
    const bool saved = SaveAsFile();
    DataHasChanged();
    if (saved)
        SetCRCValue(m_ExpectedCRCValue);
}
catch (const std::exception& error)
{
    Log::Warning("The new copy of {} was not applied: {}", m_CRCName, error.what());
}

// --- Announcing ---

void cRemoteData::DataHasChanged()
{
    m_bDataChanged = true;
    NotifyRemoteDataProcessed();
}

void cRemoteData::DataHasNotChanged()
{
    m_bDataChanged = false;
    NotifyRemoteDataProcessed();
}

void cRemoteData::RemoteDataFailed()
{
    m_bDataChanged = false;
    NotifyRemoteDataProcessed();
}

void cRemoteData::NotifyRemoteDataProcessed()
{
    m_DownloadStatus = eDownloadStatus::IDLE;
    Hub().m_RemoteDataManager->NotifyRemoteDataProcessed(*this, m_CRCName);
    m_HaveProcessedData = true;
}
} // namespace Varnow::RemoteData
