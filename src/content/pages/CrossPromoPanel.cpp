/*
 * Builds two layouts, tile and banner, of one animated promo card. AddPanel makes what they share:
 * a root with the animator and the video display, and under it a card that can be tapped. Each
 * layout then adds screen, name and tag through Panel, whose methods also hand the image and the
 * text to the display.
 */
#include "content/pages/CrossPromoPanel.h"

#include "remotedata/crosspromo/cCrossPromoVideoDisplay.h"

namespace
{
struct Panel
{
    Widget root;
    Widget card;

    Widget AddScreen(float size) const
    {
        // Six larger than the video, which leaves an ink border of 3 on each side.
        const Widget screen = card.AddPanel("Screen", Palette::Ink, 5).Sized(Vec2(size + 6));
        Display().m_VideoImage = screen.AddPanel("Video", Transparent).Sized(Vec2(size)).Get<Image>();
        return screen;
    }

    Widget AddName(const Lettering& lettering) const
    {
        const Widget name = card.AddText("Name", lettering);
        Display().m_GameName = name.Get<Text>();
        return name;
    }

    Widget AddTag() const
    {
        const Widget tag = card.AddPanel("Tag", Palette::Red, 14).Sized({132, 28}).Outlined(3);
        tag.AddLabel("UI/CrossPromoTag", Lettering::Body(17, White));
        return tag;
    }

    // Looks the component up on the root, so AddPanel must have added it before a screen or a name
    // is made.
    cCrossPromoVideoDisplay& Display() const { return root.Get<cCrossPromoVideoDisplay>(); }
};

void AddStates(Animator& animator)
{
    // The card lets the first video start before it springs out.
    const Clip in = Clip("In", 0.55f)
                        .Animate("Card", Channels::Active, {{0, 1.0f}})
                        .Animate("Card", Channels::Scale, {{0.25f, 0.0f}, {0.55f, 1.0f, Ease::OutBack}});
    const Clip out = Clip("Out", 0.2f).Animate("Card", Channels::Scale, {{0, 1.0f}, {0.2f, 0.0f, Ease::In}});
    const Clip off = Clip("Off", 0).Animate("Card", Channels::Active, {{0, 0.0f}});

    animator.AddState("Off", off).On("Reset").Hook<cCrossPromoVideoStaticOff>();
    animator.AddState("In", in).On("Show").Then("On");
    animator.AddState("On").Hook<cCrossPromoVideoStaticOn>();
    // Leads to Off, so the card is made inactive only once it has shrunk to nothing.
    animator.AddState("Out", out).On("Hide").Then("Off");
}

Panel AddPanel(Widget parent, std::string location, Vec2 size)
{
    const Widget root = parent.AddGroup("CrossPromo", size);
    AddStates(root.Add<Animator>());
    root.Add<cCrossPromoVideoDisplay>().m_Location = std::move(location);

    // Starts hidden, as in Off. The clips switch this inner group and not the root, which holds
    // the animator that has to bring the card back.
    const Widget button =
        root.AddGroup("Card").Hidden().AddBareButton(cButton::eButton::CROSS_PROMO_VIDEO_TAPPED, size);
    const Widget card = button.Face().AddCard("Frame", size);
    card.Get<Image>().m_CornerRadius = 16;
    // The `card` given back is the frame within the button, not the group named Card that the
    // clips move.
    return {root, card};
}
} // namespace

Widget AddCrossPromoTile(Widget parent, std::string location)
{
    const Panel panel = AddPanel(parent, std::move(location), {164, 200});
    panel.AddScreen(142).At(Anchor::Top, {0, -85});
    panel.AddName(Lettering::Body(21)).Sized({150, 28}).At(Anchor::Bottom, {0, 21});
    panel.AddTag().At(Anchor::Top, {0, 6});
    return panel.root;
}

Widget AddCrossPromoBanner(Widget parent, std::string location)
{
    const Panel panel = AddPanel(parent, std::move(location), {430, 108});
    panel.AddScreen(88).At(Anchor::Left, {56, 0});
    panel.AddName(Lettering::Body(34).Left()).Sized({240, 44}).At(Anchor::Left, {242, -20});
    panel.AddTag().At(Anchor::Left, {190, 24});
    panel.card.AddIcon(Icon::Right, 40, Palette::Blue).At(Anchor::Right, {-34, 0});
    return panel.root;
}
