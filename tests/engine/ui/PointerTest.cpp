/*
 * Checks how presses, drags and captured input reach buttons, scroll views and sliders. The
 * fixture's helpers feed the pointer and step the engine, buttons note their names in a shared
 * list when clicked, and the tests compare that list, or the widget's position and values, with
 * what a finger should have caused. The list keeps growing through a test, so later checks include
 * earlier clicks.
 */
#include "CanvasTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class Pointing : public CanvasTest
{
protected:
    Button& AddButton(const Component& parent, const std::string& name, Vec2 position = {})
    {
        auto& button = Add<Button>(parent, {100, 100}, position, name);
        // The name is captured by value, as the handler runs long after the argument may be gone.
        button.OnClick.Subscribe(&button, [this, name] { m_Clicks.push_back(name); });
        return button;
    }

    // A view 200 wide on content 1,000 wide, showing its middle.
    ScrollView& AddCarousel()
    {
        auto& view = Add<ScrollView>(m_Canvas, {200, 200});
        view.Object().AddComponent<Mask>();
        view.m_Horizontal = true;
        // The content is 800 wider than the view, so dragging it by 80 changes the normalised
        // position by 0.1.
        view.m_Content = AddRect(view, {1000, 200});
        return view;
    }

    static std::vector<std::string> Pressable()
    {
        std::vector<std::string> names;
        for (const Button* button : Canvas::PressableButtons())
            names.push_back(button->Object().m_Name);
        return names;
    }

    std::vector<std::string> m_Clicks;
};
} // namespace

TEST_F(Pointing, OnlyTheTopmostButtonIsPressed)
{
    AddButton(m_Canvas, "Under");
    Button& over = AddButton(m_Canvas, "Over");
    EXPECT_THAT(Pressable(), ElementsAre("Over"));
    Tap({});

    over.m_Interactable = false;
    EXPECT_THAT(Pressable(), IsEmpty()) << "a locked button still covers what is beneath it";
    Tap({});

    over.Object().AddComponent<CanvasGroup>().m_Alpha = 0;
    Tap({});

    Add<Image>(m_Canvas, {500, 500}).m_BlocksPointer = true;
    EXPECT_THAT(Pressable(), IsEmpty());
    Tap({});

    // The first tap goes to the upper button. The second meets it locked and is lost, the third
    // passes through once its group is invisible, and the fourth stops at the blocking image.
    EXPECT_THAT(m_Clicks, ElementsAre("Over", "Under"));
}

TEST_F(Pointing, APressThatIsCalledOffEndsWithoutAClick)
{
    Button& button = AddButton(m_Canvas, "Button");
    button.m_Face = AddRect(button, {}).Object();
    button.m_PressedOffset = {0, -8};
    int releases = 0;
    button.OnPointerUp.Subscribe(&button, [&] { ++releases; });

    // Ways to end a press that began on the button: sliding off, locking, hiding and capture. Each
    // leaves the button usable again for the next round. In the last two a step passes before the
    // finger lifts, so the late release must not click or report a second time.
    const std::function<void()> interruptions[] = {
        [&] {
            Move({200, 0}), Up({200, 0});
        },
        [&] { button.m_Interactable = false, Up({}), button.m_Interactable = true; },
        [&] { button.Object().SetActive(false), Step(), button.Object().SetActive(true), Up({}); },
        [&] { Input::SetCaptured(true), Step(), Input::SetCaptured(false), Up({}); }};
    for (const auto& interrupt : interruptions)
    {
        Down({});
        EXPECT_EQ(button.m_Face->LocalPosition().y, -8);
        interrupt();
        EXPECT_EQ(button.m_Face->LocalPosition().y, 0);
    }
    // One release for each interruption, so whoever listens for the end of a press hears of it
    // exactly once.
    EXPECT_EQ(releases, 4);
    EXPECT_THAT(m_Clicks, IsEmpty());
}

TEST_F(Pointing, AButtonThatMovesFromUnderAStillFingerIsPressedUnlessItGetsCovered)
{
    auto& frame = *AddButton(m_Canvas, "Sliding").Object().GetComponent<RectTransform>();
    // The finger lifts at the middle, which the button, now covering 100 to 200, has left. As the
    // finger itself stayed still, this counts as a click.
    Down({}), frame.SetAnchoredPosition({150, 0}), Up({});
    EXPECT_THAT(m_Clicks, ElementsAre("Sliding"));

    Down({150, 0}), frame.SetAnchoredPosition({});
    // Covers the button where it now is, at the middle, and not the finger, which is still at 150.
    Add<Image>(m_Canvas, {100, 100}).m_BlocksPointer = true;
    Up({150, 0});
    EXPECT_THAT(m_Clicks, ElementsAre("Sliding"));
}

