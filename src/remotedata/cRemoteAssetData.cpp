/*
 * Keeps the listed assets in step with the content host and applies them to registered objects.
 * Whenever the set itself has been checked, changed or not, its list is compared with what is held
 * and the differences are queued. Update starts the queued downloads, and each one is verified,
 * taken into the manifest in memory and marked as finished. When the queue empties, a flag makes a
 * later Update overwrite the fields of the objects whose assets are new. The manifest goes to disk
 * in batches along the way.
 */
#include "remotedata/cRemoteAssetData.h"

#include "app/helpers/Crc32.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteDataManager.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
namespace
{
// "Foo(Clone)" becomes "Foo.json", so a copy made at run time reads the asset of its original.
// Registering and unregistering both derive the key here, so an object's name must not change in
// between.
std::string AssetNameOf(const IRemoteAssetTarget& object)
{
    return Replace(object.ObjectName(), "(Clone)", "") + ".json";
}
} // namespace

cRemoteAssetData::cRemoteAssetData(std::string name, std::string saveAs)
    : cRemoteData(std::move(name), eFileType::JSON, std::move(saveAs))
{
}

void cRemoteAssetData::Awake()
{
    m_AssetManifestFile =
        Paths::Data() / (m_CRCName + "_manifest .dat"); // phones hold it under this name, blank and all
    LoadManifest();
    // The variant chosen in an earlier run holds until another is set.
    m_AssetVariantSuffix = StoredSettings::GetString(ASSET_VARIANT_SUFFIX_KEY);
}

void cRemoteAssetData::Update()
{
    while (std::optional<sRemoteAsset> next = m_AssetsToProcess.BeginNext())
        StartRoutine(DoAssetDownload(std::move(*next)));
    if (m_bRefreshAssets)
        RefreshAssets(false);
}

void cRemoteAssetData::DataHasChanged()
{
    // This comes before the announcement: if it throws, the new set is not announced and its CRC
    // is not stored, so the next check downloads it again.
    ProcessAssetsJson();
    cRemoteData::DataHasChanged();
}

void cRemoteAssetData::DataHasNotChanged()
{
    // An unchanged set is gone through as well, which is what gives assets whose transfer failed
    // another try.
    ProcessAssetsJson();
    cRemoteData::DataHasNotChanged();
}

// A paused phone may never run again, and the worker drops at the end what it has not begun.
void cRemoteAssetData::OnApplicationPause(bool paused)
{
    if (paused)
        SaveManifestNow();
}

void cRemoteAssetData::OnDestroy()
{
    SaveManifestNow();
}

// --- The assets that are held ---

void cRemoteAssetData::LoadManifest()
{
    m_BaseAssetManifest.clear();
    if (const std::optional<Json> builtIn = ParseJsonObject(ReadEnciphered(Paths::Resource(BaseAssetManifestName))))
        for (const auto& [name, crc] : builtIn->items())
            m_BaseAssetManifest[name] = TextForm(crc);

    Files::Remove(Files::TemporaryFor(m_AssetManifestFile)); // what a kill left of a write: none is made before this
    m_AssetManifest.Load(m_AssetManifestFile);
    m_bRefreshAssets = Files::Exists(m_AssetManifestFile);
}

// Whatever the disk does, the assets stay held for this run.
void cRemoteAssetData::SaveManifest()
{
    m_AssetManifest.WriteLater(m_AssetManifestFile);
}

void cRemoteAssetData::SaveManifestNow()
{
    if (!m_AssetManifest.IsWritten())
        std::ignore = m_AssetManifest.Write(m_AssetManifestFile);
}

void cRemoteAssetData::SetAsset(const std::string& assetName, std::string text, std::string crc, bool save)
{
    m_AssetManifest.Set(assetName, {std::move(text), std::move(crc)});
    if (save)
        SaveManifest();
}

void cRemoteAssetData::DeleteAssetFile(const std::string& assetName)
{
    m_AssetManifest.RemoveIf([&](const std::string& name) { return name == assetName; });
}

std::string cRemoteAssetData::GetAssetCRCValue(const std::string& assetName) const
{
    // A held asset hides the built-in CRC. With none held, an asset that matches the one built
    // into the game needs no download.
    if (const AssetManifest::Entry* held = m_AssetManifest.Find(assetName))
        return held->crc;
    const auto builtIn = m_BaseAssetManifest.find(assetName);
    return builtIn == m_BaseAssetManifest.end() ? "" : builtIn->second;
}

Path cRemoteAssetData::GetAssetFileName(const std::string& assetName) const
{
    return Paths::Data() / (m_CRCName + "_files_" + assetName);
}

// --- Downloading ---

std::string cRemoteAssetData::GetAssetDownloadPath(std::string_view assetName) const
{
    return Hub().m_RemoteDataManager->GetComponentPath() + m_CRCName + "/files/" + PercentEncode(assetName);
}

void cRemoteAssetData::ProcessAssetsJson()
{
    const std::optional<Json> manifest = ParseJsonString();
    const Json* crcs = manifest ? FindMember(*manifest, "crcs") : nullptr;
    if (!crcs)
    {
        // A set without a list holds no assets. Objects that were already overwritten keep their
        // present fields.
        m_AssetManifest.Clear();
        SaveManifest();
        return;
    }
    if (!crcs->is_object())
        throw std::runtime_error("the list of remote assets is not an object");

    AssetList listed = ListAssets(*crcs);
    // The list is cut before the removal below, so an asset past the limit is neither downloaded
    // nor kept.
    listed.resize(std::min(listed.size(), MostAssets));
    if (!m_AssetManifest.RemoveIf([&](const std::string& name) { return !IsListed(listed, name); }).empty())
        SaveManifest();
    // Held "111" against listed "222" is queued, unless "222" was refused before. The test for an
    // empty CRC also queues an unknown asset that is listed with an empty one.
    for (const sRemoteAsset& asset : listed)
        if (const std::string held = GetAssetCRCValue(asset.assetName);
            (held.empty() || held != asset.crc) && !m_RefusedAssets.IsRefused(asset.assetName, asset.crc))
            m_AssetsToProcess.Add(asset);
}

