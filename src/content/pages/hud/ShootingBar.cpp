/*
 * Builds the shooting bar and passes its bands, arrow, token and clips to cShootingBar, which runs
 * it. The bar itself lies in "Body", which slides in and out, while the token won with a gold shot
 * lies next to it under the root. Two clip players keep these movements independent of each other.
 * The clips address objects by name, so the names given here must match their paths.
 */
#include "content/pages/hud/Hud.h"
#include "content/ui/KeyDisplay.h"
#include "content/ui/Motions.h"
#include "engine/animation/ClipPlayer.h"
#include "run/shooting/cShootingBar.h"
#include "store/widgets/cKeyDisplay.h"

namespace
{
constexpr float BarWidth = 520;
constexpr Vec2 PrizePlace{0, 82};

// Each band is taller than the last, so that they can be told apart without their colours.
RectTransform& AddBand(Widget body, std::string name, Colour colour, float height, float cornerRadius)
{
    const Widget band =
        body.AddPanel(std::move(name), Palette::Lighter(colour, 0.12f), cornerRadius).Sized({BarWidth, height});
    band.Get<Image>().m_BottomTint = Rgb(0xDCD2D2);
    band.Get<Image>().m_Outline = {Palette::Ink, 3};
    // The margins leave a strip 10 high whatever the band's height: for the red band of 46 they
    // are 18 above and below. It is then raised by 11, so its middle lies 12 under the top edge.
    band.AddPanel("Gleam", White.WithAlpha(0.35f), 5)
        .Stretched({cornerRadius * 0.6f, height / 2 - 5})
        .At({0, height / 2 - 12});
    return band.Frame();
}

RectTransform& AddArrow(Widget body)
{
    // The needle is 88 high and stands out by 9 above and below the gold band, the tallest with
    // 70.
    const Widget arrow = body.AddGroup("Arrow", {});
    arrow.AddPanel("Needle", White, 4).Sized({7, 88}).Get<Image>().m_Outline = {Palette::Ink, 3};
    arrow.AddIcon(Icon::Pointer, 56).At({0, -62}).Turned(180).Get<Image>().m_Shadow = {};
    return arrow.Frame();
}

Clip Intro()
{
    // The prize is switched on again at each intro, because TokenWon turns it off.
    return Clip("ShootingBarIntro", 0.22f)
        .Animate("Body", Channels::Active, {{0, 1.0f}})
        .Animate("Prize", Channels::Active, {{0, 1.0f}})
        .Animate("Body", Channels::AnchoredPosition, {{0, {0, -200}}, {0.22f, {0, 0}, Ease::OutBack}});
}

Clip Outro()
{
    // The body has dropped out after 0.18 seconds but is switched off only at 0.3, when the clip
    // ends.
    return Clip("ShootingBarOutro", 0.3f)
        .Animate("Body", Channels::AnchoredPosition, {{0, {0, 0}}, {0.18f, {0, -360}, Ease::In}})
        .Animate("Body", Channels::Active, {{0, 1.0f}, {0.3f, 0.0f, Ease::Step}});
}

Clip TokenWon()
{
    // The prize vanishes in the same moment as the token appears. Both sit at PrizePlace, so it
    // looks as if the prize itself grew and spun.
    return Clip("Gold_TokenAnim", 0.4f)
        .Animate("Prize", Channels::Active, {{0, 0.0f}})
        .Animate("Token", Channels::Active, {{0, 1.0f}})
        .Animate("Token", Channels::Scale, {{0, 1.0f}, {0.18f, 2.2f, Ease::OutBack}, {0.4f, 1.2f}})
        .Animate("Token", Channels::Rotation, {{0, {0, 0, 0}}, {0.4f, {0, 0, -360}, Ease::Out}});
}
} // namespace

void AddShootingBar(const Page& page, cKeyDisplay& keys)
{
    const Widget root = page.Bottom().AddGroup("ShootingBar", {}).At(Anchor::Bottom, {0, 170});
    auto& bar = root.Add<cShootingBar>();

    const Widget body = root.AddGroup("Body", {}).Hidden();
    body.AddCard("Frame", {BarWidth + 30, 76}, White);
    // Later bands cover earlier ones, so the order has to be red, green, gold, with the arrow on
    // top of them all.
    bar.m_RedBar = AddBand(body, "Red", Palette::Red, 46, 23);
    bar.m_GreenBar = AddBand(body, "Green", Palette::Green, 56, 10);
    bar.m_GoldBar = AddBand(body, "Gold", Palette::Gold, 70, 8);
    Motions::Bob(AddKey(body.AddGroup("Prize", {}).At(PrizePlace), 54), {0, 6}, 0.8f);
    bar.m_Arrow = AddArrow(body);

    // Kept outside "Body" so that the outro neither moves nor hides it. The name set below is the
    // one TokenWon looks for.
    bar.m_Token = AddKey(root.AddGroup("TokenStart", {}).At(PrizePlace), 54).Hidden().Object();
    bar.m_Token->m_Name = "Token";
    bar.m_KeyDisplay = keys;
    bar.m_Animation = root.Add<ClipPlayer>().Add(Intro()).Add(Outro());
    bar.m_GoldAnimation = root.Add<ClipPlayer>().Add(TokenWon());
}
