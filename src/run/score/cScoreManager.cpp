/*
 * Works out the points for one event and adds them to the statistics of the run. AddPoints asks
 * Award for the amount, and gold and green shots also count towards BASKET_POINTS. Award is more
 * than a lookup: a gold shot shows and raises the multiplier, and a time bonus records TIME_LEFT,
 * so it must run just once per event.
 */
#include "run/score/cScoreManager.h"

#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "run/RunSupport.h"
#include "run/score/cMultiplierManager.h"
#include "run/shooting/cShootingManager.h"
#include "run/tuning/cTweakablesManager.h"

void cScoreManager::Awake()
{
    Hub().m_ScoreManager = this;
    Hub().m_TweakablesManager->RegisterForTweakablesUpdate(this);
    UpdateTweakables();
}

void cScoreManager::UpdateTweakables()
{
    const cTweakablesManager& tweakables = *Hub().m_TweakablesManager;
    m_PointsPass = tweakables.m_PointsPass;
    m_PointsGoldShot = tweakables.m_PointsGoldShot;
    m_PointsGreenShot = tweakables.m_PointsGreenShot;
    m_PointsLevelComplete = tweakables.m_PointsLevelComplete;
    m_PointsTimeBonus = tweakables.m_PointsTimeBonus;
    m_PointsTimeAmount = tweakables.m_PointsTimeAmount;
}

void cScoreManager::AddPoints(eScoreType type)
{
    const int points = Award(type);
    if (type == eScoreType::GOLD_SHOT || type == eScoreType::GREEN_SHOT)
        AddToRunStat(RunStat::BASKET_POINTS, points);
    AddToRunStat(RunStat::PLAYER_SCORE, points);
}

int cScoreManager::Award(eScoreType type)
{
    switch (type)
    {
    case eScoreType::PASS: return m_PointsPass;
    case eScoreType::GOLD_SHOT: return AwardGoldShot();
    case eScoreType::GREEN_SHOT: return m_PointsGreenShot;
    case eScoreType::END_OF_LEVEL: return m_PointsLevelComplete;
    case eScoreType::TIME_BONUS: return AwardTimeBonus();
    default: return 1;
    }
}

int cScoreManager::AwardGoldShot()
{
    cMultiplierManager& multiplier = *Hub().m_MultiplierManager;
    // Read before IncreaseMultiplier, so a shot is paid at the factor reached so far: with 3
    // points and a step of 1, gold shots in a row give 3, 6 and 9.
    const int points = Saturate(multiplier.GetMultiplier() * static_cast<float>(m_PointsGoldShot));
    multiplier.ShowMultiplier(Hub().m_ShootingManager->m_HoopPosition->Position());
    multiplier.IncreaseMultiplier();
    return points;
}

int cScoreManager::AwardTimeBonus()
{
    // An amount of zero or less gives no units instead of a division by zero. 12 seconds at 0.25
    // make 48 units, worth 96 points at 2 each.
    const int units = m_PointsTimeAmount > 0 ? Saturate(Hub().m_TimeManager->GetTime() / m_PointsTimeAmount) : 0;
    AddToRunStat(RunStat::TIME_LEFT, units);
    return SaturatingMultiply(units, m_PointsTimeBonus);
}
