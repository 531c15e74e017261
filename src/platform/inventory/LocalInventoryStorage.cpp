/*
 * Keeps the holdings as one JSON file that is read and replaced whole. No file means empty
 * holdings; a damaged one is logged and moved aside, and the player starts empty.
 */
#include "platform/inventory/LocalInventoryStorage.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace
{
Path HoldingsFile()
{
    return Paths::Data() / LocalInventoryStorage::FileName;
}

// Throws for anything but what Save writes.
Holdings FromJson(const Json& json)
{
    Holdings holdings;
    // Read as a double and then saturated, so 5e9 becomes the largest int and -3 becomes 0.
    for (const auto& [itemId, balance] : json.at("balances").get_ref<const Json::object_t&>())
        holdings.balances[itemId] = std::max(0, Saturate(balance.get<double>()));
    json.at("upgrades").get_to(holdings.upgrades);
    json.at("equipped").get_to(holdings.equipped);
    return holdings;
}
} // namespace

Holdings LocalInventoryStorage::Load()
{
    const Path file = HoldingsFile();
    const std::optional<std::string> bytes = Files::ReadKept(file);
    if (!bytes)
        return {};
    try
    {
        // Text that is no JSON becomes null, on which at() throws the Json::exception caught
        // below.
        return FromJson(ParseJson(*bytes).value_or(Json()));
    }
    catch (const Json::exception&)
    {
        Log::Error("The inventory {} cannot be read; a copy of it is kept", file.string());
        // Out of the way of the next Save, which would replace it.
        Files::MoveAside(file);
        return {};
    }
}

bool LocalInventoryStorage::Save(const Holdings& holdings)
{
    const Json json = {
        {"balances", holdings.balances}, {"upgrades", holdings.upgrades}, {"equipped", holdings.equipped}};
    return Files::Replace(HoldingsFile(), WriteJson(json));
}
