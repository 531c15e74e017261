#include "remotedata/crosspromo/cRemoteCrossPromoData.h"

#include "app/helpers/Crc32.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Strings.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/CrossPromoListing.h"
#include "remotedata/crosspromo/CrossPromoNames.h"
#include "remotedata/crosspromo/PromoLog.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Varnow::RemoteData
{
using namespace CrossPromoNames;

// What the worker did with a downloaded file.
struct sStoredFile
{
    bool isStored = false;
    bool isRefused = false;         // for its bytes, which the same listing would bring again
    std::optional<Catalog> catalog; // read from it, when it is the catalogue
};

namespace
{
// On the worker: the request is done, so its answer no longer changes. A trailer is hashed and written from the
// request's own bytes, without a copy. A catalogue that does not parse or shows no game is never kept, so the held one
// stays.
sStoredFile Store(const WebRequest& request, const sRemoteAsset& asset, const Path& file, bool keepsText)
{
    const auto& [name, expected] = asset;
    const std::string text = IsJson(name) ? AsText(request.Body()) : "";
    const std::string_view contents = IsJson(name) ? std::string_view(text) : request.Body();
    if (const std::string crc = Crc32::Text(contents); crc != expected)
    {
        PromoLog("Expected and calculated CRC values do not match! Will not process {}. Expected: {} Calcualated: {}",
                 name, expected, crc);
        return {.isRefused = true};
    }
    std::optional<Catalog> catalog;
    if (name == CatalogName)
    {
        const FileOpening opening(cRemoteCrossPromoData::RefusedUse, {name, expected});
        catalog = ParseCatalog(contents, cRemoteCrossPromoData::MostGames);
    }
    if (name == CatalogName && !catalog)
    {
        PromoLog("{} does not parse, or shows no game, so the held one stays", name);
        return {.isRefused = true};
    }
    if (!Files::HasRoomFor(file.parent_path(), contents.size()))
    {
        PromoLog("No room for {}", name);
        return {};
    }
    const bool written = IsJson(name) ? !keepsText || WritePrefixed(file, contents) : Files::Replace(file, contents);
    if (!written)
    {
        PromoLog("Error trying to save downloaded file: {}", file.string());
        return {};
    }
    return {.isStored = true, .catalog = std::move(catalog)};
}
} // namespace

// Before anything is fetched or written, what a kill left of a write is removed: it lies outside the trailers' room.
void cRemoteCrossPromoData::Awake()
{
    m_AssetManifestFile = Paths::Data() / "CrossPromoData_manifest.dat";
    const Path downloads = GetDLFileNamePath();
    Files::RemoveTemporaries(downloads.parent_path(), downloads.filename().string());
    Files::Remove(Files::TemporaryFor(m_AssetManifestFile));
    LoadManifest();
    m_Catalog = ReadCatalog();
    if (!m_Catalog) // as one that an older build kept although it did not parse: it is fetched again
        Retire([](const std::string& key) { return key == LocalKey(CatalogName); });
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
    const std::optional<AssetList> builtIn =
        ReadCrossPromoListing(text, m_SaveAsFileName, [](std::string_view) { return true; }).files;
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

std::optional<cRemoteCrossPromoData::sAssetPath> cRemoteCrossPromoData::FindAssetPath(std::string_view key) const
{
    const AssetManifest::Entry* entry = m_AssetManifest.Find(key);
    if (!entry)
        return std::nullopt;
    const bool isEmbedded = entry->assetData.find(EmbeddedPrefix) != std::string::npos;
    return sAssetPath{(isEmbedded ? GetEmbeddedFileNamePath() : GetDLFileNamePath()) + entry->assetData, isEmbedded};
}

std::optional<cRemoteCrossPromoData::sAssetPath> cRemoteCrossPromoData::GetAssetPath(std::string_view key) const
{
    std::optional<sAssetPath> path = FindAssetPath(key);
    if (!path)
        PromoLog("GetAsset({}) failed", key);
    return path;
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

void cRemoteCrossPromoData::Retire(const std::function<bool(const std::string& key)>& match)
{
    if (const std::vector<std::string> retired = m_AssetManifest.RemoveIf(match); !retired.empty())
    {
        RemoveDownloadedFiles(retired); // first, so that a kill between the two leaves no file that nothing lists
        SaveManifest();
    }
}

// --- Downloading ---

std::string cRemoteCrossPromoData::GetAssetDownloadPath(std::string_view assetName) const
{
    return Hub().m_RemoteDataManager->GetCrossPromoPath() + PercentEncode(assetName);
}

// The catalogue comes first, as it names the trailers; a comparison while files are still coming would only queue
// them again.
void cRemoteCrossPromoData::ProcessCRCJson()
{
    const std::optional<AssetList>& listed = Listing();
    if (!listed)
    {
        RemoveDownloadedFiles(m_AssetManifest.RemoveIf([](const std::string&) { return true; }));
        SaveManifest();
        OnFinishedDownloadingAssets.Raise(false);
        return;
    }

    std::set<std::string, std::less<>> keys;
    for (const sRemoteAsset& file : *listed)
        keys.insert(LocalKey(file.assetName));
    const auto isStale = [&](const std::string& key) { return IsListingFor(ListedName(key)) && !keys.contains(key); };
    Retire(isStale);
    if (!m_AssetsToProcess.IsEmpty())
        return;

    if (const auto catalog = std::ranges::find(*listed, CatalogName, &sRemoteAsset::assetName);
        catalog != listed->end())
        QueueChanged(*catalog);
    if (m_AssetsToProcess.IsEmpty())
        QueueTrailers();
    if (!m_AssetsToProcess.IsEmpty())
        OnStartDownloadingAssets.Raise();
}

// A file that there is no room for would only fail, and take down the panels that show the others.
void cRemoteCrossPromoData::QueueChanged(const sRemoteAsset& file)
{
    if (GetAssetCRCValue(LocalKey(file.assetName)) != file.crc && !m_RefusedFiles.IsRefused(file.assetName, file.crc) &&
        RoomFor(file.assetName) >= RoomNeeded(file))
        m_AssetsToProcess.Add(file);
}

// The held files, the catalogue's trailers, and the catalogue itself: all that the panel can use of a folder.
cCrossPromoCRC::Names cRemoteCrossPromoData::UsedNames() const
{
    Names names{std::string(CatalogName)};
    for (const auto& [key, entry] : m_AssetManifest.All())
        names.insert(ListedName(key));
    for (const sCatalogItem& game : m_Catalog ? *m_Catalog : Catalog())
        if (IsTrailer(game.m_Video))
            names.insert(game.m_Video);
    return names;
}

// A trailer that the catalogue no longer plays is given up, as the folder may list it for ever.
void cRemoteCrossPromoData::QueueTrailers()
{
    if (!m_Catalog || !Listing())
        return;
    const AssetList trailers = PlayedTrailers();
    Retire([&](const std::string& key) {
        const std::optional<sAssetPath> path = FindAssetPath(key);
        return !IsJson(key) && !IsListed(trailers, key) && path && !path->isEmbedded;
    });
    for (const sRemoteAsset& trailer : trailers)
        QueueChanged(trailer);
}

// The listed trailers of the held catalogue, in play order, as far as their count allows.
AssetList cRemoteCrossPromoData::PlayedTrailers() const
{
    std::vector<const sCatalogItem*> games;
    for (const sCatalogItem& game : *m_Catalog)
        games.push_back(&game);
    std::ranges::stable_sort(games, {}, &sCatalogItem::m_iPriority);

    AssetList trailers;
    for (const sCatalogItem* game : games)
    {
        const auto file = std::ranges::find(*Listing(), game->m_Video, &sRemoteAsset::assetName);
        if (file == Listing()->end() || !IsTrailer(game->m_Video) || IsListed(trailers, game->m_Video))
            continue;
        if (trailers.size() == MostTrailers)
            break;
        trailers.push_back(*file);
    }
    return trailers;
}

// Bytes: what the downloaded trailers, the one that this would replace aside, leave of their room; 0 also when the
// disk has not that much more than the saves need.
std::size_t cRemoteCrossPromoData::RoomFor(std::string_view assetName) const
{
    const std::size_t largest = LargestBodyFor(assetName);
    return Files::HasRoomFor(Paths::Data(), largest) ? largest : 0;
}

std::size_t cRemoteCrossPromoData::LargestBodyFor(std::string_view assetName) const
{
    if (IsJson(assetName))
        return LargestFile(assetName);
    std::uintmax_t held = 0;
    std::set<std::string_view> counted{assetName};
    for (const sCatalogItem& game : m_Catalog ? *m_Catalog : Catalog())
        if (counted.insert(game.m_Video).second)
        {
            const std::optional<sAssetPath> path = FindAssetPath(game.m_Video);
            const std::uintmax_t kept = path && !path->isEmbedded ? SizeOf(path->file) : 0;
            held += std::max(kept, m_AssetsToProcess.AllowedTo(game.m_Video)); // one on its way replaces it
        }
    return std::size_t(
        std::min<std::uintmax_t>(LargestFile(assetName), m_MostTrailerBytes - std::min(held, m_MostTrailerBytes)));
}

// Bytes: what the file may be whatever else is held.
std::size_t cRemoteCrossPromoData::LargestFile(std::string_view assetName) const
{
    return IsJson(assetName) ? LargestCatalog
                             : std::size_t(std::min<std::uintmax_t>(LargestTrailer, m_MostTrailerBytes));
}

// Bytes of room: what a file turned down for want of it was seen to need, or any room at all.
std::uintmax_t cRemoteCrossPromoData::RoomNeeded(const sRemoteAsset& file) const
{
    const auto waiting = m_WaitingForRoom.find(file.assetName);
    return waiting != m_WaitingForRoom.end() && waiting->second.crc == file.crc ? waiting->second.bytes : 1;
}

// Only a file larger than it may ever be is refused for its bytes: one that found its room taken, by the trailers held
// or by one that came beside it, waits for that room.
void cRemoteCrossPromoData::TurnDown(const sRemoteAsset& file, std::uintmax_t needs)
{
    if (needs > LargestFile(file.assetName))
        m_RefusedFiles.Refuse(file.assetName, file.crc);
    else
        m_WaitingForRoom[file.assetName] = {file.crc, needs};
}

// A file that fails keeps its old entry, so the next comparison queues it again, unless its bytes were refused. As
// files come side by side, one that came meanwhile may have taken the room that this was given.
Routine cRemoteCrossPromoData::DoAssetDownload(sRemoteAsset asset)
{
    const std::size_t largest = RoomFor(asset.assetName);
    if (largest == 0)
    {
        PromoLog("No room for {}", asset.assetName);
        FinishAsset(asset, false);
        co_return;
    }
    const std::string url = Hub().m_RemoteDataManager->AvoidCache(GetAssetDownloadPath(asset.assetName));
    const WebRequest request = WebRequest::Get(url, {}, largest);
    co_await request.Completion();
    if (!request.Succeeded())
    {
        LogFailedRequest(url, request.Error());
        if (request.WasTooLarge())
            TurnDown(asset, largest + 1);
        FinishAsset(asset, false);
        co_return;
    }
    if (request.Body().size() > LargestBodyFor(asset.assetName))
    {
        PromoLog("No room for {}", asset.assetName);
        TurnDown(asset, request.Body().size());
        FinishAsset(asset, false);
        co_return;
    }
    m_AssetsToProcess.Allow(asset.assetName, request.Body().size()); // until it is stored

    BackgroundJob<sStoredFile> storing(
        [request, asset, file = Path(GetDLFileNamePath() + LocalKey(asset.assetName)),
         keepsText = !m_SaveAsFileName.empty()] { return Store(request, asset, file, keepsText); });
    co_await storing.Completion();
    const bool taken = TakeAsset(asset, std::move(storing.Get()));
    co_await ListUsedFiles(); // a new catalogue may name trailers that the listing was not read for
    FinishAsset(asset, taken);
}

void cRemoteCrossPromoData::FinishAsset(const sRemoteAsset& asset, bool taken)
{
    if (asset.assetName == CatalogName)
        QueueTrailers();
    m_AssetsToProcess.Finish(asset.assetName);
    if (!taken || m_AssetsToProcess.IsEmpty())
        OnFinishedDownloadingAssets.Raise(taken);
}

bool cRemoteCrossPromoData::TakeAsset(const sRemoteAsset& asset, sStoredFile stored)
{
    const auto& [name, crc] = asset;
    if (stored.isRefused)
        m_RefusedFiles.Refuse(asset.assetName, asset.crc);
    if (!stored.isStored)
        return false;
    if (name == CatalogName)
        m_Catalog = std::move(stored.catalog);
    m_WaitingForRoom.erase(name);
    SetAsset(LocalKey(name), LocalKey(name), crc, true);
    return true;
}

// --- The catalogue ---

// Read when the game starts, and after that only when a new one has come.
std::optional<Catalog> cRemoteCrossPromoData::ReadCatalog() const
{
    const sAssetPath path = GetAssetPath(LocalKey(CatalogName)).value_or(sAssetPath{});
    PromoLog("GetCatalogItems : Started - path = {}", path.file.string());
    if (!path.isEmbedded && !Files::Exists(path.file))
    {
        PromoLog("GetCatalogItems - Catalog doesnt exist at {}", path.file.string());
        return std::nullopt;
    }
    const std::optional<std::string> text =
        path.isEmbedded ? Files::Read(path.file) : ReadPrefixed(path.file, LargestCatalog);
    if (!text)
    {
        PromoLog("GetCatalogItems - Error - path: {}", path.file.string());
        return std::nullopt;
    }
    return ParseCatalog(*text, MostGames);
}

void cRemoteCrossPromoData::GetCatalogItems(std::vector<sCatalogItem>& items) const
{
    if (m_Catalog)
        items = *m_Catalog;
}
} // namespace Varnow::RemoteData
