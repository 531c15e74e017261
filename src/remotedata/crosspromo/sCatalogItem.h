#pragma once

#include "engine/core/Json.h"

#include <vector>

namespace Varnow::RemoteData
{
// One of the maker's games, as the cross-promotion catalogue describes it.
struct sCatalogItem
{
    static constexpr int LastPriority = 9999;
    static constexpr std::size_t LongestGameName = 64; // characters: what the panel's line shows
    // Of a game's tags or URL schemes, and of the settings' tags. Each of a game's tags meets every tag of the
    // settings, and each scheme is asked of the phone, at every resume; a maker names a few.
    static constexpr std::size_t MostTags = 32;

    std::string m_iosBundleID;
    std::string m_AndroidBundleID;
    std::string m_Video;
    std::string m_IOSID;
    int m_iPriority = LastPriority; // lower plays first
    std::vector<std::string> m_Tags;
    std::vector<std::string> m_URLSchemes;
    std::string m_GameName;

    bool DoesTagExist(std::string_view tag) const;

    static std::optional<sCatalogItem> Parse(const Json& element); // none when a member is missing or of the wrong type
};

using Catalog = std::vector<sCatalogItem>;

// The games of a catalogue's text, at most `mostGames` of them; none when it is not a catalogue, or when none of them
// names a trailer that the panel can play.
std::optional<Catalog> ParseCatalog(std::string_view text, std::size_t mostGames);
} // namespace Varnow::RemoteData

using Varnow::RemoteData::sCatalogItem;
