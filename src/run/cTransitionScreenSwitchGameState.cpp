/*
 * Calls TransitionCanBegin, which starts the countdown from TRANSITION to SHOOTING.
 */
#include "run/cTransitionScreenSwitchGameState.h"

#include "game/cMasterManager.h"
#include "run/cRunManager.h"

void cTransitionScreenSwitchGameState::OnStateEnter(Animator&)
{
    Hub().m_RunManager->TransitionCanBegin();
}
