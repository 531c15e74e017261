#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;
class Renderer;

// Notes the clip player and the renderers below its object when it wakes, then switches itself off.
class cObstacleReferences : public Component
{
public:
    Ref<ClipPlayer> m_Animation;
    std::vector<Ref<Renderer>> m_Renderers;

private:
    void Awake() override;
};
