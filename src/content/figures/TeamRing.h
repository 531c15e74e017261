#pragma once

#include "engine/scene/Component.h"

class Renderer;
class cObstacle;

// A ring on the floor below a team-mate. Defenders have none, so the two sides differ whatever their kits, and to any
// eyes; it is both light and dark, so that it shows on every court.
class TeamRing : public Component
{
public:
    explicit TeamRing(cObstacle& wearer);

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<cObstacle> m_Wearer;
    Ref<Renderer> m_Renderer;
    Ref<GameObject> m_Middle; // of the model that the wearer has now
};
