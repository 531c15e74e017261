#pragma once

#include "engine/scene/GameObject.h"

// Shows the gift button only while a gift is ready.
class cFreeGiftButtonDisplay : public Component
{
public:
    Ref<GameObject> m_Button; // not this object, which has to stay active

private:
    void Update() override;
};
