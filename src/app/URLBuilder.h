/*
 * Builds market and web links to an app's store page by putting a percent-encoded identifier in
 * place of {0}, and opens the store's search for the publisher's games.
 */
#pragma once

#include <string>
#include <string_view>

namespace Varnow
{
class QorApp;

// Links into the app store.
class URLBuilder
{
public:
    static constexpr std::string_view app_format_android = "market://details?id={0}";
    static std::string app_format_web();

    static std::string GetAppInStoreURL(std::string_view identifier);
    static std::string GetAppInStoreURL(const QorApp* app);
    static std::string GetShareAppURL(const QorApp* app);
    static void ShowMoreGames();
};
} // namespace Varnow

using Varnow::URLBuilder;
