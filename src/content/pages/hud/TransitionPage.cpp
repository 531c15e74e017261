/*
 * Builds one page around an oversized, tilted panel: the entrance clip brings it from 1400 units
 * left to the centre in 0.34 seconds, the rest state hooks in cTransitionScreenSwitchGameState
 * while the panel is there, and the exit clip carries it on to the right.
 */
#include "content/pages/Pages.h"
#include "content/ui/Logo.h"
#include "content/ui/Motions.h"
#include "content/ui/Page.h"
#include "run/cTransitionScreenSwitchGameState.h"

// A slanted curtain sweeps across the screen, and the court is rearranged behind it.
void BuildTransitionPage(Interface& ui)
{
    constexpr float Width = 1300;
    constexpr float Height = 2200;
    constexpr float Away = 1400;
    constexpr float Seconds = 0.34f;

    const Page page = ui.AddPage(cPage::ePage::END_RUN_TRANSITION);
    const Widget curtain = page.AddGroup("Curtain", {}).At({-Away, 0}).Turned(-10);
    for (const float side : {-1.0f, 1.0f})
    {
        // Measured from the centre, gold spans 650 to 760 and orange 648 to 708. Orange is added
        // later and covers the inner part of the gold; the cloth comes last and hides orange's
        // first 2 units, so no gap shows at its edge.
        curtain.AddPanel("Hem", Palette::Gold).Sized({110, Height}).At({side * (Width / 2 + 55), 0});
        curtain.AddPanel("Hem", Palette::Orange).Sized({60, Height}).At({side * (Width / 2 + 28), 0});
    }
    curtain.AddPanel("Cloth", Palette::Blue).Sized({Width, Height}).Get<Image>().m_BottomTint = Rgb(0x7080C8);

    // Turned 14 degrees against the curtain's -10, which leaves the emblem at a net tilt of 4.
    const Widget emblem = curtain.AddGroup("Emblem", {}).Turned(14);
    emblem.AddRays(760, White.WithAlpha(0.14f)).At({0, 70});
    Motions::Spin(AddBall(emblem, 260).At({0, 70}), 1.2f).Get<Image>().m_Shadow = {};
    emblem.AddLabel("In Game UI/TakeTheShot", Lettering::Headline(120, Palette::Gold)).Sized({560, 120}).At({0, -120});

    page.Entrance().m_Clip =
        Clip("In", Seconds)
            .Animate("Curtain", Channels::AnchoredPosition, {{0, {-Away, 0}}, {Seconds, {0, 0}, Ease::Out}});
    page.Rest().Hook<cTransitionScreenSwitchGameState>();
    page.Exit().m_Clip =
        Clip("Out", Seconds)
            .Animate("Curtain", Channels::AnchoredPosition, {{0, {0, 0}}, {Seconds, {Away, 0}, Ease::In}});
}
