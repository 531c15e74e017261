#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;
class ClipPlayer;
class cCameraShake;

// Eases the run camera towards the targets that it is given, and switches to the shooting camera and its clips.
// Every time here is a smoothing time: roughly the seconds that the move takes.
class cCameraManager : public Component
{
public:
    enum class eCameraSize
    {
        NORMAL,
        FAILED_RUN
    };

    Vec3 m_CameraPositionDuringRun{2.25f, 10, -5}; // from the point that is followed
    Vec3 m_CameraPositionDuringMenu;
    float m_NormalSize = 6;
    float m_FailedSize = 4;
    Ref<cCameraShake> m_CameraShake;
    Ref<Camera> m_RunCamera;
    Ref<Camera> m_ShootingCamera;
    Ref<ClipPlayer> m_RunAnimations;      // optional
    Ref<ClipPlayer> m_ShootingAnimations; // "Camera_Anim_Intro_Left" and "_Right", and what the positions name

    void LerpToRunningPos(Vec3 pos, float time) { LerpToPosition(pos + m_CameraPositionDuringRun, time); }
    void LerpToPosition(Vec3 pos, float time);
    bool IsLerping() const;
    void SetCameraToMenuPos();
    void SetSize(eCameraSize camsize, float time); // at once when `time` is 0
    float GetRunCameraZPos() const;

    void SetFollowTransform(GameObject* trans);
    void RemoveFollowTransform() { m_FollowTransform = nullptr; }

    void ActivateShootingCamera(bool activate);
    void PlayShootingAnim(std::string_view anim, float crossFade = 0, bool queued = false);
    void ShakeCamera(float decay, float intensity);

private:
    void Awake() override;
    void Update() override;

    float m_TargetSize = 6;
    float m_TargetSizeTime = 1;
    float m_VelocitySize = 0;
    Vec3 m_TargetPosition;
    float m_TargetTime = 0;
    Vec3 m_Velocity;
    Ref<GameObject> m_FollowTransform;
    bool m_bShootingCam = false;
};
