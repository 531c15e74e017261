/*
 * Assembles the logo and the ball pictures from widgets. The logo's tilt is on the inner badge, so
 * the widget handed back is itself upright and its caller can place or turn it freely.
 */
#include "content/ui/Logo.h"

#include "content/ui/Motions.h"

Widget AddLogo(Widget parent)
{
    const Widget logo = parent.AddGroup("Logo", {520, 300});
    const Widget badge = logo.AddGroup("Badge").Turned(4);
    AddBall(badge, 190).At({0, 62});
    badge.AddPanel("Backing", Palette::Ink, 10).Sized({400, 100}).At({0, -26});
    // The sign mirrors both place and tilt: the large stars stand at -148 and 148, turned by 16
    // and -16.
    for (const float side : {-1.0f, 1.0f})
    {
        badge.AddIcon(Icon::Star, 50, Palette::Gold).At({side * 148, 96}).Turned(side * -16);
        badge.AddIcon(Icon::Star, 32, Palette::Gold).At({side * 200, 78}).Turned(side * -30);
    }

    badge.AddRibbon("UI/LogoSport", {400, 80}, Palette::Blue).At({0, -106});
    auto& name = badge.AddLabel("UI/LogoName", Lettering::Headline(150)).Sized({520, 130}).At({0, -2}).Get<Text>();
    name.m_Colour = Rgb(0xFFFDE0);
    name.m_BottomTint = Rgb(0xFFBE1E);
    name.m_Outline.width = 12;
    name.m_Shadow.offset = {0, -11};
    return logo;
}

Widget AddBall(Widget parent, float size)
{
    return parent.AddImage("Ball", Sprites::Ball(), size).Outlined(size * 0.04f);
}

Widget AddBouncingBall(Widget parent, float size)
{
    const Widget spot = parent.AddGroup("BouncingBall", Vec2(size));
    const Widget shade = spot.AddPanel("Shade", Palette::Ink.WithAlpha(0.4f), size);
    shade.Object().SetLocalScale({1.05f, 0.24f, 1});
    // The ball is placed first, because Bounce takes its present position as the floor. Raised by
    // half its size, it touches the middle of the spot with its lower edge.
    Motions::Bounce(AddBall(spot, size).At({0, size / 2}), size);
    return spot;
}
