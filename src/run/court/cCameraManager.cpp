/*
 * Eases the run camera's position and size towards stored targets, a little in each Update. The
 * other methods mostly just set those targets, or the object to follow, and let Update do the
 * moving. The shooting camera is separate: it is switched on in place of the run camera and is
 * moved by clips.
 */
#include "run/court/cCameraManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/cMasterManager.h"
#include "run/court/cCameraShake.h"

void cCameraManager::Awake()
{
    if (cMasterManager::m_Instance)
        Hub().m_CameraManager = this;
}

void cCameraManager::Update()
{
    // While something is followed, this overwrites the target in every frame, so LerpToPosition
    // has no lasting effect until the follow is removed.
    if (m_FollowTransform)
        m_TargetPosition = m_FollowTransform->Position();

    GameObject& camera = m_RunCamera->Object();
    // A playing clip can move the camera off its target, so the easing runs on even when the two
    // are equal at this moment.
    if (camera.LocalPosition() != m_TargetPosition || (m_RunAnimations && m_RunAnimations->IsPlaying()))
        camera.SetLocalPosition(
            SmoothDamp(camera.LocalPosition(), m_TargetPosition, m_Velocity, m_TargetTime, Time::DeltaTime()));

    float& size = m_RunCamera->m_OrthographicSize;
    if (m_RunCamera->IsActiveAndEnabled() && size != m_TargetSize)
        size = SmoothDamp(size, m_TargetSize, m_VelocitySize, m_TargetSizeTime, Time::DeltaTime());
}

void cCameraManager::LerpToPosition(Vec3 pos, float time)
{
    // The velocity is kept, so a change of target in mid-move doesn't jerk.
    m_TargetPosition = pos;
    m_TargetTime = time;
}

bool cCameraManager::IsLerping() const
{
    constexpr float SlowestGlide = 0.1f;
    // Only movement along z counts; a purely sideways glide reports false.
    return std::abs(m_Velocity.z) > SlowestGlide;
}

void cCameraManager::SetCameraToMenuPos()
{
    m_TargetPosition = m_CameraPositionDuringMenu;
    // Left over speed would make the camera drift away from the menu position.
    m_Velocity = {};
    m_RunCamera->Object().SetPosition(m_TargetPosition);
}

void cCameraManager::SetSize(eCameraSize camsize, float time)
{
    m_TargetSize = camsize == eCameraSize::NORMAL ? m_NormalSize : m_FailedSize;
    m_TargetSizeTime = time;
    if (time == 0)
        m_RunCamera->m_OrthographicSize = m_TargetSize;
}

float cCameraManager::GetRunCameraZPos() const
{
    return m_RunCamera->Object().LocalPosition().z;
}

void cCameraManager::SetFollowTransform(GameObject* trans)
{
    m_FollowTransform = trans;
}

void cCameraManager::ActivateShootingCamera(bool activate)
{
    m_bShootingCam = activate;
    m_RunCamera->Object().SetActive(!activate);
    m_ShootingCamera->Object().SetActive(activate);
}

void cCameraManager::PlayShootingAnim(std::string_view anim, float crossFade, bool queued)
{
    // Requests are dropped while the shooting camera is off, so ActivateShootingCamera(true) has
    // to come first.
    if (!m_ShootingAnimations || !m_ShootingCamera->IsActiveAndEnabled())
        return;
    if (queued)
        m_ShootingAnimations->PlayQueued(anim, crossFade);
    else
        m_ShootingAnimations->Play(anim, crossFade);
}

void cCameraManager::ShakeCamera(float decay, float intensity)
{
    // The two floats change places here, and the compiler wouldn't notice a mix-up.
    m_CameraShake->Shake(intensity, decay);
}
