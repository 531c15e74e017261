#pragma once

#include "store/collection/cCharacterManager.h"

inline constexpr float FigureYaw = 158; // towards the player, and a little to one side

// Stands a character under `parent` on a page, in its own looks and idling. Null for a character without a model.
GameObject* AddCharacterFigure(const cCharacterManager::cCharacterItem& character, GameObject& parent);
void PlayIdle(GameObject& figure);