// An asset whose transfer fails is tried again when the set is next announced; one refused for its bytes waits until
// the set lists another CRC for it.
Routine cRemoteAssetData::DoAssetDownload(sRemoteAsset asset)
{
    const WebRequest request = Hub().m_RemoteDataManager->Fetch(GetAssetDownloadPath(asset.assetName), LargestAsset);
    co_await request.Completion();
    // The byte-order mark is dropped first, so the listed CRC must be that of the text without it.
    const std::string text = AsText(request.Body());
    bool verified = false;
    if (request.Succeeded())
    {
        BackgroundJob<bool> checking([text, asset] {
            if (Crc32::Text(text) != asset.crc)
                return false;
            const FileOpening opening(RefusedAssetUse, {asset.assetName, asset.crc});
            return ParseJson(text).has_value();
        });
        co_await checking.Completion();
        verified = checking.Get();
    }

    // A file that came but is stale, does not parse or finds no room is refused, as is one that
    // was too large. Other failed transfers are not recorded, so they stay open to another try.
    if (verified && HasRoomFor(asset, text))
        TakeAsset(asset, text);
    else if (request.Succeeded() || request.WasTooLarge())
        m_RefusedAssets.Refuse(asset.assetName, asset.crc);
    // This has to run for every outcome: an asset left unfinished would keep the queue from
    // emptying, and the new assets would then be neither applied nor written as a last batch.
    FinishAsset(asset.assetName);
}

// The new assets are applied once the queue has emptied.
void cRemoteAssetData::FinishAsset(std::string_view assetName)
{
    m_AssetsToProcess.Finish(assetName);
    if (!m_AssetsToProcess.IsEmpty())
        return;
    if (m_AssetManifest.HasUnwritten())
        SaveManifest();
    m_bRefreshAssets = m_bRefreshAssets || !m_NewAssets.empty();
}

bool cRemoteAssetData::HasRoomFor(const sRemoteAsset& asset, const std::string& text) const
{
    const AssetManifest::Entry* held = m_AssetManifest.Find(asset.assetName);
    // The version being replaced is not counted. With 4,194,000 bytes held, 1,000 of them the old
    // version, a new one of 1,200 makes 4,194,200, which is within the limit of 4,194,304.
    return m_AssetManifest.Bytes() - (held ? held->assetData.size() : 0) + text.size() <= LargestAssets;
}

void cRemoteAssetData::TakeAsset(const sRemoteAsset& asset, const std::string& text)
try
{
    SetAsset(asset.assetName, text, asset.crc, false);
    // With 100 KB held, the write starts once 25 KB of it is unwritten. Smaller remainders wait
    // for FinishAsset.
    if (m_AssetManifest.UnwrittenBytes() * UnwrittenShare >= m_AssetManifest.Bytes())
        SaveManifest();
    // Noted before the event is raised, so that a listener that throws does not cost the object
    // its refresh.
    m_NewAssets.push_back(asset.assetName);
    OnAssetDataDownloaded.Raise(asset.assetName, text, m_AssetsToProcess.IsOnLast());
}
catch (const std::exception& error)
{
    Log::Warning("A new remote asset was not announced: {}", error.what());
}

// --- Applying ---

bool cRemoteAssetData::RegisterAsset(IRemoteAssetTarget* object)
{
    if (!object)
        return false;
    const std::string name = AssetNameOf(*object);
    // One object is held for each name: a second one registered under it takes the place of the
    // first in later refreshes.
    m_RegisteredObj[name] = object;
    return RefreshAssetObject(name, *object);
}

void cRemoteAssetData::UnregisterAsset(const IRemoteAssetTarget& object)
{
    m_RegisteredObj.erase(AssetNameOf(object));
}

void cRemoteAssetData::RefreshAssets(bool force)
{
    // The list and the flag are cleared before any object is touched, so whatever is added
    // meanwhile waits for a later refresh and is not lost.
    const std::vector<std::string> downloaded = std::exchange(m_NewAssets, {});
    m_bRefreshAssets = false;
    for (const auto& [name, object] : m_RegisteredObj)
        if (object && (force || std::ranges::count(downloaded, name) > 0))
            RefreshAssetObject(name, *object);
}

bool cRemoteAssetData::RefreshAssetObject(const std::string& assetName, IRemoteAssetTarget& object) const
{
    const AssetManifest::Entry* variant = m_AssetManifest.Find(assetName + m_AssetVariantSuffix);
    const AssetManifest::Entry* asset = variant ? variant : m_AssetManifest.Find(assetName);
    // A held variant that is no JSON object does not give way to the plain asset: the object keeps
    // its fields and the result is false.
    const std::optional<Json> fields = asset ? ParseJsonObject(asset->assetData) : std::nullopt;
    if (fields)
        object.OverwriteFields(*fields);
    return fields.has_value();
}

void cRemoteAssetData::SetVariantSuffix(const std::string& variant)
{
    const std::string suffix = variant.empty() ? "" : "_" + variant;
    // An unchanged variant stops here, so repeated calls do not overwrite the objects again.
    if (suffix == m_AssetVariantSuffix)
        return;
    m_AssetVariantSuffix = suffix;
    StoredSettings::SetString(ASSET_VARIANT_SUFFIX_KEY, suffix);
    // Forced, because the choice of asset has changed although nothing was downloaded.
    RefreshAssets(true);
}
} // namespace Varnow::RemoteData
