#include "remotedata/crosspromo/cCrossPromoCRC.h"

#include "app/helpers/Crc32.h"
#include "engine/core/BackgroundJob.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/CrossPromoListing.h"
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

std::function<bool(std::string_view)> IsAmong(const cCrossPromoCRC::Names& names)
{
    return [&names](std::string_view name) { return names.contains(name); };
}

// On the worker. Most checks bring the text of the last: then it is neither read nor saved again.
sReading Read(const std::string& text, const std::string& lastCRC, const Path& savedFile, std::string_view savedName,
              const cCrossPromoCRC::Names& usedNames)
{
    sReading reading{.crc = Crc32::Text(text)};
    if (reading.crc == lastCRC)
        return {.isObject = true};
    sCrossPromoListing listing = ReadCrossPromoListing(text, savedName, IsAmong(usedNames));
    if (!listing.isObject)
        return {};
    reading.isObject = true;
    reading.listing = std::move(listing.files);
    if (!savedFile.empty() && ReadPrefixed(savedFile, text.size()) != text && !WritePrefixed(savedFile, text))
        PromoLog("Error trying to save downloaded file");
    return reading;
}
} // namespace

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
    Names used = UsedNames();
    BackgroundJob<sReading> reading(
        [text, last = m_ListingCRC, saved = m_SaveAsFileName.empty() ? Path() : Path(GetDLFileName()),
         savedName = m_SaveAsFileName, used] { return Read(text, last, saved, savedName, used); });
    co_await reading.Completion();

    sReading& read = reading.Get();
    if (!read.isObject) // an error page must not pass for a manifest that lists nothing
    {
        ManifestFailed(url, "The answer is not a JSON object");
        co_return;
    }
    m_iRefusals = 0;       // a host that mends its folder starts from the first wait again
    if (!read.crc.empty()) // else it is the text that the listing was read from
        TakeListing(std::move(text), std::move(read.crc), std::move(read.listing), std::move(used));
    co_await ListUsedFiles();
    CompareFiles();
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

void cCrossPromoCRC::TakeListing(std::string text, std::string crc, std::optional<AssetList> listing, Names usedNames)
{
    SetData(std::move(text));
    m_Listing = std::move(listing);
    m_ListingFor = std::move(usedNames);
    m_ListingCRC = std::move(crc);
}

// A listing that lists nothing leaves out nothing that it was asked about. One that a newer manifest replaced while it
// was read again is dropped: the newer one was read for the names of its own time, and is checked in its turn. A read
// that fails leaves the listing as it was, and IsListingFor still tells what it holds.
Routine cCrossPromoCRC::ListUsedFiles()
{
    for (Names used = UsedNames(); m_Listing && !std::ranges::includes(m_ListingFor, used); used = UsedNames())
    {
        BackgroundJob<sCrossPromoListing> reading([text = m_DownloadedCRCJson, savedName = m_SaveAsFileName, used] {
            return ReadCrossPromoListing(text, savedName, IsAmong(used));
        });
        const std::string readFrom = m_ListingCRC;
        co_await reading.Completion();
        if (!reading.Get().isObject)
            co_return;
        if (m_ListingCRC == readFrom)
        {
            m_Listing = std::move(reading.Get().files);
            m_ListingFor = std::move(used);
        }
    }
}

void cCrossPromoCRC::CompareFiles()
try
{
    DataHasChanged();
}
catch (const std::exception&)
{
    // The next check compares the files again.
}
} // namespace Varnow::RemoteData
