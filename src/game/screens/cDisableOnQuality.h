#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

// Drops or simplifies its object by the quality level at the moment when it wakes. A later change undoes nothing.
class cDisableOnQuality : public Component
{
public:
    bool m_bDisableOnLow = false;
    bool m_bDisableOnMedium = false; // and on low
    SharedShader m_ShaderToSwap;     // on low, for everything that shares the material
    bool m_bDisableShadowsOnLowEnd = false;

private:
    void Awake() override;
};
