#include "remotedata/crosspromo/cCrossPromoCRC.h"

#include "app/helpers/Crc32.h"
#include "engine/core/BackgroundJob.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/CrossPromoNames.h"
#include "remotedata/crosspromo/PromoLog.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
using namespace CrossPromoNames;

namespace
{
constexpr std::chrono::minutes FirstBackOff{60}; // doubled with each refusal
constexpr int MostDoublings = 6;

// What the worker makes of a downloaded manifest.
struct sReading
{
    bool isObject = false; // false also when the job failed
    std::string crc;       // "" for the text that the listing was read from, which is not read again
    std::optional<AssetList> listing;
};

// On the worker. Most checks bring the text of the last: then it is neither read nor saved again.
sReading Read(const std::string& text, const std::string& lastCRC, const Path& savedFile, std::string_view savedName)
{
    sReading reading{.crc = Crc32::Text(text)};
    if (reading.crc == lastCRC)
        return {.isObject = true};
    const std::optional<Json> manifest = ParseJsonObject(text);
    if (!manifest)
        return {};
    reading.isObject = true;
    reading.listing = ListFiles(*manifest, savedName);
    if (!savedFile.empty() && ReadPrefixed(savedFile, text.size()) != text && !WritePrefixed(savedFile, text))
        PromoLog("Error trying to save downloaded file");
    return reading;
}
} // namespace

// The saved manifest text shares the folder and the prefix of the downloads, so a file of its name would overwrite it.
std::optional<AssetList> ListFiles(const Json& manifest, std::string_view savedTextName)
{
    const Json* crcs = FindMember(manifest, "crcs");
    if (!crcs || !crcs->is_object())
        return std::nullopt;
    AssetList files = ListAssets(*crcs);
    std::erase_if(files, [&](const sRemoteAsset& file) {
        return IsUnsafeName(file.assetName) || LocalKey(file.assetName) == savedTextName;
    });
    return files;
}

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
        if (const std::optional<std::string> saved = ReadPrefixed(GetDLFileName(), LargestManifest))
            SetData(*saved);
        else
            PromoLog("Error trying to load saved downloaded file");
        return;
    }
    SetData(ReadEnciphered(EmbeddedFile(m_SaveAsFileName)));
    if (m_DownloadedCRCJson.empty())
        PromoLog("No file exists with filename {}\nand could not load embedded file", GetDLFileName());
}

void cCrossPromoCRC::LogFailedRequest(std::string_view url, std::string_view error)
{
    PromoLog("Error in request to {}. Response is: {}", url, error);
}

// The manifest has no CRC of its own, so every check asks for it; but a retry of a check on another root does not
// when it came already, and a refused one waits.
bool cCrossPromoCRC::RequestDownload()
{
    const bool answered = m_bAnsweredThisCheck && Hub().m_RemoteDataManager->IsRetrying();
    if (IsDownloading() || answered || Clock::Now() < m_RefusedUntil)
        return true;
    m_bAnsweredThisCheck = false;
    StartRoutine(DoDownload());
    return true;
}

Routine cCrossPromoCRC::DoDownload()
{
    m_DownloadStatus = eDownloadStatus::DOWNLOADING;
    const cRemoteDataManager& manager = *Hub().m_RemoteDataManager;
    PromoLog("Downloading CrossPromo crc from: {}", manager.GetCRCCrossPromoPath());
    const std::string url = manager.AvoidCache(manager.GetCRCCrossPromoPath());
    const WebRequest request = WebRequest::Get(url, {}, LargestManifest);
    co_await request.Completion();

    m_bAnsweredThisCheck = request.Succeeded() || request.WasTooLarge();
    if (!request.Succeeded())
    {
        ManifestFailed(url, request.Error());
        co_return;
    }
    std::string text = AsText(request.Body());
    BackgroundJob<sReading> reading([text, last = m_ListingCRC,
                                     saved = m_SaveAsFileName.empty() ? Path() : Path(GetDLFileName()),
                                     savedName = m_SaveAsFileName] { return Read(text, last, saved, savedName); });
    co_await reading.Completion();

    sReading& read = reading.Get();
    if (!read.isObject) // an error page must not pass for a manifest that lists nothing
    {
        ManifestFailed(url, "The answer is not a JSON object");
        co_return;
    }
    m_iRefusals = 0; // a host that mends its folder starts from the first wait again
    TakeManifest(std::move(text), std::move(read.crc), std::move(read.listing));
    NotifyRemoteDataProcessed();
}

// A host that answers with what is refused would answer the same at once.
void cCrossPromoCRC::ManifestFailed(std::string_view url, std::string_view error)
{
    LogFailedRequest(url, error);
    if (m_bAnsweredThisCheck)
        m_RefusedUntil = Clock::Now() + FirstBackOff * (1 << std::min(m_iRefusals++, MostDoublings));
    RemoteDataFailed();
}

void cCrossPromoCRC::TakeManifest(std::string text, std::string crc, std::optional<AssetList> listing)
try
{
    if (!crc.empty()) // else it is the text that the listing was read from
    {
        SetData(std::move(text));
        m_Listing = std::move(listing);
        m_ListingCRC = std::move(crc);
    }
    DataHasChanged();
}
catch (const std::exception&)
{
    // The next check compares the files again.
}
} // namespace Varnow::RemoteData
