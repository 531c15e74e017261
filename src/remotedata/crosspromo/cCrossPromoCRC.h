#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/storage/Files.h"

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

    std::string m_SaveAsFileName = "CrossPromo001.dat"; // when it is empty, no text is loaded or saved

    virtual void Init() { LoadSavedFile(); }
    bool RequestDownload();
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

    // Both log a failure and answer false.
    bool SaveAsFile(const std::string& filename, std::string_view text) const;
    bool SaveBinaryFile(const std::string& filename, std::string_view buffer) const;

    static void LogFailedRequest(std::string_view url, std::string_view error);

private:
    void LoadSavedFile();
    Routine DoDownload();
    void TakeManifest(std::string text);

    eDownloadStatus m_DownloadStatus = eDownloadStatus::IDLE;
    std::string m_DownloadedCRCJson;
};
} // namespace Varnow::RemoteData

using Varnow::RemoteData::cCrossPromoCRC;
