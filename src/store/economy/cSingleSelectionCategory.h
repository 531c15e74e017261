#pragma once

#include "engine/core/Event.h"
#include "store/economy/cStoreMonitor.h"

// A category of equippable goods of which exactly one is selected: the character, or the court. It sees to it that the
// starting item is owned, and selected when nothing else is.
class cSingleSelectionCategory : public cStoreMonitor
{
public:
    enum class EventType
    {
        ALREADY_UNLOCKED,
        NEWLY_UNLOCKED,
        NEWLY_LOCKED,
        ALREADY_SELECTED,
        NEWLY_SELECTED
    };

    using Observer = std::function<void(EventType eventType, const std::string& itemId)>;

    explicit cSingleSelectionCategory(VirtualCategory watched) : category(std::move(watched)) {}

    const std::string& SelectedItem() const { return selectedItemId; } // empty until there is one
    void Select(const std::string& itemId);
    const std::string& StartingItem() const { return startingItemId; }
    void SetStartingItem(const std::string& itemId);

    // A new observer first hears what is already unlocked and selected. The subscription ends with its owner.
    void Subscribe(const Trackable* owner, Observer observer);
    void Unsubscribe(const Trackable* owner) { observers.Unsubscribe(owner); }

    template <class Owner>
    void Subscribe(Owner* owner, void (Owner::*method)(EventType, const std::string&))
    {
        Subscribe(owner, std::bind_front(method, owner));
    }

private:
    void ConnectToStore() override;
    void ProvideStartingItem(bool notify);
    void Replay(const Observer& observer) const;
    void ChangeSelection(const std::string& itemId);
    void onGoodBalanceChanged(const VirtualItem& good, int balance, int amountAdded);
    void onGoodEquipped(const VirtualItem& good);

    std::string selectedItemId;
    VirtualCategory category;
    std::string startingItemId;
    std::string equippedItemId; // the last one that the inventory reported
    Event<EventType, const std::string&> observers;
};
