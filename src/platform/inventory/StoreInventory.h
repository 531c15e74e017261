#pragma once

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "platform/inventory/InventoryStorage.h"
#include "platform/inventory/VirtualItem.h"

#include <functional>

// The virtual-goods inventory. Whoever owns the platform owns the one instance; the game uses its static front and
// listens to StoreEvents. Before Initialize no item is known and every balance is 0.
class StoreInventory : public Trackable
{
public:
    enum class Purchase
    {
        Bought,
        InsufficientFunds,
        Failed // nothing was taken or given
    };

    explicit StoreInventory(std::unique_ptr<InventoryStorage> storage);

    static void Initialize(const IStoreCatalogue& catalogue);
    static const VirtualItem* FindItem(std::string_view itemId);
    static const VirtualCategory* FindCategory(std::string_view name);
    static const VirtualCategory* GetCategoryOfGood(std::string_view itemId);

    static int GetItemBalance(std::string_view itemId);
    static void GiveItem(std::string_view itemId, int amount);
    static void TakeItem(std::string_view itemId, int amount); // a balance never falls below 0
    static Purchase BuyItem(std::string_view itemId, std::string payload = {});

    static bool IsGoodEquipped(std::string_view itemId);
    static void EquipGood(std::string_view itemId); // one that is not owned is refused with an error
    static const VirtualItem* GetCurrentUpgrade(std::string_view goodId);

    // The store section of the online player document.
    static Json BuildLocalItemBalances(); // {"currency_keys":3,...}: every item, in catalogue order
    static Json BuildLocalItemUpgrades(); // {"<good id>":"<level>|<upgrade id>"}
    static Json BuildLocalItemEquips();   // ["zb_rookie","court_hardwood"]

    // Each takes the JSON text of the above, skips what it cannot use, and answers whether anything changed.
    static bool UpdateStoreItemBalancesFromSync(std::string_view itemBalances);
    static bool UpdateStoreItemUpgradesFromSync(std::string_view upgrades);
    static bool UpdateStoreEquipFromSync(std::string_view equips);

private:
    static inline Ref<StoreInventory> m_Instance;

    // These change the holdings in memory and note the events; CommitIf then stores the one and sends the other.
    bool SetBalance(const VirtualItem& item, int balance);
    bool SetUpgrade(const VirtualItem& upgrade);
    bool Equip(const VirtualItem& good);
    bool CommitIf(bool changed); // answers `changed`
    bool SaveHoldings();         // a refusal is written again, with the holdings as they are by then
    void SendReports();

    static bool CanEquip(const VirtualItem& good);
    int LevelOf(const VirtualItem& upgrade) const;

    std::unique_ptr<InventoryStorage> m_Storage;
    std::vector<VirtualItem> m_Items;
    std::vector<VirtualCategory> m_Categories;
    Holdings m_Holdings;
    std::vector<std::function<void()>> m_Reports;
    bool m_Initialised = false;
};
