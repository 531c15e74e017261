#pragma once

class cPitchManager;

// Gives the manager its two shaders and the courts of assets/courts.json, each with its materials and its model.
void ListCourts(cPitchManager& manager);
