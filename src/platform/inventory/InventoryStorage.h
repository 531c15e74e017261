#pragma once

#include <map>
#include <set>
#include <string>

// Everything that the player holds, by item id.
struct Holdings
{
    std::map<std::string, int, std::less<>> balances;
    std::map<std::string, std::string, std::less<>> upgrades; // a good's current upgrade
    std::set<std::string, std::less<>> equipped;

    bool operator==(const Holdings&) const = default;
};

// Where the inventory keeps the holdings between launches.
class InventoryStorage
{
public:
    virtual ~InventoryStorage() = default;
    virtual Holdings Load() = 0;
    virtual bool Save(const Holdings& holdings) = 0; // whole or not at all
};
