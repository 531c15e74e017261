/*
 * Reads the balance once on connection and then follows the balance events, so ownership stays
 * current without a query to the inventory each time.
 */
#include "store/economy/cGoodMonitor.h"

#include "platform/inventory/StoreEvents.h"
#include "platform/inventory/StoreInventory.h"

void cGoodMonitor::ConnectToStore()
{
    m_Owned = StoreInventory::GetItemBalance(m_ItemId) > 0;
    StoreEvents::OnGoodBalanceChanged.Subscribe(this, &cGoodMonitor::onGoodBalanceChanged);
}

void cGoodMonitor::onGoodBalanceChanged(const VirtualItem& good, int balance, int /*amountAdded*/)
{
    if (good.itemId == m_ItemId)
        m_Owned = balance > 0;
}
