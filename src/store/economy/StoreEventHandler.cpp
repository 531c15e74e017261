#include "store/economy/StoreEventHandler.h"

#include "platform/inventory/StoreEvents.h"
#include "platform/socialnetwork/ProfileEvents.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/economy/cQorStoreManager.h"

namespace
{
constexpr auto RequestUpload = [](const auto&...) {
    if (cSocialPlayerManager::m_Instance)
        cSocialPlayerManager::m_Instance->RequestDatabaseUpload();
};

void onStoreInitialized()
{
    cQorStoreManager::m_Instance->StoreHasBeenInitialised();
}

cFacebookManager* ManagerOf(ProfileProvider provider)
{
    return provider == ProfileProvider::FACEBOOK ? cFacebookManager::m_Instance.Get() : nullptr;
}

void onProfileInitComplete()
{
    if (cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->OnInitComplete();
}

void onLoginSuccess(const UserProfile& profile)
{
    if (cFacebookManager* manager = ManagerOf(profile.provider))
        manager->FBLoginCallback_Success();
}

void onLoginCancelled(ProfileProvider provider)
{
    if (cFacebookManager* manager = ManagerOf(provider))
        manager->FBLoginCallback_Cancelled();
}

void onLoginFailed(ProfileProvider provider, const std::string& message)
{
    if (cFacebookManager* manager = ManagerOf(provider))
        manager->FBLoginCallback_Failed(message);
}

void onLogoutSuccess(ProfileProvider provider)
{
    if (cFacebookManager* manager = ManagerOf(provider))
        manager->FBLogoutCallback();
}

void onLogoutFailed(ProfileProvider provider, const std::string& /*message*/)
{
    onLogoutSuccess(provider); // the player wanted out, whatever the network says
}
} // namespace

StoreEventHandler::StoreEventHandler()
{
    ListenToStore();
    ListenToProfileModule();
}

// A change of currency needs no request here: it saves the game, and every save is uploaded.
void StoreEventHandler::ListenToStore()
{
    StoreEvents::OnStoreInitialized.Subscribe(this, onStoreInitialized);
    StoreEvents::OnItemPurchased.Subscribe(this, RequestUpload);
    StoreEvents::OnGoodEquipped.Subscribe(this, RequestUpload);
    StoreEvents::OnGoodUnequipped.Subscribe(this, RequestUpload);
    StoreEvents::OnGoodUpgrade.Subscribe(this, RequestUpload);
    StoreEvents::OnGoodBalanceChanged.Subscribe(this, RequestUpload);
}

void StoreEventHandler::ListenToProfileModule()
{
    ProfileEvents::OnProfileInitialized.Subscribe(this, onProfileInitComplete);
    ProfileEvents::OnLoginFinished.Subscribe(this, onLoginSuccess);
    ProfileEvents::OnLoginCancelled.Subscribe(this, onLoginCancelled);
    ProfileEvents::OnLoginFailed.Subscribe(this, onLoginFailed);
    ProfileEvents::OnLogoutFinished.Subscribe(this, onLogoutSuccess);
    ProfileEvents::OnLogoutFailed.Subscribe(this, onLogoutFailed);
}
