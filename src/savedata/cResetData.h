#pragma once

#include "engine/scene/Component.h"

// A development action: wipes the save files and the stored settings.
class cResetData : public Component
{
public:
    void ResetData();
};
