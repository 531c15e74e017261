/*
 * Checks the tutorial's two movement hints, the finger with its shade and the swipe, while a real
 * run is under way. Both tests wait for the tutorial page and then compare positions on the screen
 * with the side or the direction that is expected.
 */
#include "game/tutorials/TutorialHints.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"

using TutorialHints = GameTest;

TEST_F(TutorialHints, TheFingerAndTheShadeKeepTheirHalvesWhenTheWindowIsResized)
{
    Player& player = LaunchToTitle();
    player.StartRun();
    player.WaitForPage("TUTORIAL_MOVE");
    const cTutorialTapController& hint = *Scene::FindAll<cTutorialTapController>().at(0);
    for (const Size2& size : {Size2(540, 960), Size2(720, 960), Size2(430, 1000)})
    {
        Screen::SetResolution(size);
        player.Step(2);
        // The pass side is read anew for each size. A quarter of the width is the middle of the
        // left half: at 540 wide the finger sits at 135, and the shade, 270 wide, is centred at
        // 405.
        const float passSide = Look().side == "LEFT" ? 0.25f : 0.75f, width = float(size.x);
        EXPECT_NEAR(hint.m_Finger->ScreenRect().Centre().x, passSide * width, 1) << size.x;
        EXPECT_NEAR(hint.m_Background->ScreenRect().Centre().x, (1 - passSide) * width, 1) << size.x;
        EXPECT_NEAR(hint.m_Background->ScreenRect().Size().x, width / 2, 1) << size.x;
    }
}

TEST_F(TutorialHints, TheSwipeHintGoesRightThenLeftThenRests)
{
    Player& player = LaunchToTitle();
    player.StartRun();
    player.WaitForPage("TUTORIAL_MOVE");
    auto& hint = *Scene::Find("UI")->GetComponentInChildren<cSwipeTutorialController>();
    const Image& finger = *hint.m_FingerImage;
    for (const int direction : {1, -1, 0})
    {
        // Each enabling plays the next step of the sequence, which is why the hint is switched off
        // again at the end of the loop.
        hint.Object().SetActive(true);
        player.Step();
        // Sampled one frame after enabling and compared 0.6 s later. The sign of the difference is
        // the direction, and in the resting step it must be exactly zero.
        const float x = finger.Object().LocalPosition().x, opacity = finger.m_Colour.a;
        player.Wait(0.6f);
        EXPECT_EQ(glm::sign(finger.Object().LocalPosition().x - x), direction);
        EXPECT_EQ(finger.m_Colour.a > opacity, direction != 0) << "it fades in";
        EXPECT_EQ(hint.m_ArrowRight->IsActiveAndEnabled(), direction > 0);
        hint.Object().SetActive(false);
    }
}
