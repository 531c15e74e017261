#pragma once

#include "platform/inventory/InventoryStorage.h"

// The holdings as one file in the data folder. A damaged file is moved aside.
class LocalInventoryStorage : public InventoryStorage
{
public:
    static constexpr std::string_view FileName = "inventory.json";

    Holdings Load() override;
    bool Save(const Holdings& holdings) override;
};
