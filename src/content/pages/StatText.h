/*
 * Pairs a text with the cDisplayStat that fills it. The component sits on the text's own object,
 * so callers can style, place and reach both through one widget.
 */
#pragma once

#include "content/ui/Widget.h"
#include "game/results/cDisplayStat.h"

using Stat = cSaveDataComponent_Player::eStats;
using StatType = cSaveDataComponent_Player::eStatType;

// A text that shows one of the player's statistics.
inline Widget AddStatText(Widget parent, Stat stat, StatType type, const Lettering& lettering)
{
    const Widget text = parent.AddText("Stat", lettering);
    auto& display = text.Add<cDisplayStat>();
    display.m_StatToDisplay = stat;
    display.m_StatType = type;
    return text;
}
