/*
 * Publishes this component through the hub, provided that a master manager exists.
 */
#include "game/flow/cInGameUIManager.h"

#include "game/cMasterManager.h"

void cInGameUIManager::Awake()
{
    if (cMasterManager::m_Instance)
        Hub().m_InGameUIManager = this;
}
