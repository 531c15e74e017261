/*
 * Checks where rectangles end up when the screen, a parent or a column changes. Positions are
 * compared in screen pixels or in the parent's units, after a step where the scaler or the column
 * has to do its work first.
 */
#include "CanvasTest.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroup.h"

using Layout = CanvasTest;

TEST_F(Layout, TheReferenceResolutionAlwaysFitsAndCornersFollowTheScreen)
{
    m_Canvas.Object().AddComponent<CanvasScaler>().m_ReferenceResolution = {100, 200};
    // The parent is stretched over the whole canvas below. The corner's middle lies half its own
    // size in from the top right, so its outer edges touch the screen's.
    RectTransform& corner = AddRect(AddRect(m_Canvas, {}), {10, 20}, {-5, -10});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.Object().Parent()->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});

    // The smaller ratio wins: 300 by 400 against 100 by 200 gives 3 and 2, so the scale is 2.
    const struct
    {
        Size2 screen;
        float scale;
    } cases[] = {{{300, 400}, 2}, {{300, 900}, 3}, {{400, 800}, 4}};
    for (const auto& c : cases)
    {
        Screen::SetResolution(c.screen);
        Step();
        const Vec2 topRight(c.screen);
        EXPECT_EQ(corner.ScreenRect(), (Rect{topRight - Vec2(10, 20) * c.scale, topRight})) << c.scale;
        const Vec2 seen = m_Canvas.m_Camera->WorldToScreen(corner.Object().Position());
        EXPECT_LT(glm::distance(seen, corner.ScreenRect().Centre()), 0.01f) << "models must line up with widgets";
    }
}

TEST_F(Layout, AnObjectMovedDirectlyStaysMovedWhenItsParentGrows)
{
    RectTransform& parent = AddRect(m_Canvas, {100, 100});
    RectTransform& child = AddRect(parent, {10, 10});
    child.SetAnchors({1, 0.5f}, {1, 0.5f});

    child.Object().SetLocalPosition({30, 5, -7});
    // The anchor is the parent's right edge, 50 from its middle, and 30 - 50 is -20. Once the
    // parent is 200 wide the edge is at 100, which puts the child at 80.
    EXPECT_EQ(child.AnchoredPosition(), Vec2(-20, 5));
    parent.SetSizeDelta({200, 100});
    EXPECT_EQ(child.Object().LocalPosition(), Vec3(80, 5, -7));
}

TEST_F(Layout, AColumnClosesUpRoundAHiddenMember)
{
    auto& column = Add<LayoutGroup>(m_Canvas, {100, 0});
    column.m_Spacing = 10;
    column.m_Padding = 5;
    column.m_FitsContent = true;
    RectTransform& first = AddRect(column, {100, 20});
    AddRect(column, {100, 500}).Object().SetActive(false);
    RectTransform& last = AddRect(column, {100, 40});
    last.SetPivot({0.5f, 0});
    Step();

    // 5 + 20 + 10 + 40 + 5: the hidden member adds neither its height nor a gap.
    EXPECT_EQ(column.Object().GetComponent<RectTransform>()->SizeDelta(), Vec2(100, 80));
    EXPECT_EQ(first.ScreenRect().max, OnScreen({50, 35}));
    EXPECT_EQ(last.ScreenRect().min, OnScreen({-50, -35}));
}
