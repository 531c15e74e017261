/*
 * A state machine for each tutorial, of which one at most is current. StartTutorial picks it, the
 * Set...State methods carry out what a new state entails, and Update makes the changes that depend
 * on time. All of them share m_fTimer, which is possible because only the current tutorial counts
 * it down. Completion is written to the player record, which keeps StartTutorial from running that
 * tutorial again.
 */
#include "game/tutorials/cTutorialManager.h"

#include "engine/core/Time.h"
#include "game/cMasterManager.h"
#include "game/pages/cUIManager.h"
#include "game/tutorials/TutorialHints.h"
#include "run/characters/cAbovePlayerNumberManager.h"
#include "run/characters/cObstaclesManager.h"
#include "run/court/cFieldManager.h"
#include "run/court/cParticlesManager.h"
#include "run/timer/cTimeManager.h"
#include "savedata/cSaveDataComponent_Player.h"

namespace
{
using ePage = cPage::ePage;

bool IsCompleted(cTutorialManager::eTutorialIndex index)
{
    return Hub().m_PlayerSave()->GetSaveData().GetHasCompletedTutorial(int(index));
}

void PauseLevelTimer(bool paused)
{
    Hub().m_TimeManager->m_bIsPaused = paused;
}

// Stops the characters and the field but not the level timer, which has its own switch.
void PauseCourt(bool paused)
{
    Hub().m_ObstaclesManager->PauseAllCharacters(paused);
    Hub().m_FieldManager->Pause(paused);
}
} // namespace

void cTutorialManager::Awake()
{
    Hub().m_TutorialManager = this;
    m_UIManager = Hub().m_UIMAnager;
}

void cTutorialManager::StartTutorial(eTutorialIndex index)
{
    // A request that comes while another tutorial runs is dropped, not queued.
    if (IsTutorialActive() || IsCompleted(index))
        return;
    m_CurrentTutorial = index;
    switch (index)
    {
    // The counter has to be cleared first, since entering NEXTROUND already adds one to it.
    case eTutorialIndex::RUNNING: m_iCounter = 0; return SetRunningState(eRunningState::NEXTROUND);
    case eTutorialIndex::SHOOTING: return SetShootingState(eShootingState::WAITING_FOR_BAR);
    case eTutorialIndex::DEFENDER: return SetDefenderState(eDefenderState::WAITING_TO_ARRIVE);
    // The lockers have no states here: that tutorial stays current, and blocks the others, until
    // CompleteTutorial or AbandonTutorial is called.
    case eTutorialIndex::LOCKERS: return m_UIManager->ShowPage(ePage::TUTORIAL_LOCKERS);
    case eTutorialIndex::NONE: return;
    }
}

void cTutorialManager::CompleteTutorial()
{
    if (!IsCompleted(m_CurrentTutorial))
        Hub().m_PlayerSave()->GetSaveData().SetHasCompletedTutorial(int(m_CurrentTutorial), true);
    // Cleared last, because the lines above still need the index. From here on the Set...State
    // methods ignore this tutorial.
    m_CurrentTutorial = eTutorialIndex::NONE;
}

// The level timer is left alone: the failed level has stopped it.
void cTutorialManager::AbandonTutorial()
{
    // The page has to be hidden while the tutorial is still current, or SetRunningState would
    // return at once. For the same reason m_CurrentTutorial is reset at the very end.
    if (IsTutorialActive(eTutorialIndex::RUNNING))
        SetRunningState(eRunningState::HIDDEN);
    else if (IsTutorialActive(eTutorialIndex::DEFENDER))
        FreezeForDefender(false);
    else if (IsTutorialActive(eTutorialIndex::SHOOTING))
        FreezeForShot(false);
    m_DefenderState = eDefenderState::DONE;
    m_ShootingState = eShootingState::DONE;
    m_CurrentTutorial = eTutorialIndex::NONE;
}

