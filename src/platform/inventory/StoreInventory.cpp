/*
 * Keeps the player's currencies, goods, upgrades and equipment behind static functions that work
 * on the one instance. A change runs in three steps: SetBalance, SetUpgrade or Equip alters the
 * holdings in memory and queues its events, SaveHoldings stores the result, and SendReports posts
 * the events to the main thread. Initialize must come first, as it fills the catalogue and loads
 * the holdings. Gifts and equipment survive a failed save, but a purchase is rolled back.
 */
#include "platform/inventory/StoreInventory.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Unsaved.h"
#include "platform/inventory/StoreEvents.h"

#include <utility>

namespace
{
const VirtualItem* RequireItem(std::string_view itemId)
{
    const VirtualItem* item = StoreInventory::FindItem(itemId);
    if (!item)
        Log::Error("The inventory has no item {}", itemId);
    return item;
}

template <class T, class Test>
const T* FindIn(const std::vector<T>& all, Test test)
{
    // The pointer leads into the vector itself, so it holds only while the vector is left alone;
    // Initialize alone fills the catalogue.
    const auto found = std::ranges::find_if(all, test);
    return found == all.end() ? nullptr : &*found;
}
} // namespace

StoreInventory::StoreInventory(std::unique_ptr<InventoryStorage> storage) : m_Storage(std::move(storage))
{
    m_Instance = this;
}

void StoreInventory::Initialize(const IStoreCatalogue& catalogue)
{
    StoreInventory& self = *m_Instance;
    // A second catalogue would replace the items that earlier pointers and queued events refer to.
    if (std::exchange(self.m_Initialised, true))
        return Log::Error("The inventory is already initialised");

    self.m_Items = catalogue.GetCurrencies();
    std::ranges::move(catalogue.GetGoods(), std::back_inserter(self.m_Items));
    self.m_Categories = catalogue.GetCategories();
    self.m_Holdings = self.m_Storage->Load();
    StoreEvents::OnStoreInitialized.Raise();
}

const VirtualItem* StoreInventory::FindItem(std::string_view itemId)
{
    return FindIn(m_Instance->m_Items, [&](const VirtualItem& item) { return item.itemId == itemId; });
}

const VirtualCategory* StoreInventory::FindCategory(std::string_view name)
{
    return FindIn(m_Instance->m_Categories, [&](const VirtualCategory& category) { return category.name == name; });
}

const VirtualCategory* StoreInventory::GetCategoryOfGood(std::string_view itemId)
{
    return FindIn(m_Instance->m_Categories, [&](const VirtualCategory& category) { return category.Contains(itemId); });
}

int StoreInventory::GetItemBalance(std::string_view itemId)
{
    const auto& balances = m_Instance->m_Holdings.balances;
    const auto found = balances.find(itemId);
    return found == balances.end() ? 0 : found->second;
}

void StoreInventory::GiveItem(std::string_view itemId, int amount)
{
    if (const VirtualItem* item = RequireItem(itemId))
        m_Instance->CommitIf(m_Instance->SetBalance(*item, SaturatingAdd(GetItemBalance(itemId), amount)));
}

void StoreInventory::TakeItem(std::string_view itemId, int amount)
{
    // Saturating, because the negative of the lowest int does not fit an int.
    GiveItem(itemId, SaturatingMultiply(amount, -1));
}

StoreInventory::Purchase StoreInventory::BuyItem(std::string_view itemId, std::string payload)
{
    const VirtualItem* good = RequireItem(itemId);
    // A good without a price cannot be bought, nor can one whose currency is not in the catalogue.
    const VirtualItem* money = good && good->price ? RequireItem(good->price->itemId) : nullptr;
    if (!money)
        return Purchase::Failed;
    const int change = GetItemBalance(money->itemId) - good->price->amount;
    if (change < 0)
        return Purchase::InsufficientFunds;

    StoreInventory& self = *m_Instance;
    // A copy of everything, since the purchase may touch the money, the good and its current
    // upgrade.
    Holdings before = self.m_Holdings;
    self.m_Reports.push_back([good] { StoreEvents::OnItemPurchaseStarted.Raise(*good); });
    self.SetBalance(*money, change);
    // SetBalance refuses when the balance cannot grow. A lifetime good already owned would go from
    // 1 to 2, is held at 1, and the money comes back.
    if (!self.SetBalance(*good, SaturatingAdd(GetItemBalance(itemId), 1)) || !self.SaveHoldings())
    {
        // The failed save may be tried again later; by then it writes these restored holdings.
        self.m_Holdings = std::move(before);
        self.m_Reports.clear();
        return Purchase::Failed;
    }
    // Queued last, so listeners hear the start, the balance changes and then the purchase.
    self.m_Reports.push_back([good, payload] { StoreEvents::OnItemPurchased.Raise(*good, payload); });
    self.SendReports();
    return Purchase::Bought;
}

