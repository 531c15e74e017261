// The inventory's side of the online sync: its holdings as JSON, and back.

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "platform/inventory/StoreInventory.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace
{
// Anything else reads as an empty one.
Json ParseAs(Json::value_t kind, std::string_view text)
{
    // Unreadable text, or JSON of another kind, gives an empty container, so the sync then changes
    // nothing.
    std::optional<Json> json = ParseJson(text);
    return json && json->type() == kind ? std::move(*json) : Json(kind);
}

std::string TextOf(const Json& value)
{
    // A string is taken without its quotes, so 3 and "3" both come out as 3.
    return value.is_string() ? value.get<std::string>() : WriteJson(value);
}

// 3, 3.0 and "3" are all 3; a fraction, a negative number and one beyond 32 bits are no balance.
std::optional<int> BalanceOf(const Json& value)
{
    const std::optional<double> number = ParseDouble(TextOf(value));
    // Saturate yields a whole number within 32 bits, so 2.5 and 5e9 differ from their result and
    // are refused.
    if (!number || *number < 0 || *number != Saturate(*number))
        return std::nullopt;
    return Saturate(*number);
}
} // namespace

Json StoreInventory::BuildLocalItemBalances()
{
    Json balances = Json::object();
    // Items that the player does not hold are listed too, with 0.
    for (const VirtualItem& item : m_Instance->m_Items)
        balances[item.itemId] = GetItemBalance(item.itemId);
    return balances;
}

Json StoreInventory::BuildLocalItemUpgrades()
{
    Json upgrades = Json::object();
    for (const VirtualItem& good : m_Instance->m_Items)
        if (const VirtualItem* upgrade = GetCurrentUpgrade(good.itemId))
            upgrades[good.itemId] = fmt::format("{}|{}", m_Instance->LevelOf(*upgrade), upgrade->itemId);
    return upgrades;
}

Json StoreInventory::BuildLocalItemEquips()
{
    return m_Instance->m_Holdings.equipped;
}

bool StoreInventory::UpdateStoreItemBalancesFromSync(std::string_view itemBalances)
{
    const Json balances = ParseAs(Json::value_t::object, itemBalances);
    bool changed = false;
    // A received balance replaces the local one and is not added to it. Items that the text leaves
    // out keep theirs.
    for (const auto& [itemId, value] : balances.items())
    {
        const VirtualItem* item = FindItem(itemId);
        const std::optional<int> balance = BalanceOf(value);
        if (item && balance)
            changed |= m_Instance->SetBalance(*item, *balance);
    }
    return m_Instance->CommitIf(changed);
}

bool StoreInventory::UpdateStoreItemUpgradesFromSync(std::string_view upgrades)
{
    const Json byGood = ParseAs(Json::value_t::object, upgrades);
    bool changed = false;
    for (const auto& [goodId, value] : byGood.items())
    {
        const std::vector<std::string> levelAndId = Split(TextOf(value), '|');
        const VirtualItem* upgrade = levelAndId.size() == 2 ? FindItem(levelAndId[1]) : nullptr;
        // The upgrade must belong to the good it is listed under, and fills a gap only: a good
        // that already has a current upgrade keeps it. The level in the text is not read.
        if (upgrade && upgrade->upgradedGoodId == goodId && !GetCurrentUpgrade(goodId))
            changed |= m_Instance->SetUpgrade(*upgrade);
    }
    return m_Instance->CommitIf(changed);
}

bool StoreInventory::UpdateStoreEquipFromSync(std::string_view equips)
{
    bool changed = false;
    // Only owned goods pass CanEquip, so balances have to be synced before equipment. Of two goods
    // in one category, the later one stays on.
    for (const Json& itemId : ParseAs(Json::value_t::array, equips))
        if (const VirtualItem* good = FindItem(TextOf(itemId)); good && CanEquip(*good))
            changed |= m_Instance->Equip(*good);
    return m_Instance->CommitIf(changed);
}

int StoreInventory::LevelOf(const VirtualItem& upgrade) const
{
    // Counts the upgrades of the same good from the start of the list up to and including this
    // one, so the second in catalogue order has level 2. The argument must be an element of
    // m_Items itself, since its address ends the range; a copy would not do.
    return static_cast<int>(std::count_if(m_Items.data(), &upgrade + 1, [&](const VirtualItem& item) {
        return item.upgradedGoodId == upgrade.upgradedGoodId;
    }));
}
