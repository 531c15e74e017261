#pragma once

#include "engine/scene/Component.h"

class cTutorialTapController;
class cUIManager;

// Teaches the pass, the running defender and the shot: one at a time, and each only until it has been completed once.
class cTutorialManager : public Component
{
public:
    // The values are slots in the player record.
    enum class eTutorialIndex
    {
        NONE,
        RUNNING,
        SHOOTING,
        DEFENDER,
        LOCKERS
    };

    // In each tutorial the player's tap counts only in SHOWN.
    enum class eRunningState
    {
        HIDDEN,
        NEXTROUND,
        SHOWING,
        SHOWN
    };

    enum class eDefenderState
    {
        WAITING_TO_ARRIVE,
        SHOWING,
        SHOWN,
        DONE
    };

    enum class eShootingState
    {
        WAITING_FOR_BAR,
        SHOWING,
        SHOWN,
        DONE
    };

    Ref<cTutorialTapController> m_TapController;
    eRunningState m_RunningState = eRunningState::HIDDEN;
    eDefenderState m_DefenderState = eDefenderState::DONE;

    void StartTutorial(eTutorialIndex index);
    void CompleteTutorial();
    void AbandonTutorial(); // the level has failed: clears it away, to be taught another time
    bool IsTutorialActive() const { return m_CurrentTutorial != eTutorialIndex::NONE; }
    bool IsTutorialActive(eTutorialIndex index) const { return m_CurrentTutorial == index; }

    // Each does nothing unless its tutorial is the current one.
    void SetRunningState(eRunningState state);
    void SetDefenderState(eDefenderState state);
    void SetShootingState(eShootingState state);

    eRunningState GetRunningTutorialState() const { return m_RunningState; }
    eDefenderState GetDefenderTutorialState() const { return m_DefenderState; }
    eShootingState GetShootingState() const { return m_ShootingState; }

private:
    void Awake() override;
    void Update() override;
    void StepRunning();
    bool HasTimerRunOut();
    void FreezeForDefender(bool frozen);
    void FreezeForShot(bool frozen);

    Ref<cUIManager> m_UIManager;
    eTutorialIndex m_CurrentTutorial = eTutorialIndex::NONE;
    eShootingState m_ShootingState = eShootingState::DONE;
    int m_iCounter = 0; // rounds of the running tutorial
    float m_fTimer = 0;
};
