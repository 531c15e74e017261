#pragma once

#include "engine/core/Strings.h"

#include <algorithm>
#include <string>
#include <string_view>

// How the files of the cross-promotion folder are named, here and on the host.
namespace Varnow::RemoteData::CrossPromoNames
{
inline constexpr std::string_view CatalogName = "Catalog.json";

inline bool IsJson(std::string_view name)
{
    return name.find(".json") != name.npos;
}

// The name under which a listed file is kept: a JSON file's text is kept with its length before it.
inline std::string LocalKey(std::string_view name)
{
    return IsJson(name) ? std::string(name) + ".dat" : std::string(name);
}

// The listed name that a local key stands for.
inline std::string ListedName(const std::string& key)
{
    const std::string name = key.ends_with(".dat") ? key.substr(0, key.size() - 4) : key;
    return LocalKey(name) == key ? name : key;
}

// A listed name becomes part of a path on this phone.
inline bool IsUnsafeName(std::string_view name)
{
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; };
    return name.empty() || name.find("..") != name.npos || std::ranges::any_of(name, isForbidden);
}

// A file of a kind that the video player opens; the catalogue may name others, which could never play.
inline bool IsTrailer(std::string_view name)
{
    return ToLower(name).ends_with(".mp4");
}
} // namespace Varnow::RemoteData::CrossPromoNames
