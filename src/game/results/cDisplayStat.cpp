/*
 * Reads one player statistic and writes it as text or digit sprites. UpdateText does the work,
 * called on enabling, after a change of the tunable point values, and from Update when
 * m_AlwaysRefresh is set and the statistic has changed.
 */
#include "game/results/cDisplayStat.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/results/DigitSprites.h"
#include "run/tuning/cTweakablesManager.h"

void cDisplayStat::Awake()
{
    Hub().m_TweakablesManager->RegisterForTweakablesUpdate(this);
}

void cDisplayStat::Start()
{
    UpdateTweakables();
}

void cDisplayStat::Update()
{
    // m_StatData is null until UpdateText has fetched the record. Exact comparison is right here,
    // as m_Shown was read by the same call.
    if (m_AlwaysRefresh && m_StatData && m_StatData->GetStatAsFloat(m_StatToDisplay, m_StatType) != m_Shown)
        UpdateText();
}

void cDisplayStat::UpdateTweakables()
{
    const cTweakablesManager& tunables = *Hub().m_TweakablesManager;
    m_PointsPass = tunables.m_PointsPass;
    m_PointsGoldShot = tunables.m_PointsGoldShot;
    m_PointsGreenShot = tunables.m_PointsGreenShot;
    m_PointsLevelComplete = tunables.m_PointsLevelComplete;
    m_PointsTimeBonus = tunables.m_PointsTimeBonus;
    // A disabled one can wait: OnEnable makes the text anew.
    if (IsActiveAndEnabled())
        UpdateText(); // it was made with the old values
}

void cDisplayStat::UpdateText()
{
    if (!cMasterManager::m_Instance)
        return;
    m_StatData = Hub().m_PlayerSave();
    if (!m_StatData)
        return Log::Error("cSaveDataPlayerComponent could not be found");
    if (!m_Text)
        m_Text = Object().GetComponent<Text>();
    if (!m_Text)
        return Log::Error("{}: the text component is not attached", Object().m_Name);

    // Holds the plain statistic, not the points, because Update compares it with the plain
    // statistic.
    m_Shown = m_StatData->GetStatAsFloat(m_StatToDisplay, m_StatType);
    // Four green goals at 2 points each give 8. A product too large for an int is held at the
    // limit instead of overflowing.
    const int points = SaturatingMultiply(m_StatData->GetStatAsInt(m_StatToDisplay, m_StatType), PointsForEach());
    // FLOAT shows the statistic itself, without the points.
    const std::string text =
        m_StatDisplayType == eStatDisplayType::INT ? std::to_string(points) : fmt::format("{}", m_Shown);
    m_Text->SetText(m_bUsingSprites ? AsSprites(text) : text);
}

int cDisplayStat::PointsForEach() const
{
    using enum cSaveDataComponent_Player::eStats;
    switch (m_StatToDisplay)
    {
    case PLAYER_PASSES: return m_PointsPass;
    case GOLDEN_GOALS: return m_PointsGoldShot;
    case GREEN_GOALS: return m_PointsGreenShot;
    case TIME_LEFT: return m_PointsTimeBonus;
    case LEVELS_COMPLETED: return m_PointsLevelComplete;
    // A factor of 1 leaves a statistic that earns no points unchanged.
    default: return 1;
    }
}
