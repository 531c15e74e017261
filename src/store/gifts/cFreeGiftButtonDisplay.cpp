/*
 * Asks the gift manager on each update whether the button should be visible.
 */
#include "store/gifts/cFreeGiftButtonDisplay.h"

#include "game/cMasterManager.h"
#include "store/gifts/cFreeGiftManager.h"

void cFreeGiftButtonDisplay::Update()
{
    if (m_Button)
        m_Button->SetActive(Hub().m_FreeGiftManager->IsFreeGiftReady());
}
