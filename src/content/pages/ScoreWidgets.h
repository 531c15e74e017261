#pragma once

#include "content/ui/Widget.h"
#include "game/results/cDisplayStat.h"

using Stat = cSaveDataComponent_Player::eStats;
using StatType = cSaveDataComponent_Player::eStatType;

Widget AddStatText(Widget parent, Stat stat, StatType type,
                   const Lettering& lettering); // one of the player's statistics
Widget AddBestScore(Widget parent);             // a plate, 270 by 54
