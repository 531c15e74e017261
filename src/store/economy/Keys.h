/*
 * Reads and raises the player's balance of keys through the store manager, which must exist before
 * either call.
 */
#pragma once

#include "game/cMasterManager.h"
#include "store/economy/cQorStoreManager.h"

inline int KeysHeld()
{
    return Hub().m_StoreManager()->GetItemBalance(QorStore::KEYS_CURRENCY_ITEM_ID);
}

inline void GiveKeys(int amount, const std::string& why, bool silent = false)
{
    Hub().m_StoreManager()->GiveItemForFree(QorStore::KEYS_CURRENCY_ITEM_ID, amount, why, silent);
}
