#pragma once

#include "engine/core/Ref.h"
#include "platform/inventory/VirtualItem.h"

// Watches some part of the inventory, from the moment that the inventory is ready.
class cStoreMonitor : public Trackable
{
protected:
    cStoreMonitor();

    virtual void ConnectToStore() = 0;
    bool CheckStoreConnection() const; // logs an error when there is none
    static const VirtualCategory& GetUpdatedCategory(const VirtualCategory& category);

    bool connectedToStore = false;

private:
    void onStoreInitialized();
};
