/*
 * Holds the remote settings of the cross-promotion panels: the tags that qualify a game, and the
 * loops and completed runs that each location asks for. It registers for one named data set and at
 * once reads what that set already holds; later deliveries take the same path. An accepted text
 * replaces the tags and locations, and the player then rebuilds its list from them.
 */
#include "remotedata/crosspromo/cCrossPromoVideoLocations.h"

#include "engine/core/Numbers.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/crosspromo/PromoLog.h"
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"
#include "remotedata/crosspromo/sCatalogItem.h"

#include <nlohmann/json.hpp>

using namespace Varnow::RemoteData;

namespace
{
// Given as a number or as a text.
std::optional<int> WholeNumber(const Json& object, std::string_view key)
{
    // Both 3 and "3" give 3. A missing key gives none, and so the caller's default.
    const Json* value = FindMember(object, key);
    return value ? ParseInt(TextForm(*value)) : std::nullopt;
}
} // namespace

void cCrossPromoVideoLocations::LinkRemoteData()
{
    if (!Hub().m_RemoteDataManager)
        return;
    m_RemoteData = Hub().m_RemoteDataManager->GetRemoteDataSetWithName(m_RemoteDataName);
    if (!m_RemoteData)
        return;
    cRemoteDataManager::RegisterComponent(this, &cCrossPromoVideoLocations::OnRemoteDataProcessed, m_RemoteDataName);
    // Data that came before the registration would otherwise wait for the next delivery.
    OnRemoteDataProcessed(*m_RemoteData, m_RemoteDataName);
}

void cCrossPromoVideoLocations::OnDestroy()
{
    cRemoteDataManager::UnregisterComponent(this);
}

void cCrossPromoVideoLocations::OnRemoteDataProcessed(cRemoteData& remoteData, const std::string& crcName)
{
    if (crcName != m_RemoteDataName)
        return;
    PromoLog("locations remotedata processed started");
    // Unchanged data is still read while no locations are held, or the first call could leave the
    // panels without settings.
    if (remoteData.m_DownloadedJson.empty() || (!remoteData.m_bDataChanged && !m_Locations.empty()))
        return;

    m_RemoteTags.clear();
    m_Locations.clear();
    const std::optional<Json> json = remoteData.ParseJsonString();
    if (const Json* crossPromo = json ? FindMember(*json, "crosspromo") : nullptr)
    {
        ReadSettings(*crossPromo);
        // Comes after ReadSettings, because the player picks its games by the tags just read.
        Hub().m_CrossPromoVideoPlayer->UpdateCatalog();
    }
}

// A malformed part is left out.
void cCrossPromoVideoLocations::ReadSettings(const Json& crossPromo)
{
    if (const Json* tags = FindMember(crossPromo, "tags"); tags && tags->is_array())
        for (auto tag = tags->begin(); tag != tags->end() && m_RemoteTags.size() < sCatalogItem::MostTags; ++tag)
            m_RemoteTags.push_back(TextForm(*tag));

    if (const Json* locations = FindMember(crossPromo, "locations"); locations && locations->is_object())
        for (const auto& [name, location] : locations->items())
            if (location.is_object())
                m_Locations.push_back({name, WholeNumber(location, "videoloops").value_or(-1),
                                       WholeNumber(location, "gamesplayed").value_or(0)});

    // Without this key the earlier value stays, unlike the tags and locations, which were cleared
    // before.
    if (const std::optional<int> noAdsDisables = WholeNumber(crossPromo, "noAdsDisables"))
        m_bDisabledOnNoAds = *noAdsDisables > 0;
}

// Null for an unknown name. The pointer leads into m_Locations, so it must not be kept past the
// next delivery, which refills that list.
const cCrossPromoVideoLocations::cXProLocationInfo* cCrossPromoVideoLocations::GetLocationInfo(
    std::string_view location) const
{
    if (m_Locations.empty())
        PromoLog("locations = 0");
    const auto info = std::ranges::find(m_Locations, location, &cXProLocationInfo::name);
    return info == m_Locations.end() ? nullptr : &*info;
}
