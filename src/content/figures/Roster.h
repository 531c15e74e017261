#pragma once

#include "store/collection/cCharacterManager.h"

class cColoursManager;

// The characters of assets/roster.json, in carousel order. Their models stand upright on their origin, face +z and are
// about 1.5 tall. Their locker shirts are about 1.3 tall around their origin, with +z up and the front towards -y.
std::vector<cCharacterManager::cCharacterItem> LoadRoster();

void LoadSkinAndHairColours(cColoursManager& colours);
