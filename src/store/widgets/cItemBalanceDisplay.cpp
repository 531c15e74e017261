/*
 * Keeps a text equal to the balance of one store item. It reads the balance when enabled and again
 * after a balance event that names the item, and it listens only between OnEnable and OnDisable.
 */
#include "store/widgets/cItemBalanceDisplay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "platform/inventory/StoreEvents.h"
#include "store/economy/cQorStoreManager.h"

void cItemBalanceDisplay::Awake()
{
    if (!m_Text)
        m_Text = Object().GetComponent<Text>();
}

void cItemBalanceDisplay::OnEnable()
{
    // Subscribing comes before the first read, and that read makes up for changes missed while
    // disabled.
    StoreEvents::OnCurrencyBalanceChanged.Subscribe(this, &cItemBalanceDisplay::onCurrencyBalanceChanged);
    StoreEvents::OnGoodBalanceChanged.Subscribe(this, &cItemBalanceDisplay::onGoodBalanceChanged);
    Refresh();
}

void cItemBalanceDisplay::OnDisable()
{
    StoreEvents::OnCurrencyBalanceChanged.Unsubscribe(this);
    StoreEvents::OnGoodBalanceChanged.Unsubscribe(this);
}

void cItemBalanceDisplay::RefreshFor(const VirtualItem& item)
{
    if (item.itemId == m_StoreItemId)
        Refresh();
}

void cItemBalanceDisplay::Refresh()
{
    // Without a text, a master manager or a store manager the old text stays, until a later
    // matching event or enabling tries again.
    if (m_Text && cMasterManager::m_Instance && Hub().m_StoreManager())
        m_Text->SetText(std::to_string(Hub().m_StoreManager()->GetItemBalance(m_StoreItemId)));
}
