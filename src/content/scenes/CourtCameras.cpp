#include "content/scenes/CourtCameras.h"

#include "content/shooting/ShootingCamera.h"
#include "content/ui/Theme.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "run/court/cCameraManager.h"
#include "run/court/cCameraShake.h"

namespace
{
// The floor in the middle of the picture, from the carrier. While running, the next two players stand one in each half
// of the screen, which is where they are tapped, and clear of the timer; on the title he stands below the logo.
constexpr Vec3 RunningFocus{0.1f, 0, 8.3f};
constexpr Vec3 MenuFocus{-0.55f, 0, 3.1f};

constexpr float Distance = 14; // changes nothing in the picture, but the court is laid out around the camera
constexpr float HalfHeight = 7.5f;
constexpr float NarrowestHalfWidth = 3.5f; // both sides of a round fit, however slim the phone
constexpr float TurnoverZoom = 0.7f;

Vec3 CameraPositionFor(Vec3 focus)
{
    return focus - FromEuler(RunCameraAngles) * Vec3(0, 0, Distance);
}

Camera& AddRunCamera(GameObject& object)
{
    object.SetLocalEuler(RunCameraAngles);
    auto& camera = object.AddComponent<Camera>();
    camera.m_OrthographicSize = HalfHeight;
    camera.m_NarrowestAspect = NarrowestHalfWidth / HalfHeight;
    camera.m_Near = -30; // after a steal the camera sinks to the floor, and still sees what is around it
    camera.m_Far = 50;
    camera.m_LayerMask = ~Layer::Mask(Layer::UI);
    camera.m_Background = Palette::Ink;
    return camera;
}
} // namespace

void BuildCourtCameras()
{
    GameObject& rig = Scene::AddObject("Cameras");
    auto& manager = rig.AddComponent<cCameraManager>();
    manager.m_CameraPositionDuringRun = CameraPositionFor(RunningFocus);
    manager.m_CameraPositionDuringMenu = CameraPositionFor(MenuFocus);

    GameObject& running = rig.AddChild("RunCamera");
    manager.m_RunCamera = AddRunCamera(running);
    manager.m_NormalSize = manager.m_RunCamera->m_OrthographicSize;
    manager.m_FailedSize = manager.m_NormalSize * TurnoverZoom;
    running.AddComponent<cCameraShake>();

    GameObject& shooting = rig.AddChild("ShootingCamera");
    BuildShootingCamera(shooting);
    shooting.SetActive(false);
    manager.m_ShootingCamera = shooting.GetComponent<Camera>();
    manager.m_ShootingAnimations = shooting.GetComponent<ClipPlayer>();
}
