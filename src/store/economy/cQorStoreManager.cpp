/*
 * Puts lookups by item id, free grants and affordability checks in front of StoreInventory, which
 * holds the balances. Awake creates the monitors and publishes them through the hub; Start then
 * initialises the inventory, so the monitors have subscribed before that begins. A grant goes to
 * the inventory first and then raises one of this class's own events, which carry the reason. The
 * grant and take overloads that accept an id look the item up and pass it on to those that accept
 * a pointer.
 */
#include "store/economy/cQorStoreManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Terms.h"
#include "game/cMasterManager.h"
#include "platform/inventory/StoreInventory.h"
#include "platform/socialnetwork/ProfileEvents.h"
#include "store/economy/StoreEventHandler.h"
#include "store/economy/cGoodMonitor.h"
#include "store/economy/cSingleSelectionCategory.h"

namespace
{
std::string TextOf(std::string_view itemId, std::string VirtualItem::*text, bool translate)
{
    const VirtualItem* item = StoreInventory::FindItem(itemId);
    if (!item)
        return {};
    // When translating, the field's text serves as the key for Terms, and a key without a term
    // gives an empty string, not the key itself.
    const std::string* shown = translate ? Terms::Find(item->*text) : &(item->*text);
    return shown ? *shown : "";
}

const VirtualPrice* PriceOf(std::string_view itemId)
{
    const VirtualItem* item = StoreInventory::FindItem(itemId);
    // Null covers both an unknown id and an item without a price, so callers cannot tell the two
    // apart.
    return item && item->price ? &*item->price : nullptr;
}

// "1,250"
std::string GroupDigits(int amount)
{
    // Recurses on the thousands and pads the last group with zeros: 1002003 splits into 1002,
    // which becomes "1,002", and 3, which becomes "003".
    return amount < 1000 ? std::to_string(amount) : fmt::format("{},{:03}", GroupDigits(amount / 1000), amount % 1000);
}
} // namespace

// Defaulted here and not in the header, because deleting the unique_ptr members needs the complete
// types that this file includes.
cQorStoreManager::cQorStoreManager() = default;
cQorStoreManager::~cQorStoreManager() = default;

void cQorStoreManager::Awake()
{
    // A second instance stops here without monitors, and Start skips it as well, so the store is
    // set up by the first one only.
    if (m_Instance)
        return;
    m_Instance = this;
    m_Characters = std::make_unique<cSingleSelectionCategory>(QorStore::CHARACTERS_CATEGORY);
    m_Courts = std::make_unique<cSingleSelectionCategory>(QorStore::COURTS_CATEGORY);
    m_NoAds = std::make_unique<cGoodMonitor>(QorStore::REMOVE_ADVERTS_01_ITEM_ID);
    Hub().Characters = *m_Characters;
    Hub().Courts = *m_Courts;
    Hub().NoAds = *m_NoAds;

    // The lookup holds positions in m_CurrencyIcons, so reordering that list after Awake would
    // return the wrong icons. If a name occurs twice, emplace keeps the first.
    for (std::size_t index = 0; index < m_CurrencyIcons.size(); ++index)
        m_CurrencyIconLookup.emplace(m_CurrencyIcons[index].m_CurrencyName, index);
}

void cQorStoreManager::Start()
{
    if (m_Instance == this)
        SetupStore();
}

void cQorStoreManager::SetupStore()
{
    m_EventHandler = std::make_unique<StoreEventHandler>();
    m_EconomySaveStructureVersion = QorStore::Version;
    StoreInventory::Initialize(QorStore());
    m_UseStoreProfile = ProfileEvents::m_Instance != nullptr; // the module initialises itself when it starts
}

int cQorStoreManager::GetItemBalance(std::string_view itemId) const
{
    return StoreInventory::GetItemBalance(itemId);
}

int cQorStoreManager::GetItemBalance(const VirtualItem* good) const
{
    return good ? GetItemBalance(good->itemId) : 0;
}

void cQorStoreManager::GiveCurrencyForFree(const std::string& currencyId, int amount, const std::string& why)
{
    StoreInventory::GiveItem(currencyId, amount);
    OnGiveCurrencyForFree.Raise(currencyId, amount, why);
}

