/*
 * Counts a level's time down and turns earned events into extra seconds. SetUpForLevel builds the
 * time and leaves the clock paused; once EnableTimer starts it, Update lowers it and passes the
 * remaining fraction to the bar. The rewards are copies of the tunables, refreshed through
 * UpdateTweakables. CalculateTimeToCarryOver must run before the next level is set up, or the
 * previous carry-over is added again.
 */
#include "run/timer/cTimeManager.h"

#include "engine/core/Time.h"
#include "game/cMasterManager.h"
#include "run/timer/cTimerBar.h"
#include "run/tuning/cDifficultyManager.h"
#include "run/tuning/cTweakablesManager.h"
#include "store/collection/cCharacterManager.h"

void cTimeManager::Awake()
{
    Hub().m_TimeManager = this;
    // Registering sends no values, so the call below fetches the present ones. The tweakables
    // manager must already be in Hub.
    Hub().m_TweakablesManager->RegisterForTweakablesUpdate(this);
    UpdateTweakables();
}

void cTimeManager::UpdateTweakables()
{
    const cTweakablesManager& tweakables = *Hub().m_TweakablesManager;
    m_fTimeRewardForPass = tweakables.m_TimeRewardForPass;
    m_fTimeRewardForGoldShot = tweakables.m_TimeRewardForGoldShot;
    m_fTimeRewardForGreenShot = tweakables.m_TimeRewardForGreenShot;
    m_fTimePercentageCarriedOver = tweakables.m_TimePercentageCarriedOver;
    m_fTimeRewardPerUnlockedCharacter = tweakables.m_TimeRewardPerUnlockedCharacter;
    m_fTimeRewardForContinue = tweakables.m_TimeRewardForContinue;
    m_fTimeRewardPercentageForDefender = tweakables.m_TimeRewardPercentageForDefender;
}

// With a level time of 10 and 20 unlocked characters at 0.1 each, the first level starts at 12,
// which also becomes the full bar. If the next level has 5, carries over 1 and follows a gold shot
// worth 3, it starts at 9, or 0.75 of the bar.
void cTimeManager::SetUpForLevel(eTimeType type)
{
    cDifficultyManager& difficulty = *Hub().m_DifficultyManager;
    m_fTimer = difficulty.GetRunDifficultySettings().m_LevelTimeBonus;
    if (difficulty.GetNumberOfRuns() <= 0)
    {
        // The first level ignores `type` and drops what an earlier run left to carry over.
        m_fTimeToCarryOver = 0;
        AddTime(eTimeType::TIME_CHARACTERS);
        m_fStartingTimer = m_fTimer;
    }
    else
    {
        m_fTimer += m_fTimeToCarryOver;
        AddTime(type);
    }
    m_bIsPaused = true;
}

float cTimeManager::GetTimeBonusFromType(eTimeType type) const
{
    switch (type)
    {
    case eTimeType::TIME_PASS: return m_fTimeRewardForPass;
    case eTimeType::TIME_GOLD: return m_fTimeRewardForGoldShot;
    case eTimeType::TIME_GREEN: return m_fTimeRewardForGreenShot;
    case eTimeType::TIME_CONTINUE: return m_fTimeRewardForContinue;
    case eTimeType::TIME_CHARACTERS:
        return m_fTimeRewardPerUnlockedCharacter *
               static_cast<float>(Hub().m_CharacterManager->GetNumUnlockedCharacters(false));
    default: return 0;
    }
}

void cTimeManager::ShowTimer()
{
    m_TimerBar->Show();
}

void cTimeManager::HideTimer()
{
    m_TimerBar->Hide();
}

void cTimeManager::Update()
{
    if (m_bIsPaused)
        return;
    m_fTimer = std::max(0.0f, m_fTimer - Time::DeltaTime());
    m_TimerBar->UpdateBar(m_fTimer / m_fStartingTimer);
}
