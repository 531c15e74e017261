/*
 * Feeds raw pointer, touch and key events and checks what the game sees after a step. Events fed
 * between two steps are gathered and taken in when Step runs, so the tests control what falls into
 * one frame.
 */
#include "engine/input/Input.h"
#include "support/Fixtures.h"

using InputFeed = EngineTest;

TEST_F(InputFeed, AClickFasterThanAFrameIsStillAPressAndThenARelease)
{
    // Press, move and release arrive within one frame. The press is reported first, at the place
    // where it happened, and the release waits for the next step.
    Input::FeedPointerButton({1, 1}, true);
    Input::FeedPointerMove({5, 5});
    Input::FeedPointerButton({9, 9}, false);
    Step();
    EXPECT_TRUE(Input::GetPointer().wentDown && !Input::GetPointer().wentUp);
    EXPECT_EQ(Input::GetPointer().position, Vec2(1, 1));
    Step();
    EXPECT_TRUE(!Input::GetPointer().wentDown && Input::GetPointer().wentUp);
}

TEST_F(InputFeed, ASecondFingerPressesOnlyWithMultiTouch)
{
    for (const bool multiTouch : {true, false})
    {
        // Starts afresh, so that no finger from the first round carries over into the second.
        Restart();
        Input::SetMultiTouch(multiTouch);
        Input::FeedTouch({1, {10, 0}, Touch::Phase::Began});
        Step();
        Input::FeedTouch({2, {400, 0}, Touch::Phase::Began});
        Step();
        EXPECT_EQ(Input::Touches().size(), multiTouch ? 2u : 1u);
        EXPECT_EQ(Input::GetPointer().wentDown, multiTouch);

        Input::FeedTouch({1, {10, 0}, Touch::Phase::Ended});
        Input::FeedTouch({2, {400, 0}, Touch::Phase::Ended});
        Step(2);
        EXPECT_TRUE(Input::Touches().empty() && !Input::GetPointer().isDown);
    }
}

TEST_F(InputFeed, TheKeyThatClosesAnOverlayDoesNotReachTheGame)
{
    Input::SetCaptured(true);
    Input::FeedKey(Key::Back);
    Step();
    // The capture is lifted after the step, yet the key stays hidden from KeyWentDown;
    // RawKeyWentDown sees it regardless.
    Input::SetCaptured(false);
    EXPECT_TRUE(Input::RawKeyWentDown(Key::Back));
    EXPECT_FALSE(Input::KeyWentDown(Key::Back));
}
