/*
 * Both components act at the moment they are enabled and do not follow later changes. One switches
 * the game manager's updates on; the other compares the current state with two chosen states and
 * sets its object accordingly.
 */
#include "game/flow/FlowSwitches.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"

void cTapToContinue::OnEnable()
{
    Hub().m_GameManager->SetEnabled(true);
}

void cEnableOnGameState::OnEnable()
{
    if (!m_ObjectToEnable)
        return Log::Error("Missing reference: {}", Object().m_Name);

    const cGameManager::eState state = Hub().m_GameManager->m_State;
    if (state != m_EnableOnState && state != m_EnableOnSecondaryState)
        m_ObjectToEnable->SetActive(!m_bEnableObject);
    else if (!m_bDayCompleted)
        m_ObjectToEnable->SetActive(m_bEnableObject);
}
