/*
 * Reads the reward only on enable, so it must be stored before the object is shown.
 */
#include "run/shooting/cTokenRewardDisplay.h"

#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "run/shooting/cShootingManager.h"

#include <fmt/core.h>

void cTokenRewardDisplay::OnEnable()
{
    m_Text->SetText(fmt::format("+{}", Hub().m_ShootingManager->m_LastTokenReward));
}
