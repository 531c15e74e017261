/*
 * Keeps three ids apart: the starting item, the selected item that observers hear about, and the
 * equipped item that the inventory last reported. Select changes the selection at once and then
 * asks the inventory to equip it; the inventory's events come back through the two handlers, which
 * bring the state into line. Observers get a replay of the present state when the store connects,
 * or on subscribing if that is later, and hear changes from then on.
 */
#include "store/economy/cSingleSelectionCategory.h"

#include "engine/core/Log.h"
#include "platform/inventory/StoreEvents.h"
#include "platform/inventory/StoreInventory.h"

namespace
{
bool IsOwned(std::string_view itemId)
{
    return StoreInventory::GetItemBalance(itemId) > 0;
}
} // namespace

void cSingleSelectionCategory::Select(const std::string& itemId)
{
    if (!CheckStoreConnection())
        return;
    if (!category.Contains(itemId))
        Log::Error("Item {} not found in category {}", itemId, category.name);
    if (!IsOwned(itemId))
        Log::Error("Item {} in category {} is locked", itemId, category.name);
    // Observers hear of the change here; when the equip event returns with the same id,
    // ChangeSelection finds nothing new and does not raise it twice.
    ChangeSelection(itemId);
    StoreInventory::EquipGood(itemId);
}

void cSingleSelectionCategory::SetStartingItem(const std::string& itemId)
{
    if (itemId == startingItemId)
        return;
    // Replay reports the starting item as unlocked even if it is not owned, so losing that role
    // without being owned has to be announced as a lock.
    if (connectedToStore && !startingItemId.empty() && !IsOwned(startingItemId))
        observers.Raise(EventType::NEWLY_LOCKED, startingItemId);
    startingItemId = itemId;
    if (connectedToStore)
        ProvideStartingItem(true);
}

void cSingleSelectionCategory::Subscribe(const Trackable* owner, Observer observer)
{
    if (connectedToStore)
        Replay(observer);
    observers.Subscribe(owner, std::move(observer));
}

void cSingleSelectionCategory::ConnectToStore()
{
    category = GetUpdatedCategory(category);
    StoreEvents::OnGoodBalanceChanged.Subscribe(this, &cSingleSelectionCategory::onGoodBalanceChanged);
    StoreEvents::OnGoodEquipped.Subscribe(this, &cSingleSelectionCategory::onGoodEquipped);

    const auto equipped = std::ranges::find_if(category.goodIds, StoreInventory::IsGoodEquipped);
    if (equipped != category.goodIds.end())
        selectedItemId = equippedItemId = *equipped;
    // Silent, because the replay on the next line reports the starting item and the selection as
    // existing state.
    ProvideStartingItem(false);
    Replay([this](EventType eventType, const std::string& itemId) { observers.Raise(eventType, itemId); });
}

void cSingleSelectionCategory::ProvideStartingItem(bool notify)
{
    if (!category.Contains(startingItemId))
        return;
    // Read before the grant, which may change the answer that the steps below rely on.
    const bool wasOwned = IsOwned(startingItemId);
    if (!wasOwned)
        StoreInventory::GiveItem(startingItemId, 1);
    if (!wasOwned && notify)
        observers.Raise(EventType::NEWLY_UNLOCKED, startingItemId);
    if (!selectedItemId.empty())
        return;

    selectedItemId = startingItemId;
    if (wasOwned) // one that was just given is equipped when its balance is reported
        StoreInventory::EquipGood(startingItemId);
    if (notify)
        observers.Raise(EventType::NEWLY_SELECTED, selectedItemId);
}

void cSingleSelectionCategory::Replay(const Observer& observer) const
{
    for (const std::string& itemId : category.goodIds)
        if (itemId == startingItemId || IsOwned(itemId))
            observer(EventType::ALREADY_UNLOCKED, itemId);
    if (!selectedItemId.empty())
        observer(EventType::ALREADY_SELECTED, selectedItemId);
}

void cSingleSelectionCategory::ChangeSelection(const std::string& itemId)
{
    if (itemId == selectedItemId)
        return;
    selectedItemId = itemId;
    observers.Raise(EventType::NEWLY_SELECTED, itemId);
}

void cSingleSelectionCategory::onGoodBalanceChanged(const VirtualItem& good, int balance, int amountAdded)
{
    if (!category.Contains(good.itemId))
        return;
    const bool isOwned = balance > 0;
    // The earlier balance is balance - amountAdded, so this tests whether it was above 0. Going
    // from 0 to 1 gives 1 < 1, not owned before; going from 1 to 0 gives -1 < 0, owned before.
    const bool wasOwned = amountAdded < balance;
    if (isOwned != wasOwned && good.itemId != startingItemId)
        observers.Raise(isOwned ? EventType::NEWLY_UNLOCKED : EventType::NEWLY_LOCKED, good.itemId);
    // Completes the equip that ProvideStartingItem left out for an item it had just given.
    if (isOwned && equippedItemId.empty() && good.itemId == selectedItemId)
        StoreInventory::EquipGood(good.itemId);
}

void cSingleSelectionCategory::onGoodEquipped(const VirtualItem& good)
{
    if (!category.Contains(good.itemId) || good.itemId == equippedItemId)
        return;
    equippedItemId = good.itemId;
    ChangeSelection(good.itemId);
}