void cTutorialManager::SetRunningState(eRunningState state)
{
    constexpr int PassesTaught = 4;
    if (!IsTutorialActive(eTutorialIndex::RUNNING))
        return;
    m_RunningState = state;
    if (state == eRunningState::HIDDEN)
        m_UIManager->HidePage(ePage::TUTORIAL_MOVE);
    else if (state == eRunningState::SHOWING)
    {
        m_UIManager->ShowPage(ePage::TUTORIAL_MOVE);
        PauseLevelTimer(true);
    }
    else if (state == eRunningState::NEXTROUND)
    {
        // The level timer runs between rounds and stands still from SHOWING on. Releasing it
        // before the count is checked also leaves it running after the last round.
        PauseLevelTimer(false);
        m_fTimer = 0.35f;
        // The start makes the counter 1 and the first three passes make it 2, 3 and 4, each
        // leading to another showing. The fourth pass makes it 5, which ends the tutorial.
        if (++m_iCounter <= PassesTaught) // the start counts as the first round
            return;
        // Must precede CompleteTutorial, after which no tutorial is current and this call would do
        // nothing.
        SetRunningState(eRunningState::HIDDEN);
        CompleteTutorial();
    }
}

void cTutorialManager::SetDefenderState(eDefenderState state)
{
    if (!IsTutorialActive(eTutorialIndex::DEFENDER))
        return;
    m_DefenderState = state;
    // The level timer is stopped for the whole wait, before anything is frozen, and starts again
    // only in DONE.
    if (state == eDefenderState::WAITING_TO_ARRIVE)
        PauseLevelTimer(true);
    else if (state == eDefenderState::SHOWING)
    {
        FreezeForDefender(true);
        m_fTimer = 0.5f;
    }
    else if (state == eDefenderState::DONE)
    {
        CompleteTutorial();
        // Still works after completion, because the freeze helpers don't look at the current
        // tutorial.
        FreezeForDefender(false);
        PauseLevelTimer(false);
    }
}

void cTutorialManager::SetShootingState(eShootingState state)
{
    if (!IsTutorialActive(eTutorialIndex::SHOOTING))
        return;
    m_ShootingState = state;
    // WAITING_FOR_BAR and SHOWN have no effects of their own; they are only recorded.
    if (state == eShootingState::SHOWING)
    {
        FreezeForShot(true);
        m_fTimer = 0.25f;
    }
    else if (state == eShootingState::DONE)
    {
        CompleteTutorial();
        FreezeForShot(false);
    }
}

void cTutorialManager::FreezeForDefender(bool frozen)
{
    frozen ? m_UIManager->ShowPage(ePage::TUTORIAL_DEFENDER) : m_UIManager->HidePage(ePage::TUTORIAL_DEFENDER);
    PauseCourt(frozen);
    Hub().m_ParticlesManager->PauseParticles(frozen);
    if (!frozen)
        Hub().m_AbovePlayerNumberManager->HideTutorialArrow();
}

// Unlike the defender's freeze, this one leaves the particles alone.
void cTutorialManager::FreezeForShot(bool frozen)
{
    frozen ? m_UIManager->ShowPage(ePage::TUTORIAL_SHOOTING) : m_UIManager->HidePage(ePage::TUTORIAL_SHOOTING);
    PauseCourt(frozen);
}

void cTutorialManager::Update()
{
    if (IsTutorialActive(eTutorialIndex::RUNNING))
        StepRunning();
    else if (IsTutorialActive(eTutorialIndex::DEFENDER) && m_DefenderState == eDefenderState::SHOWING &&
             HasTimerRunOut())
        m_DefenderState = eDefenderState::SHOWN;
    else if (IsTutorialActive(eTutorialIndex::SHOOTING) && m_ShootingState == eShootingState::SHOWING &&
             HasTimerRunOut())
        m_ShootingState = eShootingState::SHOWN;
}

void cTutorialManager::StepRunning()
{
    if (m_RunningState == eRunningState::SHOWING)
    {
        // SHOWING lasts until the next Update, where the finger is placed anew, as the direction
        // can differ from round to round.
        m_TapController->WorkOutDirection();
        SetRunningState(eRunningState::SHOWN);
    }
    else if (m_RunningState == eRunningState::NEXTROUND && HasTimerRunOut())
        SetRunningState(eRunningState::SHOWING);
}

bool cTutorialManager::HasTimerRunOut()
{
    // Expects m_fTimer to have been set on entering the state. From 0.35, with frames of 0.1 s,
    // the fourth call answers true.
    m_fTimer -= Time::DeltaTime();
    return m_fTimer <= 0;
}
