#include "remotedata/crosspromo/cRemoteCrossPromoData.h"

#include "app/helpers/Crc32.h"
#include "engine/core/Strings.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/PromoLog.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
namespace
{
bool Holds(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

bool IsJson(std::string_view name)
{
    return Holds(name, ".json");
}

std::string LocalKey(const std::string& name)
{
    return IsJson(name) ? name + ".dat" : name;
}

// The listed name that a local key stands for.
std::string ListedName(const std::string& key)
{
    const std::string name = key.ends_with(".dat") ? key.substr(0, key.size() - 4) : key;
    return LocalKey(name) == key ? name : key;
}

// A listed name becomes part of a path on this phone.
bool IsUnsafeName(std::string_view name)
{
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; };
    return name.empty() || Holds(name, "..") || std::ranges::any_of(name, isForbidden);
}

// The saved manifest text shares the folder and the prefix of the downloads, so a file of its name would overwrite it.
std::optional<AssetList> ListFiles(const std::optional<Json>& manifest, std::string_view savedTextName)
{
    const Json* crcs = manifest ? FindMember(*manifest, "crcs") : nullptr;
    if (!crcs || !crcs->is_object())
        return std::nullopt;
    AssetList files = ListAssets(*crcs);
    std::erase_if(files, [&](const sRemoteAsset& file) {
        return IsUnsafeName(file.assetName) || LocalKey(file.assetName) == savedTextName;
    });
    return files;
}
} // namespace

void cRemoteCrossPromoData::Awake()
{
    m_AssetManifestFile = Paths::Data() / "CrossPromoData_manifest.dat";
    LoadManifest();
}

void cRemoteCrossPromoData::Update()
{
    if (std::optional<sRemoteAsset> next = m_AssetsToProcess.BeginNext())
        StartRoutine(DoAssetDownload(std::move(*next)));
}

void cRemoteCrossPromoData::DataHasChanged()
{
    ProcessCRCJson();
    NotifyRemoteDataProcessed();
}

// --- The files that are held ---

void cRemoteCrossPromoData::LoadManifest()
{
    m_AssetManifest.Clear();
    if (!Files::Exists(m_AssetManifestFile))
    {
        SeedManifest();
        SaveManifest();
        return;
    }
    for (const auto& [key, entry] : AssetManifest::Read(m_AssetManifestFile))
        SetAsset(key, entry.assetData, entry.crc, false);
}

void cRemoteCrossPromoData::SeedManifest()
{
    const std::string text = ReadEnciphered(EmbeddedFile(m_SaveAsFileName));
    const std::optional<AssetList> builtIn = ListFiles(ParseJson(text), m_SaveAsFileName);
    if (!builtIn)
    {
        PromoLog("ERROR - {}", text.empty() ? "No embedded crcs" : "embedded crc corrupted");
        return;
    }
    for (const auto& [name, crc] : *builtIn)
        SetAsset(LocalKey(name), std::string(EmbeddedPrefix) + LocalKey(name), crc, false);
}

void cRemoteCrossPromoData::SaveManifest() const
{
    if (!m_AssetManifest.Write(m_AssetManifestFile))
        PromoLog("Error trying to save {}", m_AssetManifestFile.string());
}

void cRemoteCrossPromoData::SetAsset(const std::string& key, std::string assetData, std::string crcValue, bool bSave)
{
    PromoLog("SetAsset({})", key);
    m_AssetManifest.Set(key, {std::move(assetData), std::move(crcValue)});
    if (bSave)
        SaveManifest();
}

std::string cRemoteCrossPromoData::GetAssetCRCValue(std::string_view key) const
{
    const AssetManifest::Entry* entry = m_AssetManifest.Find(key);
    return entry ? entry->crc : "";
}

std::optional<cRemoteCrossPromoData::sAssetPath> cRemoteCrossPromoData::GetAssetPath(std::string_view key) const
{
    const AssetManifest::Entry* entry = m_AssetManifest.Find(key);
    if (!entry)
    {
        PromoLog("GetAsset({}) failed", key);
        return std::nullopt;
    }
    const bool isEmbedded = Holds(entry->assetData, EmbeddedPrefix);
    return sAssetPath{(isEmbedded ? GetEmbeddedFileNamePath() : GetDLFileNamePath()) + entry->assetData, isEmbedded};
}

// A host that renames its trailers would otherwise fill the phone. The path comes from the key alone, and only from a
// key that a download is given: the file name that an entry holds may come from a damaged or older manifest, and the
// saved manifest text shares the folder and the prefix. A trailer that plays now goes on from its open file; it fails
// when it starts again, and the player moves on to the next game.
void cRemoteCrossPromoData::RemoveDownloadedFiles(const std::vector<std::string>& keys) const
{
    for (const std::string& key : keys)
    {
        const std::string name = ListedName(key);
        if (LocalKey(name) != key || IsUnsafeName(name) || name.starts_with('.') || key == m_SaveAsFileName)
            continue;
        const Path file = GetDLFileNamePath() + key;
        std::error_code error;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)) && !Files::Remove(file))
            PromoLog("Error trying to remove {}", file.string());
    }
}

