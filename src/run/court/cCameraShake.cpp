/*
 * Shakes its object by random offsets around a remembered pose, weaker in every frame, and
 * switches itself off when the strength is used up. Shake starts it and LateUpdate does the rest.
 */
#include "run/court/cCameraShake.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "run/court/cCameraManager.h"

void cCameraShake::Awake()
{
    if (!cMasterManager::m_Instance)
        return;
    // The camera manager must have registered itself before this runs.
    Hub().m_CameraManager->m_CameraShake = this;
    RememberRestPose();
}

void cCameraShake::RememberRestPose()
{
    m_OriginalPosition = Object().Position();
    m_OriginalRotation = Object().Rotation();
}

void cCameraShake::Shake(float intensity, float decay)
{
    // Taken anew for each shake, as the camera may have moved since the last one.
    RememberRestPose();
    m_ShakeIntensity = intensity;
    m_ShakeDecay = decay;
    SetEnabled(true);
}

void cCameraShake::LateUpdate()
{
    if (m_ShakeIntensity > 0)
    {
        const auto wobble = [this] { return Random::Range(-m_ShakeIntensity, m_ShakeIntensity) * 0.1f; };
        Object().SetPosition(m_OriginalPosition + Random::InsideUnitSphere() * m_ShakeIntensity);
        Object().SetRotation(m_OriginalRotation + Quat{wobble(), wobble(), wobble(), wobble()});
        // The decay is per frame, not per second: 0.5 with a decay of 0.125 lasts four frames, and
        // the fifth ends it.
        m_ShakeIntensity -= m_ShakeDecay;
        return;
    }
    if (Object().Parent())
    {
        Object().SetPosition(m_OriginalPosition);
        Object().SetRotation(m_OriginalRotation);
    }
    SetEnabled(false);
}
