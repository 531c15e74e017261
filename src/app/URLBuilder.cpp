#include "app/URLBuilder.h"

#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "platform/phone/Phone.h"

namespace
{
// The identifier may come from a downloaded catalogue, so it must not be able to add to the query.
std::string Fill(std::string_view format, std::string_view identifier)
{
    return Replace(format, "{0}", PercentEncode(identifier));
}
} // namespace

std::string URLBuilder::app_format_web()
{
    return Settings::Text("store_web_url") + "/store/apps/details?id={0}";
}

std::string URLBuilder::GetAppInStoreURL(std::string_view identifier)
{
    return Fill(app_format_android, identifier);
}

std::string URLBuilder::GetAppInStoreURL(const QorApp*)
{
    return GetAppInStoreURL(Application::Identifier());
}

std::string URLBuilder::GetShareAppURL(const QorApp*)
{
    return Fill(app_format_web(), Application::Identifier());
}

void URLBuilder::ShowMoreGames()
{
    Phone::OpenURL("market://search?q=pub:Varnow");
}
