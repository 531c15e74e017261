/*
 * Forwards stat changes to the player's save, sends triggers to the in-game text page and counts
 * timers down to zero.
 */
#include "run/RunSupport.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"

void AddToRunStat(RunStat stat, int amount)
{
    Hub().m_PlayerSave()->IncreaseRunStat(stat, amount);
}

bool ShowGameMessage(std::string_view trigger)
{
    cUIManager& pages = *Hub().m_UIMAnager;
    if (!pages.IsPageActive(cPage::ePage::GAME_TEXT))
        return false;
    Animator* animator = pages.GetPageAnimator(cPage::ePage::GAME_TEXT);
    if (!animator)
        return false;
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
    return true;
}

bool RunsOut(float& timer)
{
    if (timer <= 0)
        return false;
    // Clamping makes the exact comparison below dependable: 0.01 left in a frame of 0.02 gives 0,
    // not -0.01.
    timer = std::max(0.0f, timer - Time::DeltaTime());
    return timer == 0;
}
