#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

// One pooled effect.
class cParticle : public Component
{
public:
    enum class ePFX
    {
        NONE = -1,
        TOUCHDOWN_CONFETTI,
        FOOTSTEP,
        ON_FIRE,
        ON_FIRE_STATIONARY,
        COUNT
    };

    Ref<ParticleSystem> m_ParticleSystem; // the one on the same object unless it is set
    ePFX m_Type = ePFX::NONE;
    bool m_bDisableAfterPlay = false; // its object goes off when the effect's duration is over

    void Activate(bool bActive);
    void Pause(bool pause);
    void Reset();

private:
    void Awake() override;
    void Update() override;

    float m_fDisableAfter = 1;
    float m_fTimer = 0;
};
