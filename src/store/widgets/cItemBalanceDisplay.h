/*
 * Declares a widget that can show a currency or a good alike: both balance handlers drop the
 * numbers in the event and pass on its item, and the balance is then read from the store manager.
 */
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
    void onCurrencyBalanceChanged(const VirtualItem& currency, int, int) { RefreshFor(currency); }
    void onGoodBalanceChanged(const VirtualItem& good, int, int) { RefreshFor(good); }
    void RefreshFor(const VirtualItem& item);
};
} // namespace Varnow::Store

using Varnow::Store::cItemBalanceDisplay;
