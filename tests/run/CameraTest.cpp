/*
 * Asks the hub's camera manager for zooms, glides and shooting clips, steps the scene, then reads
 * the run camera's orthographic size and local position. Changes with a smoothing time spread over
 * later frames, so each needs steps before it can be compared. Which of the two cameras is in use
 * decides whether a zoom moves on and whether a clip starts.
 */
#include "engine/render/Camera.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "run/court/cCameraManager.h"
#include "support/CourtTest.h"

namespace
{
using eCameraSize = cCameraManager::eCameraSize;

class Cameras : public CourtTest
{
protected:
    static cCameraManager& Manager() { return *Hub().m_CameraManager; }
    static float Size() { return Manager().m_RunCamera->m_OrthographicSize; }
    static Vec3 Place() { return Manager().m_RunCamera->Object().LocalPosition(); }
};
} // namespace

TEST_F(Cameras, AFailureZoomsInGentlySnapsBackAtOnceAndWaitsWhileTheShotIsFilmed)
{
    const float normal = Manager().m_NormalSize, failed = Manager().m_FailedSize;
    ASSERT_LT(failed, normal);

    Manager().SetSize(eCameraSize::FAILED_RUN, 0.75f);
    Step();
    // With sizes 10 and 6, say, the first frame must end between 9 and 10.
    EXPECT_LT(Size(), normal);
    EXPECT_GT(Size(), normal - 0.25f * (normal - failed)) << "a smoothing time of 0.75 s does not jump";
    Step(90);
    EXPECT_NEAR(Size(), failed, 0.01f);

    Manager().SetSize(eCameraSize::NORMAL, 0);
    EXPECT_EQ(Size(), normal) << "within the call";

    // A zoom asked for while the run camera is off is kept, and takes effect once that camera is
    // back.
    Manager().ActivateShootingCamera(true);
    Manager().SetSize(eCameraSize::FAILED_RUN, 0.1f);
    Step(30);
    EXPECT_EQ(Size(), normal) << "the run camera is off";
    Manager().ActivateShootingCamera(false);
    Step(30);
    EXPECT_NEAR(Size(), failed, 0.01f);
}

TEST_F(Cameras, TheRunCameraGlidesToItsTargetUnlessItFollowsSomething)
{
    // The target is the origin, so the camera's final place is the offset itself.
    Manager().LerpToRunningPos({}, 0.3f);
    Step();
    EXPECT_TRUE(Manager().IsLerping());
    Step(60);
    EXPECT_FALSE(Manager().IsLerping());
    EXPECT_LT(glm::distance(Place(), Manager().m_CameraPositionDuringRun), 0.01f) << "the offset from the carrier";

    GameObject& ball = Scene::AddObject("Ball");
    ball.SetPosition({1, 2, 30});
    Manager().SetFollowTransform(&ball);
    // The origin passed here loses to the followed ball; after the follow is removed the same call
    // does reach the origin.
    Manager().LerpToPosition({}, 0.2f);
    Step(60);
    EXPECT_LT(glm::distance(Place(), ball.Position()), 0.01f) << "the followed object is the target in every frame";

    Manager().RemoveFollowTransform();
    Manager().LerpToPosition({}, 0.2f);
    Step(60);
    EXPECT_LT(glm::length(Place()), 0.01f);
}

TEST_F(Cameras, AShootingClipPlaysOnlyWhileItsCameraIsTheOneInUse)
{
    const ClipPlayer& clips = *Manager().m_ShootingAnimations;
    Manager().PlayShootingAnim("Camera_Anim_Intro_Left");
    EXPECT_FALSE(clips.IsPlaying());

    Manager().ActivateShootingCamera(true);
    EXPECT_FALSE(Manager().m_RunCamera->IsActiveAndEnabled());
    Manager().PlayShootingAnim("Camera_Anim_Intro_Left");
    EXPECT_TRUE(clips.IsPlaying("Camera_Anim_Intro_Left"));
    Manager().PlayShootingAnim("Camera_Anim_Intro_Right", 0, true);
    EXPECT_TRUE(clips.IsPlaying("Camera_Anim_Intro_Left")) << "a queued clip waits for the one before";
    Manager().ActivateShootingCamera(false);
}
