#pragma once

#include "engine/core/Event.h"
#include "platform/inventory/VirtualItem.h"

// What the inventory reports. A change is made inside the call that asks for it, and reported at the start of the next
// frame; only OnStoreInitialized is raised inside its call.
namespace StoreEvents
{
inline Event<> OnStoreInitialized;
inline Event<const VirtualItem&, int, int> OnCurrencyBalanceChanged; // the balance, and the amount added
inline Event<const VirtualItem&, int, int> OnGoodBalanceChanged;     // the same
inline Event<const VirtualItem&> OnGoodEquipped;
inline Event<const VirtualItem&> OnGoodUnequipped;
inline Event<const VirtualItem&, const VirtualItem&> OnGoodUpgrade; // the good, and its current upgrade
inline Event<const VirtualItem&> OnItemPurchaseStarted;
inline Event<const VirtualItem&, const std::string&> OnItemPurchased; // with the buyer's payload
} // namespace StoreEvents
