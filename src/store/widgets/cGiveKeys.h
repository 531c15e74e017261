#pragma once

#include "engine/scene/Component.h"

// A development action: one free key.
class cGiveKeys : public Component
{
public:
    void GiveKey();
};
