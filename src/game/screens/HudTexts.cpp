/*
 * Fills the level number and the match clock. The clock moves only when UpdateTime is called, and
 * each change of time is written out through SetTime.
 */
#include "game/screens/HudTexts.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/results/DigitSprites.h"
#include "run/tuning/cDifficultyManager.h"

#include <fmt/core.h>

namespace
{
constexpr float FullTime = 90 * 60;
}

void cInGameLevelTextHelper::OnEnable()
{
    // Counts from 1: with 0 runs so far it shows level 1.
    m_Text->SetText(AsSprites(std::to_string(Hub().m_DifficultyManager->m_CurrentNumberOfRuns + 1)));
}

bool cGameTimer::UpdateTime()
{
    // At an acceleration of 100, the 5400 match seconds pass in 54 real ones.
    m_Time = std::min(m_Time + Time::DeltaTime() * m_TimeAcceleration, FullTime);
    SetTime();
    return m_Time < FullTime;
}

void cGameTimer::SetTime()
{
    // Minutes aren't split into hours, so full time reads 90:00.
    m_sb = fmt::format("{:02}:{:02}", GetTime() / 60, GetTime() % 60);
    if (m_TimerText)
        m_TimerText->SetText(m_sb);
}

void cGameTimer::Reset()
{
    m_Time = 0;
    SetTime();
}

void cGameTimer::SetHalftime()
{
    m_Time = FullTime / 2;
    SetTime();
}

std::string cGameTimer::GetTimeAsString() const
{
    return m_TimerText ? m_TimerText->GetText() : "";
}
