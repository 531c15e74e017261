#pragma once

#include "remotedata/ListedFiles.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Varnow::RemoteData
{
// What the text of the cross-promotion folder's manifest lists.
struct sCrossPromoListing
{
    bool isObject = false;          // false also for a text that does not parse, so that an error page empties nothing
    std::optional<AssetList> files; // none when it has no object of CRCs
};

// Reads a manifest's text as it goes, and keeps of its CRCs only the files that `isUsed` takes, so that a folder that
// lists thousands costs what the few that the panel can use do, and the rest of the text builds nothing at all. Files
// whose names could not be kept safely are left out, and so is one of `savedTextName`, as it would overwrite the saved
// manifest text, which shares the folder and the prefix of the downloads. A name listed twice keeps its first place
// and its last CRC, and a CRC that is no text or number is "", which no file matches.
sCrossPromoListing ReadCrossPromoListing(std::string_view text, std::string_view savedTextName,
                                         const std::function<bool(std::string_view name)>& isUsed);
} // namespace Varnow::RemoteData
