#pragma once

#include "engine/scene/GameObject.h"

class cShootingManager;

// Builds the hoop, the shooter's spots, the team and defender positions and the miss spots under `parent`, and hands
// them to the manager. `parent` lies at the world's origin and is shown only in the shooting section.
void BuildShootingSet(GameObject& parent, cShootingManager& manager);