bool StoreInventory::IsGoodEquipped(std::string_view itemId)
{
    return m_Instance->m_Holdings.equipped.contains(itemId);
}

void StoreInventory::EquipGood(std::string_view itemId)
{
    if (const VirtualItem* good = FindItem(itemId); good && CanEquip(*good))
        m_Instance->CommitIf(m_Instance->Equip(*good));
    else
        Log::Error("The item {} cannot be equipped", itemId);
}

bool StoreInventory::CanEquip(const VirtualItem& good)
{
    return good.kind == VirtualItem::Kind::Equippable && GetItemBalance(good.itemId) > 0;
}

const VirtualItem* StoreInventory::GetCurrentUpgrade(std::string_view goodId)
{
    const auto& upgrades = m_Instance->m_Holdings.upgrades;
    const auto found = upgrades.find(goodId);
    return found == upgrades.end() ? nullptr : FindItem(found->second);
}

bool StoreInventory::SetBalance(const VirtualItem& item, int balance)
{
    // A lifetime item is owned or not, so 5 of it become 1; other balances only stop at 0 and the
    // largest int.
    balance = std::clamp(balance, 0, item.kind == VirtualItem::Kind::Lifetime ? 1 : INT32_MAX);
    // The change after clamping, which is what listeners are told: taking 10 from 4 reports -4.
    const int added = balance - GetItemBalance(item.itemId);
    if (added == 0)
        return false;

    m_Holdings.balances[item.itemId] = balance;
    auto& event = item.IsCurrency() ? StoreEvents::OnCurrencyBalanceChanged : StoreEvents::OnGoodBalanceChanged;
    m_Reports.push_back([&event, &item, balance, added] { event.Raise(item, balance, added); });
    // Gaining an upgrade also makes it the good's current one. Losing it leaves the current
    // upgrade as it is.
    if (item.kind == VirtualItem::Kind::Upgrade && added > 0)
        SetUpgrade(item);
    return true;
}

bool StoreInventory::SetUpgrade(const VirtualItem& upgrade)
{
    const VirtualItem* good = FindItem(upgrade.upgradedGoodId);
    // Comparing addresses is enough, as both pointers lead into the same item list.
    if (!good || GetCurrentUpgrade(good->itemId) == &upgrade)
        return false;
    m_Holdings.upgrades[good->itemId] = upgrade.itemId;
    m_Reports.push_back([good, &upgrade] { StoreEvents::OnGoodUpgrade.Raise(*good, upgrade); });
    return true;
}

bool StoreInventory::Equip(const VirtualItem& good)
{
    if (IsGoodEquipped(good.itemId))
        return false;
    // A category has one equipped good at a time, so the others come off, each with its own event,
    // before this one goes on.
    if (const VirtualCategory* category = GetCategoryOfGood(good.itemId))
        for (const std::string& otherId : category->goodIds)
            if (m_Holdings.equipped.erase(otherId))
                m_Reports.push_back([otherId] { StoreEvents::OnGoodUnequipped.Raise(*FindItem(otherId)); });
    m_Holdings.equipped.insert(good.itemId);
    m_Reports.push_back([&good] { StoreEvents::OnGoodEquipped.Raise(good); });
    return true;
}

// When the disk refuses, the player keeps what was earned: it is written again until it lands.
bool StoreInventory::CommitIf(bool changed)
{
    if (changed)
        SaveHoldings();
    SendReports();
    return changed;
}

bool StoreInventory::SaveHoldings()
{
    // The retry looks the inventory up afresh, and answers true when it is gone, as nothing is
    // left to write.
    return Unsaved::Note("the inventory", m_Storage->Save(m_Holdings),
                         [] { return !m_Instance || m_Instance->SaveHoldings(); });
}

void StoreInventory::SendReports()
{
    // The queue is emptied first and its order kept. A report refers to items of the inventory, so
    // it is dropped if the inventory has gone by the time it runs.
    for (auto& report : std::exchange(m_Reports, {}))
        MainThread::Post([inventory = m_Instance, report = std::move(report)] {
            if (inventory)
                report();
        });
}
