#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// An amount of another item, which buying takes.
struct VirtualPrice
{
    std::string itemId;
    int amount = 0;
};

// A currency or a good: anything that the player has a balance of.
struct VirtualItem
{
    enum class Kind
    {
        Currency,
        SingleUse,
        Lifetime,   // its balance is 0 or 1
        Equippable, // at most one of a category is equipped
        Upgrade
    };

    Kind kind = Kind::Currency;
    std::string itemId;
    std::string name;
    std::string description;
    std::optional<VirtualPrice> price = {};
    std::string upgradedGoodId = {}; // of an upgrade; a good's upgrades rise in catalogue order

    bool IsCurrency() const { return kind == Kind::Currency; }
};

struct VirtualCurrencyPack
{
    std::string itemId;
    std::string currencyId;
    int amount = 0;
};

struct VirtualCategory
{
    std::string name;
    std::vector<std::string> goodIds;

    bool Contains(std::string_view itemId) const { return std::ranges::find(goodIds, itemId) != goodIds.end(); }
};

// What a game tells the inventory about its economy.
class IStoreCatalogue
{
public:
    virtual ~IStoreCatalogue() = default;
    virtual int GetVersion() const = 0;
    virtual std::vector<VirtualItem> GetCurrencies() const = 0;
    virtual std::vector<VirtualItem> GetGoods() const = 0;
    virtual std::vector<VirtualCurrencyPack> GetCurrencyPacks() const = 0;
    virtual std::vector<VirtualCategory> GetCategories() const = 0;
};