TEST_F(Pointing, OnlyTheSystemOverlayHearsCapturedInput)
{
    Canvas& overlay = AddCanvas(1);
    overlay.m_IsSystemOverlay = true;
    AddButton(m_Canvas, "Game", {-200, 0});
    AddButton(m_Canvas, "Covered");
    AddButton(overlay, "Close").OnClick.Subscribe(&overlay, [&] {
        Input::SetCaptured(false);
        // Destroys the button whose click is being handled, so the dispatch must not rely on it
        // once the handlers return.
        DestroyImmediate(&overlay.Object());
    });

    Input::SetCaptured(true);
    EXPECT_THAT(Pressable(), ElementsAre("Close"));
    Tap({-200, 0});
    Tap({});
    // The game's button heard nothing during the capture, and the tap that closed the overlay did
    // not also reach the button beneath.
    EXPECT_THAT(m_Clicks, ElementsAre("Close"));
    EXPECT_THAT(Pressable(), ElementsAre("Game", "Covered"));
}

TEST_F(Pointing, ADragThatStartsOnAButtonScrollsAndATremblingTapClicks)
{
    ScrollView& view = AddCarousel();
    AddButton(*view.m_Content, "Shown");
    // Spans 150 to 250, beyond the mask's edge at 100, so it cannot be pressed.
    AddButton(*view.m_Content, "Masked", {200, 0});
    EXPECT_THAT(Pressable(), ElementsAre("Shown"));

    // Four units are too few to count as a drag: the content stays and the button is clicked.
    Down({}), Move({4, 0}), Up({4, 0});
    EXPECT_EQ(view.NormalisedPosition().x, 0.5f);

    // The view scrolls only sideways, so the 30 upwards is dropped. The 80 to the left gives 0.5 +
    // 80 / 800 = 0.6, and the release is no click.
    Down({}), Move({-80, 30});
    EXPECT_EQ(view.m_Content->AnchoredPosition(), Vec2(-80, 0));
    EXPECT_FLOAT_EQ(view.NormalisedPosition().x, 0.6f);
    Up({-80, 30});
    EXPECT_THAT(m_Clicks, ElementsAre("Shown"));
}

TEST_F(Pointing, ThrownContentCoastsAndComesToRestWithinItsEdges)
{
    // Four moves of `step` units, then `pause` still frames before the release. Steps of -10 drag
    // to 0.55, where a long pause leaves the content, while a release at once lets it coast on.
    // Steps of -90 drag to 0.95 and it runs on to the edge at 1, and steps of 200 drag far past
    // the other edge, from where it must return to 0.
    const struct
    {
        float step;
        int pause;
        float least, most;
    } throws[] = {{-10, 30, 0.549f, 0.551f}, {-10, 0, 0.6f, 0.9f}, {-90, 0, 1, 1}, {200, 0, 0, 0}};

    ScrollView& view = AddCarousel();
    for (const auto& c : throws)
    {
        view.SetNormalisedPosition({0.5f, 0});
        Down({});
        for (int frame = 1; frame <= 4; ++frame)
            Move({c.step * float(frame), 0});
        Step(c.pause);
        Up({c.step * 4, 0});
        Wait(4);
        EXPECT_GE(view.NormalisedPosition().x, c.least - 1e-5f) << c.step;
        EXPECT_LE(view.NormalisedPosition().x, c.most + 1e-5f) << c.step;
        // Exactly zero, so that the content has truly stopped and does not creep.
        EXPECT_EQ(view.m_Velocity, Vec2());
    }
}

TEST_F(Pointing, ASliderSnapsToWholeNumbersAndStopsAtItsEnds)
{
    auto& slider = Add<Slider>(m_Canvas, {200, 40});
    slider.m_Max = 2;
    slider.m_WholeNumbers = true;
    slider.m_Handle = AddRect(slider, {20, 20});
    std::vector<float> values;
    slider.OnValueChanged.Subscribe(&slider, [&](float value) { values.push_back(value); });

    Down({-30, 0}), Move({30, 0}), Move({260, 300}), Up({260, 300});
    // Both -30 and 30 round to 1, so the second reports nothing. The point at 260 is past the end
    // and gives the maximum, and the release there adds no further value.
    EXPECT_THAT(values, ElementsAre(1, 2));
    EXPECT_EQ(slider.m_Handle->ScreenRect().Centre(), OnScreen({100, 0}));
}
