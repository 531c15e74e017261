#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/storage/Files.h"
#include "engine/storage/RefusedFiles.h"
#include "remotedata/ListedFiles.h"

#include <memory>
#include <pugixml.hpp>

using XmlNode = pugi::xml_node; // an empty one is "none"

namespace Varnow::RemoteData
{
// One named text that the maker publishes on the content host. It starts from its saved copy or its built-in default,
// and is downloaded again whenever the manifest lists another CRC for it.
class cRemoteData : public Component
{
public:
    enum class eFileType
    {
        XML,
        JSON,
        CRC
    };

    enum class eDownloadStatus
    {
        IDLE,
        DOWNLOADING
    };

    // A text as the game reads it, parsed once: anywhere, then moved into a set on the main thread.
    struct sCopy
    {
        std::string text;                   // of a JSON or CRC set
        pugi::xml_document xml;             // of an XML set
        std::shared_ptr<const Json> object; // of a JSON or CRC set whose text is a JSON object
    };

    static constexpr std::string_view RefusedUse = "set"; // in the record of opens

    // The shipped sets are at most 2 KB: anything near this is no set of ours, and would cost frames and memory.
    static constexpr std::size_t LargestSet = 256 << 10; // bytes

    cRemoteData() = default;
    cRemoteData(std::string name, eFileType type, std::string saveAs);

    static std::optional<sCopy> Read(eFileType type, std::string text); // none when it does not parse

    std::string m_CRCName; // its key in the manifest, and the stem of its remote file
    eFileType m_FileType = eFileType::XML;
    bool m_SaveDownloadedFile = true;
    std::string m_SaveAsFileName = "vndl001.dat"; // also names the built-in default

    std::string m_DownloadedJson;     // the held copy of a JSON or CRC set
    bool m_HaveProcessedData = false; // announced at least once
    bool m_bDataChanged = false;      // the last announcement followed a new copy

    // --- Readers ---
    // `name` is an XPath relative to `node`, or to the document when `node` is empty. What is missing reads as
    // `fallback`; what is there but does not parse reads as zero or false.

    XmlNode GetNodeFromXML(const std::string& name, XmlNode node = {}) const;
    std::string GetStringFromXml(const std::string& name, XmlNode node, const std::string& fallback) const;
    int GetIntFromXml(const std::string& name, XmlNode node, int fallback) const;
    float GetFloatFromXml(const std::string& name, XmlNode node, float fallback) const;
    bool GetBoolFromXml(const std::string& name, XmlNode node, bool fallback) const;

    std::string GetStringFromXmlAttribute(const std::string& name, XmlNode node, const std::string& fallback) const;
    int GetIntFromXmlAttribute(const std::string& name, XmlNode node, int fallback) const;
    float GetFloatFromXmlAttribute(const std::string& name, XmlNode node, float fallback) const;

    const std::string& GetJsonString() const { return m_DownloadedJson; }
    std::optional<Json> ParseJsonString() const; // none unless the held text is a JSON object

    // The element readers keep a report of every default and new value, for whoever tunes the game.
    static void AddTweakableHeader(std::string_view header);
    static void GetTweakableData(); // writes it to TweakableValues.txt

    // --- Keeping in step ---

    virtual void Init(); // loads the saved copy or the built-in default, and announces nothing
    bool RequestDownload(const std::string& expectedCRC); // false: unchanged, and already announced
    bool IsDownloading() const { return m_DownloadStatus == eDownloadStatus::DOWNLOADING; }
    bool SetData(const std::string& text); // false, and nothing changes, when the text does not parse

    Path GetFileName() const;
    std::string GetDownloadPath() const;
    std::string GetSavedCRCValue() const;
    void SetCRCValue(const std::string& crc);

protected:
    virtual void DataHasChanged();
    virtual void DataHasNotChanged();
    virtual void RemoteDataFailed();

private:
    bool KeepsCopy() const { return m_SaveDownloadedFile && !m_SaveAsFileName.empty(); }
    void LoadSavedFile();
    bool SaveAsFile();
    Routine DoDownload();
    void Refuse(std::string_view why);
    void Take(sCopy copy);
    void TakeNewCopy(sCopy copy);
    void NotifyRemoteDataProcessed();

    bool IsXml() const { return m_FileType == eFileType::XML; }

    template <class Value>
    Value ReadElement(const std::string& name, XmlNode node, Value fallback) const;
    const char* FindAttribute(const std::string& name, XmlNode node) const;
    static void Report(std::string_view text);

    static inline std::optional<std::string> m_sTweakablesString;

    eDownloadStatus m_DownloadStatus = eDownloadStatus::IDLE;
    std::string m_CRCFileExtension = ".xml";
    pugi::xml_document m_DownloadedXml;
    std::shared_ptr<const Json> m_DownloadedObject; // the held text as its readers want it, parsed once
    std::string m_ExpectedCRCValue;
    RefusedFiles m_RefusedFiles{RefusedUse};
    std::string m_UnsavedCRCValue; // of the held copy of a set that keeps none on disk
};
} // namespace Varnow::RemoteData

using Varnow::RemoteData::cRemoteData;
