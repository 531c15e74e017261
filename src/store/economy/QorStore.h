/*
 * Declares the catalogue that the inventory reads through the IStoreCatalogue interface, together
 * with the ids by which the rest of the game names single items. Ids are compile-time constants,
 * while the items and categories are objects constructed at program start. The getters assemble
 * lists from those objects, and nothing here changes once it is built.
 */
#pragma once

#include "platform/inventory/VirtualItem.h"

namespace Varnow::Store
{
// The fixed catalogue of the game's economy. Item ids are in players' files and on the server: never change one.
class QorStore : public IStoreCatalogue
{
public:
    static constexpr int Version = 17;

    // Being constexpr, the ids are ready before any static object is constructed, so the item
    // definitions can rely on them.
    static constexpr const char* KEYS_CURRENCY_ITEM_ID = "currency_keys";
    static constexpr const char* COURT_CURRENCY_ITEM_ID = "currency_court";
    static constexpr const char* DOOR_OPEN_01_ITEM_ID = "door_open_01";
    static constexpr const char* REMOVE_ADVERTS_01_ITEM_ID = "remove_adverts_01";
    static constexpr const char* COURT_HARDWOOD_ITEM_ID = "court_hardwood";
    static constexpr const char* COURT_CONCRETE_ITEM_ID = "court_concrete";
    static constexpr const char* COURT_GREEN_ASPHALT_ITEM_ID = "court_green_asphalt";
    static constexpr const char* COURT_BLUE_ASPHALT_ITEM_ID = "court_blue_asphalt";
    static constexpr const char* COURT_ICE_ITEM_ID = "court_ice";
    static constexpr const char* COURT_RAINBOW_ASPHALT_ITEM_ID = "court_rainbow_asphalt";

    // Only declared here. Static objects in other source files should not read these while they
    // are being constructed, as the order of initialisation between files is not fixed.
    static const VirtualItem KEYS_CURRENCY;
    static const VirtualItem COURT_CURRENCY;
    static const VirtualItem DOOR_OPEN_01_GOOD;
    static const VirtualItem REMOVE_ADVERTS_01_GOOD;
    static const std::vector<VirtualItem> CHARACTER_GOODS;
    static const VirtualItem COURT_HARDWOOD_GOOD;
    static const VirtualItem COURT_CONCRETE_GOOD;
    static const VirtualItem COURT_GREEN_ASPHALT_GOOD;
    static const VirtualItem COURT_BLUE_ASPHALT_GOOD;
    static const VirtualItem COURT_ICE_GOOD;
    static const VirtualItem COURT_RAINBOW_ASPHALT_GOOD;

    // A category holds ids, so the items themselves have to be taken from the goods.
    static const VirtualCategory DOORS_CATEGORY;
    static const VirtualCategory ADVERTS_CATEGORY;
    static const VirtualCategory CHARACTERS_CATEGORY;
    static const VirtualCategory COURTS_CATEGORY;

    int GetVersion() const override { return Version; }
    // The getters return by value, so a caller may alter its list without touching the catalogue.
    std::vector<VirtualItem> GetCurrencies() const override;
    std::vector<VirtualItem> GetGoods() const override;
    // No packs are offered, so the list is empty.
    std::vector<VirtualCurrencyPack> GetCurrencyPacks() const override { return {}; }
    std::vector<VirtualCategory> GetCategories() const override;
};
} // namespace Varnow::Store

using Varnow::Store::QorStore;