void cQorStoreManager::GiveItemForFree(const VirtualItem* item, int amount, const std::string& why, bool bSilent)
{
    if (!item)
        return;
    // Currency is announced by the other event, which carries the amount but no silent flag, so
    // bSilent has no effect on it.
    if (item->IsCurrency())
        return GiveCurrencyForFree(item->itemId, amount, why);
    StoreInventory::GiveItem(item->itemId, amount);
    OnGiveItemForFree.Raise(item->itemId, why, bSilent);
}

void cQorStoreManager::GiveItemForFree(std::string_view itemId, int amount, const std::string& why, bool bSilent)
{
    if (const VirtualItem* item = StoreInventory::FindItem(itemId))
        GiveItemForFree(item, amount, why, bSilent);
    else
        Log::Info("GiveItemForFree : virtual item '{}' not found in store", itemId);
}

void cQorStoreManager::TakeItem(const VirtualItem* good, int amount, std::string_view /*why*/)
{
    if (good)
        StoreInventory::TakeItem(good->itemId, amount);
}

void cQorStoreManager::TakeItem(std::string_view itemId, int amount, std::string_view why)
{
    // An unknown id becomes a null pointer, which the other overload ignores, so nothing is logged
    // here, unlike in GiveItemForFree.
    TakeItem(StoreInventory::FindItem(itemId), amount, why);
}

bool cQorStoreManager::CanAffordItem(const VirtualItem& good) const
{
    // A good without a price counts as affordable; for one that costs 100, a balance of exactly
    // 100 is enough.
    return !good.price || CanAffordItem(good.price->itemId, good.price->amount);
}

bool cQorStoreManager::CanAffordItem(std::string_view currencyId, int amountNeeded) const
{
    return GetItemBalance(currencyId) >= amountNeeded;
}

std::string cQorStoreManager::GetItemName(std::string_view itemId, bool translate) const
{
    return TextOf(itemId, &VirtualItem::name, translate);
}

std::string cQorStoreManager::GetItemDescription(std::string_view itemId, bool translate) const
{
    return TextOf(itemId, &VirtualItem::description, translate);
}

std::string cQorStoreManager::GetItemCurrencyID(std::string_view itemId) const
{
    const VirtualPrice* price = PriceOf(itemId);
    return price ? price->itemId : "";
}

std::string cQorStoreManager::GetItemCost(std::string_view itemId, std::string_view defaultText) const
{
    const VirtualItem* good = StoreInventory::FindItem(itemId);
    // Unknown ids and currencies give empty text; defaultText is kept for a known good that has no
    // price.
    if (!good || good->IsCurrency())
        return {};
    return good->price ? GroupDigits(good->price->amount) : std::string(defaultText);
}

double cQorStoreManager::GetItemCostAsDouble(std::string_view itemId) const
{
    const VirtualPrice* price = PriceOf(itemId);
    return price ? price->amount : 0;
}

SharedTexture cQorStoreManager::cCurrencyIcons::GetCurrencyIcon(eCurrencyIconSizes iconSize) const
{
    switch (iconSize)
    {
    case eCurrencyIconSizes::CURRENCY_ICON_SMALL: return m_IconSmall;
    case eCurrencyIconSizes::CURRENCY_ICON_MEDIUM: return m_IconMedium;
    case eCurrencyIconSizes::CURRENCY_ICON_LARGE: return m_IconLarge;
    }
    return nullptr;
}

SharedTexture cQorStoreManager::GetCurrencyIcon(std::string_view currencyName, eCurrencyIconSizes iconSize) const
{
    const auto found = m_CurrencyIconLookup.find(currencyName);
    return found == m_CurrencyIconLookup.end() ? nullptr : m_CurrencyIcons[found->second].GetCurrencyIcon(iconSize);
}

SharedTexture cQorStoreManager::GetCurrencyIconSmall(std::string_view currencyName) const
{
    return GetCurrencyIcon(currencyName, eCurrencyIconSizes::CURRENCY_ICON_SMALL);
}

SharedTexture cQorStoreManager::GetCurrencyIconMedium(std::string_view currencyName) const
{
    return GetCurrencyIcon(currencyName, eCurrencyIconSizes::CURRENCY_ICON_MEDIUM);
}

SharedTexture cQorStoreManager::GetCurrencyIconLarge(std::string_view currencyName) const
{
    return GetCurrencyIcon(currencyName, eCurrencyIconSizes::CURRENCY_ICON_LARGE);
}
