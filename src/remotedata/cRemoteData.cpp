#include "remotedata/cRemoteData.h"

#include "app/helpers/Crc32.h"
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

bool cRemoteData::SetData(const std::string& text)
{
    if (IsXml())
    {
        pugi::xml_document document;
        if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
            return false;
        m_DownloadedXml = std::move(document);
        return true;
    }
    if (m_FileType == eFileType::JSON && !ParseJson(text))
        return false;
    m_DownloadedJson = text;
    return true;
}

std::optional<Json> cRemoteData::ParseJsonString() const
{
    return IsXml() ? std::nullopt : ParseJsonObject(m_DownloadedJson);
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
    if (!Files::Exists(GetFileName()))
    {
        const std::string builtIn = ReadEnciphered(EmbeddedFile(m_SaveAsFileName));
        SetCRCValue(!builtIn.empty() && SetData(builtIn) ? Crc32::Text(builtIn) : "");
        return;
    }

    const std::optional<std::string> saved = ReadPrefixed(GetFileName());
    if (saved && (saved->empty() || SetData(*saved)))
        return;
    Log::Error("Error trying to load saved downloaded file");
    SetCRCValue("");
}

bool cRemoteData::SaveAsFile()
{
    if (!KeepsCopy())
        return true;
    if (WritePrefixed(GetFileName(), IsXml() ? WriteXml(m_DownloadedXml) : m_DownloadedJson))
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
    m_ExpectedCRCValue = expectedCRC;
    StartRoutine(DoDownload());
    return true;
}

Routine cRemoteData::DoDownload()
{
    m_DownloadStatus = eDownloadStatus::DOWNLOADING;
    const WebRequest request = Hub().m_RemoteDataManager->Fetch(GetDownloadPath());
    co_await request.Completion();

    m_DownloadStatus = eDownloadStatus::IDLE;
    const std::string text = AsText(request.Body());
    if (request.Succeeded() && Crc32::Text(text) == m_ExpectedCRCValue)
        TakeNewCopy(text);
    else
        RemoteDataFailed();
}

// The CRC is stored last: a copy that could not be saved or applied is downloaded again by the next check.
void cRemoteData::TakeNewCopy(const std::string& text)
try
{
    if (!SetData(text))
        return;
    const bool saved = SaveAsFile();
    DataHasChanged();
    if (saved)
        SetCRCValue(Crc32::Text(text));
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
