#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/GameObject.h"

const std::vector<SharedClip>& FigureClips(); // baked once, and shared by every rig

// The two templates of cObstaclesManager.
void BuildRig(GameObject& rig); // the clip player, with every clip of a figure, and what answers their events
void BuildCourtCharacter(GameObject& root); // brings a model to its size on court, and rings a team-mate's feet
