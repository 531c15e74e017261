#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Shakes the object that it is on. It must wake after the camera manager.
class cCameraShake : public Component
{
public:
    void Shake(float intensity, float decay); // `decay` is the intensity lost in each frame

private:
    void Awake() override;
    void LateUpdate() override;

    void RememberRestPose();

    Vec3 m_OriginalPosition;
    Quat m_OriginalRotation;
    float m_ShakeDecay = 0;
    float m_ShakeIntensity = 0;
};
