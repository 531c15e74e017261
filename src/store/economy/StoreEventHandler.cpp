/*
 * Connects the inventory's and the profile module's events to the managers that act on them. The
 * constructor subscribes to both groups. Changes to goods end in a request to upload the player
 * document, the end of the store's initialisation goes to the store manager, and login events go
 * to the Facebook manager. The handlers are static and keep no state, so each event is dealt with
 * on its own.
 */
#include "store/economy/StoreEventHandler.h"

#include "platform/inventory/StoreEvents.h"
#include "platform/socialnetwork/ProfileEvents.h"
#include "social/network/cFacebookManager.h"
#include "social/players/cSocialPlayerManager.h"
#include "store/economy/cQorStoreManager.h"

namespace
{
// Null for any other provider, and also while no Facebook manager exists. Callers test the result,
// so such events are dropped.
cFacebookManager* ManagerOf(ProfileProvider provider)
{
    return provider == ProfileProvider::FACEBOOK ? cFacebookManager::m_Instance.Get() : nullptr;
}
} // namespace

// Constructing the object is all it takes to start listening.
StoreEventHandler::StoreEventHandler()
{
    ListenToStore();
    ListenToProfileModule();
}

void StoreEventHandler::ListenToStore()
{
    StoreEvents::OnStoreInitialized.Subscribe(this, onStoreInitialized);
    StoreEvents::OnItemPurchaseStarted.Subscribe(this, onItemPurchaseStarted);
    StoreEvents::OnItemPurchased.Subscribe(this, onItemPurchased);
    StoreEvents::OnGoodEquipped.Subscribe(this, onGoodEquipped);
    StoreEvents::OnGoodUnequipped.Subscribe(this, onGoodUnequipped);
    StoreEvents::OnGoodUpgrade.Subscribe(this, onGoodUpgrade);
    StoreEvents::OnGoodBalanceChanged.Subscribe(this, onGoodBalanceChanged);
    // Subscribed although its handler is empty: the upload for a currency change comes by way of
    // the saved game.
    StoreEvents::OnCurrencyBalanceChanged.Subscribe(this, onCurrencyBalanceChanged);
}

void StoreEventHandler::ListenToProfileModule()
{
    ProfileEvents::OnProfileInitialized.Subscribe(this, onProfileInitComplete);
    ProfileEvents::OnLoginFinished.Subscribe(this, onLoginSuccess);
    ProfileEvents::OnLoginCancelled.Subscribe(this, onLoginCancelled);
    ProfileEvents::OnLoginFailed.Subscribe(this, onLoginFailed);
    ProfileEvents::OnLogoutFinished.Subscribe(this, onLogoutSuccess);
    ProfileEvents::OnLogoutFailed.Subscribe(this, onLogoutFailed);
    // The handlers of the four social action events are empty, so these events have no effect
    // here.
    ProfileEvents::OnSocialActionStarted.Subscribe(this, onSocialActionStarted);
    ProfileEvents::OnSocialActionFinished.Subscribe(this, onSocialActionFinished);
    ProfileEvents::OnSocialActionFailed.Subscribe(this, onSocialActionFailed);
    ProfileEvents::OnSocialActionCancelled.Subscribe(this, onSocialActionCancelled);
}

// Without a social player manager the request is dropped, not kept for later.
void StoreEventHandler::RequestUpload()
{
    if (cSocialPlayerManager::m_Instance)
        cSocialPlayerManager::m_Instance->RequestDatabaseUpload();
}

void StoreEventHandler::onStoreInitialized()
{
    // The store manager must exist by the time the inventory reports that it is ready, as the
    // instance is used without a test.
    cQorStoreManager::m_Instance->StoreHasBeenInitialised();
}

void StoreEventHandler::onProfileInitComplete()
{
    // This event names no provider, so it goes to the Facebook manager directly instead of through
    // ManagerOf.
    if (cFacebookManager::m_Instance)
        cFacebookManager::m_Instance->OnInitComplete();
}

void StoreEventHandler::onLoginSuccess(const UserProfile& profile)
{
    // The provider is taken from the profile here, while the other login and logout events pass it
    // themselves.
    if (cFacebookManager* manager = ManagerOf(profile.provider))
        manager->FBLoginCallback_Success();
}

void StoreEventHandler::onLoginCancelled(ProfileProvider provider)
{
    // Giving up a login has a callback of its own, apart from a failure, which also carries a
    // message.
    if (cFacebookManager* manager = ManagerOf(provider))
        manager->FBLoginCallback_Cancelled();
}

void StoreEventHandler::onLoginFailed(ProfileProvider provider, const std::string& message)
{
    if (cFacebookManager* manager = ManagerOf(provider))
        manager->FBLoginCallback_Failed(message);
}

void StoreEventHandler::onLogoutSuccess(ProfileProvider provider)
{
    if (cFacebookManager* manager = ManagerOf(provider))
        manager->FBLogoutCallback();
}

void StoreEventHandler::onLogoutFailed(ProfileProvider provider, const std::string& /*message*/)
{
    // A failed logout takes the same path as a finished one, so the manager gets the same callback
    // and the message is dropped.
    onLogoutSuccess(provider); // the player wanted out, whatever the network says
}
