#include "remotedata/crosspromo/cCrossPromoCRC.h"

#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/PromoLog.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
std::optional<Json> cCrossPromoCRC::ParseJsonString() const
{
    return ParseJsonObject(m_DownloadedCRCJson);
}

std::string cCrossPromoCRC::GetDLFileNamePath() const
{
    return Paths::Data() / "_crossPromo_";
}

std::string cCrossPromoCRC::GetEmbeddedFileNamePath() const
{
    return Paths::Resource("");
}

void cCrossPromoCRC::LoadSavedFile()
{
    if (m_SaveAsFileName.empty())
        return;
    if (Files::Exists(GetDLFileName()))
    {
        if (const std::optional<std::string> saved = ReadPrefixed(GetDLFileName()))
            SetData(*saved);
        else
            PromoLog("Error trying to load saved downloaded file");
        return;
    }
    SetData(ReadEnciphered(EmbeddedFile(m_SaveAsFileName)));
    if (m_DownloadedCRCJson.empty())
        PromoLog("No file exists with filename {}\nand could not load embedded file", GetDLFileName());
}

bool cCrossPromoCRC::SaveAsFile(const std::string& filename, std::string_view text) const
{
    if (m_SaveAsFileName.empty() || WritePrefixed(filename, text))
        return true;
    PromoLog("Error trying to save downloaded file");
    return false;
}

bool cCrossPromoCRC::SaveBinaryFile(const std::string& filename, std::string_view buffer) const
{
    if (Files::Replace(filename, buffer))
        return true;
    PromoLog("Error trying to save downloaded file: {}", filename);
    return false;
}

void cCrossPromoCRC::LogFailedRequest(std::string_view url, std::string_view error)
{
    PromoLog("Error in request to {}. Response is: {}", url, error);
}

bool cCrossPromoCRC::RequestDownload()
{
    StartRoutine(DoDownload());
    return true;
}

Routine cCrossPromoCRC::DoDownload()
{
    m_DownloadStatus = eDownloadStatus::DOWNLOADING;
    const cRemoteDataManager& manager = *Hub().m_RemoteDataManager;
    PromoLog("Downloading CrossPromo crc from: {}", manager.GetCRCCrossPromoPath());
    const std::string url = manager.AvoidCache(manager.GetCRCCrossPromoPath());
    const WebRequest request = WebRequest::Get(url);
    co_await request.Completion();

    // An error page must not pass for a manifest that lists nothing.
    std::string text = AsText(request.Body());
    if (request.Succeeded() && ParseJsonObject(text))
    {
        TakeManifest(std::move(text));
        NotifyRemoteDataProcessed();
        co_return;
    }
    LogFailedRequest(url, request.Succeeded() ? "The answer is not a JSON object" : request.Error());
    RemoteDataFailed();
}

void cCrossPromoCRC::TakeManifest(std::string text)
try
{
    SetData(std::move(text));
    if (ReadPrefixed(GetDLFileName()) != m_DownloadedCRCJson) // most checks bring the same text: spare the disk
        SaveAsFile(GetDLFileName(), m_DownloadedCRCJson);
    DataHasChanged();
}
catch (const std::exception&)
{
    // The next check compares the files again.
}
} // namespace Varnow::RemoteData
