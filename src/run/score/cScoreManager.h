#pragma once

#include "engine/scene/Component.h"
#include "run/tuning/ITweakable.h"

// Turns the events of a run into points. The total is kept by the player record, as a statistic of this run.
class cScoreManager : public Component, public ITweakable
{
public:
    enum class eScoreType
    {
        PASS,
        GOLD_SHOT,
        GREEN_SHOT,
        END_OF_LEVEL,
        TIME_BONUS
    };

    void AddPoints(eScoreType type);
    void UpdateTweakables() override;

private:
    void Awake() override;

    int Award(eScoreType type);
    int AwardGoldShot();
    int AwardTimeBonus();

    int m_PointsPass = 1;
    int m_PointsGoldShot = 3;
    int m_PointsGreenShot = 2;
    int m_PointsLevelComplete = 10;
    int m_PointsTimeBonus = 1;
    float m_PointsTimeAmount = 0.1f;
};
