/*
 * Turns the catalogue's JSON text into a list of games. ParseCatalog finds the "catalog" array and
 * hands each element to sCatalogItem::Parse, which gives a filled item or none, so one bad element
 * costs only its own game. The games keep the order of the text; m_iPriority is read here but not
 * applied.
 */
#include "remotedata/crosspromo/sCatalogItem.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/crosspromo/CrossPromoNames.h"
#include "remotedata/crosspromo/PromoLog.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
namespace
{
std::vector<std::string> FirstTags(const Json& element, std::string_view key)
{
    std::vector<std::string> tags = element.value(key, std::vector<std::string>());
    // The min keeps resize from padding a short list with empty strings.
    tags.resize(std::min(tags.size(), sCatalogItem::MostTags));
    return tags;
}
} // namespace

bool sCatalogItem::DoesTagExist(std::string_view tag) const
{
    return std::ranges::find(m_Tags, tag) != m_Tags.end();
}

// The three members read with at() are required; the others may be absent, but a wrong type still
// throws and drops the game.
std::optional<sCatalogItem> sCatalogItem::Parse(const Json& element)
try
{
    sCatalogItem item;
    element.at("iosBundleID").get_to(item.m_iosBundleID);
    element.at("video").get_to(item.m_Video);
    element.at("iosID").get_to(item.m_IOSID);
    item.m_AndroidBundleID = element.value("androidBundleID", item.m_iosBundleID);
    // Priority is expected as text: "5" gives 5, while a bare 5 throws.
    item.m_iPriority = ParseInt(element.value("priority", "")).value_or(LastPriority);
    item.m_Tags = FirstTags(element, "tags");
    item.m_URLSchemes = FirstTags(element, "urlSchemes");
    item.m_GameName = FirstCharacters(element.value("gameName", ""), LongestGameName);

    // "com.abc.chess" gives "varnowchess"; without a dot, rfind's npos plus 1 wraps to 0 and the
    // whole ID is used.
    const std::string scheme = "varnow" + item.m_iosBundleID.substr(item.m_iosBundleID.rfind('.') + 1);
    // Added after the cut to MostTags, so this scheme is never lost and the list can reach 33.
    if (std::ranges::find(item.m_URLSchemes, scheme) == item.m_URLSchemes.end())
        item.m_URLSchemes.push_back(scheme);
    return item;
}
catch (const Json::exception&)
{
    return std::nullopt;
}

std::optional<Catalog> ParseCatalog(std::string_view text, std::size_t mostGames)
{
    const std::optional<Json> json = ParseJsonObject(AsText(text));
    const Json* catalog = json ? FindMember(*json, "catalog") : nullptr;
    if (!catalog || !catalog->is_array())
    {
        PromoLog("GetCatalogItems : {}", !json      ? "Json was null"
                                         : !catalog ? "Doesnt contain catalog"
                                                    : "catalogItems = null");
        return std::nullopt;
    }

    Catalog games;
    // Only parsed games count towards mostGames, so broken elements take no place.
    for (auto element = catalog->begin(); element != catalog->end() && games.size() < mostGames; ++element)
        if (std::optional<sCatalogItem> game = sCatalogItem::Parse(*element))
            games.push_back(std::move(*game));
    // Kept, it would take the place of one that shows games, and its trailers would be given up.
    if (std::ranges::none_of(games, [](const sCatalogItem& game) { return CrossPromoNames::IsTrailer(game.m_Video); }))
    {
        // An empty list ends here too, as none_of holds for it.
        PromoLog("GetCatalogItems : no game that the panel can show");
        return std::nullopt;
    }
    return games;
}
} // namespace Varnow::RemoteData
