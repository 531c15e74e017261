#include "remotedata/crosspromo/sCatalogItem.h"

#include "engine/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
bool sCatalogItem::DoesTagExist(std::string_view tag) const
{
    return std::ranges::find(m_Tags, tag) != m_Tags.end();
}

std::optional<sCatalogItem> sCatalogItem::Parse(const Json& element)
try
{
    sCatalogItem item;
    element.at("iosBundleID").get_to(item.m_iosBundleID);
    element.at("video").get_to(item.m_Video);
    element.at("iosID").get_to(item.m_IOSID);
    item.m_AndroidBundleID = element.value("androidBundleID", item.m_iosBundleID);
    item.m_iPriority = ParseInt(element.value("priority", "")).value_or(LastPriority);
    item.m_Tags = element.value("tags", item.m_Tags);
    item.m_URLSchemes = element.value("urlSchemes", item.m_URLSchemes);
    item.m_GameName = element.value("gameName", "");

    const std::string scheme = "varnow" + item.m_iosBundleID.substr(item.m_iosBundleID.rfind('.') + 1);
    if (std::ranges::find(item.m_URLSchemes, scheme) == item.m_URLSchemes.end())
        item.m_URLSchemes.push_back(scheme);
    return item;
}
catch (const Json::exception&)
{
    return std::nullopt;
}
} // namespace Varnow::RemoteData