// --- Downloading ---

std::string cRemoteCrossPromoData::GetAssetDownloadPath(std::string_view assetName) const
{
    return Hub().m_RemoteDataManager->GetCrossPromoPath() + PercentEncode(assetName);
}

void cRemoteCrossPromoData::ProcessCRCJson()
{
    const std::optional<AssetList> listed = ListFiles(ParseJsonString(), m_SaveAsFileName);
    if (!listed)
    {
        RemoveDownloadedFiles(m_AssetManifest.RemoveIf([](const std::string&) { return true; }));
        SaveManifest();
        OnFinishedDownloadingAssets.Raise(false);
        return;
    }

    const auto isStale = [&](const std::string& key) {
        return std::ranges::none_of(*listed, [&](const sRemoteAsset& file) { return LocalKey(file.assetName) == key; });
    };
    if (const std::vector<std::string> retired = m_AssetManifest.RemoveIf(isStale); !retired.empty())
    {
        RemoveDownloadedFiles(retired); // first, so that a kill between the two leaves no file that nothing lists
        SaveManifest();
    }
    for (const sRemoteAsset& file : *listed)
        if (const std::string held = GetAssetCRCValue(LocalKey(file.assetName)); held.empty() || held != file.crc)
            m_AssetsToProcess.Add(file);
    if (!m_AssetsToProcess.IsEmpty())
        OnStartDownloadingAssets.Raise();
}

// A file that fails keeps its old entry, so the next comparison queues it again.
Routine cRemoteCrossPromoData::DoAssetDownload(sRemoteAsset asset)
{
    const std::string url = Hub().m_RemoteDataManager->AvoidCache(GetAssetDownloadPath(asset.assetName));
    const WebRequest request = WebRequest::Get(url);
    co_await request.Completion();

    if (!request.Succeeded())
        LogFailedRequest(url, request.Error());
    const bool taken = request.Succeeded() && TakeAsset(asset, request.Body());
    m_AssetsToProcess.Finish(asset.assetName);
    if (!taken || m_AssetsToProcess.IsEmpty())
        OnFinishedDownloadingAssets.Raise(taken);
}

bool cRemoteCrossPromoData::TakeAsset(const sRemoteAsset& asset, const std::string& received)
try
{
    const auto& [name, expected] = asset;
    const std::string contents = IsJson(name) ? AsText(received) : received;
    if (const std::string crc = Crc32::Text(contents); crc != expected)
    {
        PromoLog("Expected and calculated CRC values do not match! Will not process {}. Expected: {} Calcualated: {}",
                 name, expected, crc);
        return false;
    }

    const std::string file = GetDLFileNamePath() + LocalKey(name);
    if (!(IsJson(name) ? SaveAsFile(file, contents) : SaveBinaryFile(file, contents)))
        return false;
    SetAsset(LocalKey(name), LocalKey(name), expected, true);
    OnAssetDataDownloaded.Raise(name, contents, m_AssetsToProcess.IsOnLast());
    return true;
}
catch (const std::exception&)
{
    PromoLog("Error in Downloaded File");
    return true; // only a listener can have thrown, and the file is stored by then
}

// --- The catalogue ---

std::optional<std::string> cRemoteCrossPromoData::ReadCatalog() const
{
    const sAssetPath path = GetAssetPath(LocalKey("Catalog.json")).value_or(sAssetPath{});
    PromoLog("GetCatalogItems : Started - path = {}", path.file.string());
    if (!path.isEmbedded && !Files::Exists(path.file))
    {
        PromoLog("GetCatalogItems - Catalog doesnt exist at {}", path.file.string());
        return std::nullopt;
    }
    const std::optional<std::string> text = path.isEmbedded ? Files::Read(path.file) : ReadPrefixed(path.file);
    if (!text)
        PromoLog("GetCatalogItems - Error - path: {}", path.file.string());
    return text;
}

void cRemoteCrossPromoData::GetCatalogItems(std::vector<sCatalogItem>& items) const
{
    const std::optional<std::string> text = ReadCatalog();
    if (!text)
        return;
    const std::optional<Json> json = ParseJsonObject(AsText(*text));
    const Json* catalog = json ? FindMember(*json, "catalog") : nullptr;
    if (!catalog || !catalog->is_array())
    {
        PromoLog("GetCatalogItems : {}", !json      ? "Json was null"
                                         : !catalog ? "Doesnt contain catalog"
                                                    : "catalogItems = null");
        return;
    }

    items.clear();
    for (const Json& element : *catalog)
        if (std::optional<sCatalogItem> item = sCatalogItem::Parse(element))
            items.push_back(std::move(*item));
}
} // namespace Varnow::RemoteData
