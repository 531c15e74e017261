#pragma once

#include "engine/scene/Component.h"

// Decides what becomes of the player and achievements records that arrive from another phone. It waits for the title,
// so that no run is disturbed, and never trades local progress for less.
class cAdoptDownloadedProgress : public Component
{
private:
    void Update() override;
};
