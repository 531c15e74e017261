#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"

class Renderer;
class cObstacleNumbersManager;

// Borrows a shirt number from the pool and hangs it on the model's back.
class cCharacterNumbers : public Component
{
public:
    static constexpr Vec3 HangingAngles{270, 180, 180};

    Ref<GameObject> m_BackNumberMarker; // a number hangs on it, turned by those angles

    void ChooseRandomNumber(Colour NumberColour); // shows none when the pool has run dry
    void GiveNumberBack();
    cObstacleNumbersManager* GetObstacleNumbersManager();

private:
    Ref<Renderer> m_PlayerBackNumberInstance;
    Ref<cObstacleNumbersManager> m_ObstacleNumberManager;
};
