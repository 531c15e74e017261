/*
 * Drives the real game to the title and examines its pages as a player would meet them. The first
 * test shows and hides one page after another on three screen shapes, using the fixture's helpers
 * to look for cut-off, shrunken or covered widgets. The others check that actions have buttons,
 * that Back peels popups off one at a time and that the sound switch changes its look. Page checks
 * come after Settle, since widgets may still be moving before it.
 */
#include "engine/core/EnumNames.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/cMasterManager.h"
#include "game/pages/cButton.h"
#include "game/pages/cUIManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
using enum cPage::ePage;
// Compared with the number of different pages met, so a new page has to be counted here too.
constexpr int PageCount = 26;

class Pages : public GameTest
{
protected:
    template <class T>
    static std::vector<T*> AllOf()
    {
        return Scene::Find("UI")->GetComponentsInChildren<T>();
    }

    // What scrolls may lie anywhere.
    template <class T>
    static std::vector<T*> ShownOn(const cPage& page)
    {
        // Widgets that are switched off are dropped as well, since they neither get cut off nor
        // take a press.
        std::vector<T*> shown = page.Object().GetComponentsInChildren<T>();
        std::erase_if(shown, [](T* widget) {
            return !widget->IsActiveAndEnabled() || widget->Object().template GetComponentInParent<ScrollView>();
        });
        return shown;
    }

    static void ExpectOnScreen(const Component& widget)
    {
        // The overlap equals the widget's own rectangle just when the widget lies wholly inside.
        // One unit of slack is given on each side, so a screen of 540 by 960 allows -1 to 541
        // across.
        const Rect place = widget.Object().GetComponent<RectTransform>()->ScreenRect();
        EXPECT_EQ(Overlap(place, {{-1, -1}, Screen::Size() + 1}), place) << widget.Object().m_Name;
    }

    static void ExpectLegibleAndReachable(const cPage& page)
    {
        for (Text* text : ShownOn<Text>(page))
        {
            SCOPED_TRACE(text->GetText());
            ExpectOnScreen(*text);
            // Text may shrink to fit its box, but not below 60 percent of its style's size: 30 may
            // become 18, not 17.
            EXPECT_GE(text->FittedSize(), 0.6f * text->m_Style.size);
        }
        for (Button* button : ShownOn<Button>(page))
        {
            ExpectOnScreen(*button);
            // A button covered by something else is on screen but not among the pressable ones.
            // One that is not interactable is excused.
            if (button->m_Interactable)
            {
                EXPECT_THAT(Canvas::PressableButtons(), testing::Contains(button)) << button->Object().m_Name;
            }
        }
    }
};

class PagesOnAScreen : public Pages, public testing::WithParamInterface<std::pair<int, int>>
{
};
} // namespace

TEST_P(PagesOnAScreen, EachComesToRestWithNothingCutOffAndLeavesAgain)
{
    // The size has to be set before the launch, which builds the game for it.
    m_ScreenSize = {GetParam().first, GetParam().second};
    Player& player = LaunchToTitle();
    Hub().m_UIMAnager->HidePage(TITLE_SCREEN);

    std::set<cPage::ePage> seen;
    for (cPage* page : AllOf<cPage>())
    {
        SCOPED_TRACE(EnumName(page->m_Page));
        // Noted before the skip below, so the page that is not shown here still counts towards
        // PageCount.
        seen.insert(page->m_Page);
        if (page->m_Page == END_RUN_TRANSITION) // it sets the run going; every level that is played shows it
            continue;

        player.Wait(1);
        player.WaitForOverlay(""); // some pages close with an advert
        page->Show();
        player.Settle(); // throws if it never does
        player.Wait(1);
        ExpectLegibleAndReachable(*page);
        page->Hide();
        player.Settle();
        EXPECT_FALSE(page->IsPageActive());
    }
    EXPECT_EQ(seen.size(), PageCount);
}

// Width to height these are 9:16, 3:4 and 3:7, so both a broad and a very tall screen are covered.
INSTANTIATE_TEST_SUITE_P(Shapes, PagesOnAScreen,
                         testing::Values(std::pair(540, 960), std::pair(720, 960), std::pair(432, 1008)));

TEST_F(Pages, EveryActionThatDoesSomethingHasAButton)
{
    using enum cButton::eButton;
    LaunchToTitle();
    // These four are excused from having a button, by being entered as placed beforehand.
    std::set<cButton::eButton> placed{FIRST_PERSON_MODE, UNUSED_01, LOCKER_SCREEN_ENTER, SHOW_FLURRY_DASHBOARD};
    for (const cButton* button : AllOf<cButton>())
        placed.insert(button->m_Button);

    for (int action = 0; action < int(COUNT); ++action)
        EXPECT_TRUE(placed.contains(cButton::eButton(action))) << EnumName(cButton::eButton(action));
}

TEST_F(Pages, NoTapOnThePopupsOverTheTitleStartsARunAndBackClosesThemInTurn)
{
    Player& player = LaunchToTitle(R"({"advert_fill": false})");
    player.Press("SETTINGS_SCREEN_ENTER");
    for (const char* opener : {"CREDITS_SCREEN_ENTER", "QUALITY_SETTINGS_ENTER"})
    {
        player.Press(opener);
        player.Settle();
        // A tap near the left edge, beside the popups, must not reach the title below and start a
        // run.
        player.Tap({10, 480});
        player.PressKey(Key::Back);
        player.Settle();
        // One press of Back takes away just the topmost popup; the settings stay for the next
        // opener.
        EXPECT_THAT(Look().pages, testing::UnorderedElementsAre("TITLE_SCREEN", "SETTINGS_SCREEN")) << opener;
    }
    player.Tap({10, 480});
    player.PressKey(Key::Back);
    player.Settle();
    EXPECT_THAT(Look().pages, testing::ElementsAre("TITLE_SCREEN"));
    EXPECT_EQ(Look().game, "TITLE_SCREEN_MENU");
    // The last Back is used up by closing the settings and must not also quit the game from the
    // title.
    EXPECT_FALSE(player.HasQuit());
}

TEST_F(Pages, TheSoundSwitchLooksOffWhileTheSoundIsOff)
{
    Player& player = LaunchToTitle();
    player.Press("SETTINGS_SCREEN_ENTER");
    player.Settle();
    GameObject& toggle = *Scene::Find("UI")->Find("TOGGLE_SOUND_AND_SFX");
    // Colour and knob position together make up the look, so it is read only after Settle, when
    // the knob has stopped.
    const auto look = [&toggle] {
        return std::pair(toggle.Find("Base")->GetComponent<Image>()->m_Colour,
                         toggle.Find("Knob")->GetComponent<RectTransform>()->AnchoredPosition().x);
    };
    const auto on = look();

    player.Press("TOGGLE_SOUND_AND_SFX");
    player.Settle();
    const auto off = look();
    EXPECT_NE(off.first, on.first);
    EXPECT_LT(off.second, on.second);

    player.Press("TOGGLE_SOUND_AND_SFX");
    player.Settle();
    EXPECT_EQ(look(), on);
}
