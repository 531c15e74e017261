#pragma once

#include "engine/scene/Component.h"

class Renderer;
class cObstacle;

// A ring on the floor below a team-mate, and a jagged mark below a defender who charges. Other defenders have none, so
// the two sides differ whatever their kits, and to any eyes; both are light and dark, so that they show on every court.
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
