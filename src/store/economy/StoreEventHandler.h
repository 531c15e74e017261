#pragma once

#include "engine/core/Ref.h"

namespace Varnow::Store
{
// Passes on what the inventory reports: changes of goods to the online player document, and the logins of its profile
// module to the social network.
class StoreEventHandler : public Trackable
{
public:
    StoreEventHandler();

private:
    void ListenToStore();
    void ListenToProfileModule();
};
} // namespace Varnow::Store

using Varnow::Store::StoreEventHandler;
