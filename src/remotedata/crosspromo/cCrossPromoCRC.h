#pragma once

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/storage/Files.h"
#include "remotedata/AssetQueue.h"

#include <set>

namespace Varnow::RemoteData
{
// The manifest of the cross-promotion folder, which all the maker's games share. It is downloaded with every check of
// the remote-data manager, on whose object it sits.
class cCrossPromoCRC : public Component
{
public:
    enum class eDownloadStatus
    {
        IDLE,
        DOWNLOADING
    };

    using Names = std::set<std::string, std::less<>>;

    // Bytes. The manifest names a few files, in well under a kilobyte.
    static constexpr std::size_t LargestManifest = 512 << 10;

    std::string m_SaveAsFileName = "CrossPromo001.dat"; // when it is empty, no text is loaded or saved

    virtual void Init() { LoadSavedFile(); }
    bool RequestDownload(); // once a check, however often it asks again on other roots
    bool IsDownloading() const { return m_DownloadStatus == eDownloadStatus::DOWNLOADING; }

    const std::string& GetJsonString() const { return m_DownloadedCRCJson; }
    std::optional<Json> ParseJsonString() const; // none unless it is a JSON object
    void SetData(std::string dataText) { m_DownloadedCRCJson = std::move(dataText); }

    std::string GetDLFileNamePath() const; // how the path of every downloaded file begins
    std::string GetDLFileName() const { return GetDLFileNamePath() + m_SaveAsFileName; }
    std::string GetEmbeddedFileNamePath() const;

protected:
    virtual void DataHasChanged() { NotifyRemoteDataProcessed(); }
    virtual void DataHasNotChanged() { NotifyRemoteDataProcessed(); }
    virtual void RemoteDataFailed() { NotifyRemoteDataProcessed(); }
    void NotifyRemoteDataProcessed() { m_DownloadStatus = eDownloadStatus::IDLE; }

    // The files among UsedNames() that the last downloaded manifest lists, without those that could not be kept
    // safely; none when it lists nothing. It is read on the worker, once for each text that differs from the last,
    // and again whenever the names used change (ListUsedFiles).
    const std::optional<AssetList>& Listing() const { return m_Listing; }
    // Whether the listing was read for this name, so that a file that it leaves out is one that the manifest does not
    // list, and not one that it was not asked about.
    bool IsListingFor(std::string_view name) const { return m_ListingFor.contains(name); }
    // The files that a listing keeps, however many more the manifest names: those that the owner holds or may fetch.
    virtual Names UsedNames() const = 0;
    // Reads the held manifest's text again on the worker until the listing holds every name used now, as it may not
    // once a new catalogue names other trailers.
    Routine ListUsedFiles();

    static void LogFailedRequest(std::string_view url, std::string_view error);

private:
    void LoadSavedFile();
    Routine DoDownload();
    void TakeListing(std::string text, std::string crc, std::optional<AssetList> listing, Names usedNames);
    void CompareFiles();
    void ManifestFailed(std::string_view url, std::string_view error);

    eDownloadStatus m_DownloadStatus = eDownloadStatus::IDLE;
    std::string m_DownloadedCRCJson;
    std::optional<AssetList> m_Listing;
    Names m_ListingFor;                // the names that m_Listing was read for
    std::string m_ListingCRC;          // of the text that m_Listing was read from
    bool m_bAnsweredThisCheck = false; // so that a retry of the check does not fetch it again
    Clock::Moment m_RefusedUntil;      // a manifest that was too long or no JSON object is not asked for again soon
    int m_iRefusals = 0;
};
} // namespace Varnow::RemoteData

using Varnow::RemoteData::cCrossPromoCRC;
