/*
 * Joins three things behind one component: calls that reach the inventory by item id, static
 * events that announce free grants, and currency icons supplied as public data. The component owns
 * its monitors and the event handler, whose types are only forward-declared here, so code that
 * includes this header does not depend on their definitions. Set-up happens in the private Awake
 * and Start, in that order.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "store/economy/QorStore.h"

#include <map>

class cGoodMonitor;
class cSingleSelectionCategory;

namespace Varnow::Store
{
class StoreEventHandler;

// The game's one front to the inventory: balances, free grants, names and prices by item id.
class cQorStoreManager : public Component
{
public:
    enum class eCurrencyIconSizes
    {
        CURRENCY_ICON_SMALL,
        CURRENCY_ICON_MEDIUM,
        CURRENCY_ICON_LARGE
    };

    struct cCurrencyIcons
    {
        std::string m_CurrencyName;
        SharedTexture m_IconSmall;
        SharedTexture m_IconMedium;
        SharedTexture m_IconLarge;

        const std::string& GetCurrencyName() const { return m_CurrencyName; }
        SharedTexture GetIconSmall() const { return m_IconSmall; }
        SharedTexture GetIconMedium() const { return m_IconMedium; }
        SharedTexture GetIconLarge() const { return m_IconLarge; }
        SharedTexture GetCurrencyIcon(eCurrencyIconSizes iconSize) const;
    };

    // Empty until the first Awake; a later instance finds it set and leaves it alone.
    static inline Ref<cQorStoreManager> m_Instance;
    static Ref<cQorStoreManager> GetInstance() { return m_Instance; }

    // Raised inside the grant, unlike the inventory's own events.
    static inline Event<const std::string&, int, const std::string&> OnGiveCurrencyForFree; // id, amount, why
    // This event carries no amount, so a listener cannot learn from it how many were given. Both
    // events are static, so subscribing needs no instance.
    static inline Event<const std::string&, const std::string&, bool> OnGiveItemForFree;    // id, why, silent

    // Has to be filled before Awake, which indexes the names once; an entry added later is not
    // found by name.
    std::vector<cCurrencyIcons> m_CurrencyIcons;
    int m_EconomySaveStructureVersion = 0;

    cQorStoreManager();
    ~cQorStoreManager() override;

    int GetEconomySaveStructureVersion() const { return m_EconomySaveStructureVersion; }
    bool HasStoreBeenInitialised() const { return m_StoreInitialised; }
    // SetupStore does not set this flag itself; it stays false until a caller reports the
    // initialisation here.
    void StoreHasBeenInitialised() { m_StoreInitialised = true; }
    bool UsingProfileComponent() const { return m_UseStoreProfile; }

    int GetItemBalance(std::string_view itemId) const;
    int GetItemBalance(const VirtualItem* good) const;
    void GiveCurrencyForFree(const std::string& currencyId, int amount, const std::string& why);
    void GiveItemForFree(const VirtualItem* item, int amount, const std::string& why, bool bSilent);
    void GiveItemForFree(std::string_view itemId, int amount, const std::string& why, bool bSilent);
    void TakeItem(const VirtualItem* good, int amount, std::string_view why);
    void TakeItem(std::string_view itemId, int amount, std::string_view why);
    bool CanAffordItem(const VirtualItem& good) const;
    // Any pack passes, with no balance consulted.
    bool CanAffordItem(const VirtualCurrencyPack&) const { return true; }
    bool CanAffordItem(std::string_view currencyId, int amountNeeded) const;

    // All empty, or 0, for an id that the catalogue lacks.
    std::string GetItemName(std::string_view itemId, bool translate) const;
    std::string GetItemDescription(std::string_view itemId, bool translate) const;
    std::string GetItemCurrencyID(std::string_view itemId) const;
    virtual std::string GetItemCost(std::string_view itemId, std::string_view defaultText) const;
    virtual double GetItemCostAsDouble(std::string_view itemId) const;

    SharedTexture GetCurrencyIcon(std::string_view currencyName, eCurrencyIconSizes iconSize) const;
    SharedTexture GetCurrencyIconSmall(std::string_view currencyName) const;
    SharedTexture GetCurrencyIconMedium(std::string_view currencyName) const;
    SharedTexture GetCurrencyIconLarge(std::string_view currencyName) const;

private:
    void Awake() override;
    void Start() override;
    void SetupStore();

    // Maps a currency name to its position in m_CurrencyIcons. The transparent std::less<> lets
    // find take a string_view without building a std::string.
    std::map<std::string, std::size_t, std::less<>> m_CurrencyIconLookup;
    bool m_StoreInitialised = false;
    // Records whether a ProfileEvents instance existed when SetupStore ran; it is not refreshed
    // afterwards.
    bool m_UseStoreProfile = false;

    // The hub refers to these three.
    std::unique_ptr<cSingleSelectionCategory> m_Characters;
    std::unique_ptr<cSingleSelectionCategory> m_Courts;
    std::unique_ptr<cGoodMonitor> m_NoAds;
    // Null until SetupStore runs in Start, and in an instance that is not m_Instance.
    std::unique_ptr<StoreEventHandler> m_EventHandler;
};
} // namespace Varnow::Store

using Varnow::Store::cQorStoreManager;
