#pragma once

#include "engine/scene/Component.h"

class Text;
struct VirtualItem;

namespace Varnow::Store
{
// Writes the balance of one item.
class cItemBalanceDisplay : public Component
{
public:
    std::string m_StoreItemId;
    Ref<Text> m_Text; // default: its own object's

    void Refresh();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void onBalanceChanged(const VirtualItem& item, int balance, int amountAdded);
};
} // namespace Varnow::Store

using Varnow::Store::cItemBalanceDisplay;
