#pragma once

#include "engine/scene/Component.h"
#include "run/tuning/ITweakable.h"

class cTimerBar;

// The level's countdown, and the rewards that feed it. Times are seconds.
class cTimeManager : public Component, public ITweakable
{
public:
    enum class eTimeType
    {
        TIME_PASS,
        TIME_GOLD,
        TIME_GREEN,
        TIME_CHARACTERS,
        TIME_CONTINUE,
        TIME_NONE
    };

    Ref<cTimerBar> m_TimerBar;
    float m_fTimer = 0;
    bool m_bIsPaused = true;

    void SetUpForLevel(eTimeType type); // `type` is what the last shot earned; the countdown is left stopped
    void AddTime(eTimeType type) { m_fTimer += GetTimeBonusFromType(type); }
    void AddRunnerBonusTime(float amount) { m_fTimer += m_fTimeRewardPercentageForDefender * amount; }
    float GetTimeBonusFromType(eTimeType type) const;
    void CalculateTimeToCarryOver() { m_fTimeToCarryOver = m_fTimer * m_fTimePercentageCarriedOver; }

    void EnableTimer(bool enable) { m_bIsPaused = !enable; }
    bool IsTimerFinished() const { return m_fTimer <= 0; }
    void ShowTimer();
    void HideTimer();

    float GetTime() const { return m_fTimer; }
    void SetTime(float time) { m_fTimer = time; }
    float GetTimeToCarryOver() const { return m_fTimeToCarryOver; }

    void UpdateTweakables() override;

private:
    void Awake() override;
    void Update() override;

    float m_fStartingTimer = 10; // what fills the bar: the time that the run's first level began with
    float m_fTimeToCarryOver = 0;

    float m_fTimeRewardForPass = 0.5f;
    float m_fTimeRewardForGoldShot = 3;
    float m_fTimeRewardForGreenShot = 1;
    float m_fTimePercentageCarriedOver = 1;
    float m_fTimeRewardPerUnlockedCharacter = 0.1f;
    float m_fTimeRewardForContinue = 5;
    float m_fTimeRewardPercentageForDefender = 0.5f;
};
