/*
 * Plays one particle effect and, if asked to, hides its object when the effect's duration has run
 * out. Activate starts the countdown and Update runs it down.
 */
#include "run/court/cParticle.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void cParticle::Awake()
{
    if (!m_ParticleSystem)
        m_ParticleSystem = Object().GetComponent<ParticleSystem>();
    if (m_bDisableAfterPlay && m_ParticleSystem)
        m_fDisableAfter = m_ParticleSystem->m_Duration;
}

void cParticle::Activate(bool bActive)
{
    Object().SetActive(bActive);
    if (!bActive)
        return;
    if (m_bDisableAfterPlay)
    {
        m_fTimer = m_fDisableAfter;
        // Update switches this component off when the time is over, so a reused effect needs it on
        // again to count down.
        SetEnabled(true);
    }
    if (m_ParticleSystem)
        m_ParticleSystem->Play();
}

void cParticle::Pause(bool pause)
{
    // Without this test, ending a pause would also call Play on idle effects.
    if (!m_ParticleSystem || !IsActiveAndEnabled())
        return;
    if (pause)
        m_ParticleSystem->Pause();
    else
        m_ParticleSystem->Play();
}

void cParticle::Reset()
{
    Object().SetActive(false);
}

void cParticle::Update()
{
    if (!m_bDisableAfterPlay)
        return;
    m_fTimer -= Time::DeltaTime();
    if (m_fTimer < 0)
    {
        SetEnabled(false);
        Reset();
    }
}
