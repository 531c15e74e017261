/*
 * Ownership reads false until the inventory is ready, because the base class calls ConnectToStore
 * only then; IsOwned just returns the cached flag.
 */
#pragma once

#include "store/economy/cStoreMonitor.h"

// Knows whether the player owns one particular good.
class cGoodMonitor : public cStoreMonitor
{
public:
    explicit cGoodMonitor(std::string itemId) : m_ItemId(std::move(itemId)) {}

    bool IsOwned() const { return m_Owned; }

private:
    void ConnectToStore() override;
    void onGoodBalanceChanged(const VirtualItem& good, int balance, int amountAdded);

    std::string m_ItemId;
    bool m_Owned = false;
};
