#pragma once

#include "engine/core/Ref.h"

#include <string>

enum class ProfileProvider;
struct UserProfile;
struct VirtualItem;

namespace Varnow::Store
{
// Passes on what the inventory reports: changes of goods to the online player document, and the logins of its profile
// module to the social network.
class StoreEventHandler : public Trackable
{
public:
    StoreEventHandler();

private:
    void ListenToStore();
    void ListenToProfileModule();
    static void RequestUpload();

    static void onStoreInitialized();
    static void onItemPurchaseStarted(const VirtualItem&) {}
    static void onItemPurchased(const VirtualItem&, const std::string&) { RequestUpload(); }
    static void onGoodEquipped(const VirtualItem&) { RequestUpload(); }
    static void onGoodUnequipped(const VirtualItem&) { RequestUpload(); }
    static void onGoodUpgrade(const VirtualItem&, const VirtualItem&) { RequestUpload(); }
    static void onGoodBalanceChanged(const VirtualItem&, int, int) { RequestUpload(); }
    static void onCurrencyBalanceChanged(const VirtualItem&, int, int) {} // it saves the game, which uploads it

    static void onProfileInitComplete();
    static void onLoginSuccess(const UserProfile& profile);
    static void onLoginCancelled(ProfileProvider provider);
    static void onLoginFailed(ProfileProvider provider, const std::string& message);
    static void onLogoutSuccess(ProfileProvider provider);
    static void onLogoutFailed(ProfileProvider provider, const std::string& message);
    static void onSocialActionStarted(ProfileProvider) {}
    static void onSocialActionFinished(ProfileProvider) {}
    static void onSocialActionFailed(ProfileProvider) {}
    static void onSocialActionCancelled(ProfileProvider) {}
};
} // namespace Varnow::Store

using Varnow::Store::StoreEventHandler;
