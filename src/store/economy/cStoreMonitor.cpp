/*
 * Turns the inventory's initialised event into one ConnectToStore call, from which derived
 * monitors start to read balances.
 */
#include "store/economy/cStoreMonitor.h"

#include "engine/core/Log.h"
#include "platform/inventory/StoreEvents.h"
#include "platform/inventory/StoreInventory.h"

cStoreMonitor::cStoreMonitor()
{
    StoreEvents::OnStoreInitialized.Subscribe(this, &cStoreMonitor::onStoreInitialized);
}

bool cStoreMonitor::CheckStoreConnection() const
{
    if (!connectedToStore)
        Log::Error("Store not initialized");
    return connectedToStore;
}

const VirtualCategory& cStoreMonitor::GetUpdatedCategory(const VirtualCategory& category)
{
    const VirtualCategory* registered = StoreInventory::FindCategory(category.name);
    return registered ? *registered : category;
}

void cStoreMonitor::onStoreInitialized()
{
    StoreEvents::OnStoreInitialized.Unsubscribe(this);
    // Set before ConnectToStore, so that code reached from the override already sees the store as
    // connected.
    connectedToStore = true;
    ConnectToStore();
}
