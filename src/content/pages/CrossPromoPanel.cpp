#include "content/pages/CrossPromoPanel.h"

#include "remotedata/crosspromo/cCrossPromoVideoDisplay.h"

namespace
{
constexpr Vec2 CardSize{164, 200};
constexpr Vec2 ScreenSize{144, 144};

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
    animator.AddState("Out", out).On("Hide").Then("Off");
}
} // namespace

Widget AddCrossPromoPanel(Widget parent, std::string location)
{
    const Widget panel = parent.AddGroup("CrossPromo", CardSize);
    AddStates(panel.Add<Animator>());
    auto& display = panel.Add<cCrossPromoVideoDisplay>();
    display.m_Location = std::move(location);

    const Widget button =
        panel.AddGroup("Card").Hidden().AddBareButton(cButton::eButton::CROSS_PROMO_VIDEO_TAPPED, CardSize);
    const Widget card = button.Face().AddCard("Frame", CardSize);
    card.Get<Image>().m_CornerRadius = 16;

    const Widget screen = card.AddPanel("Screen", Palette::Ink, 6).Sized(ScreenSize + 6.0f).At(Anchor::Top, {0, -82});
    display.m_VideoImage = screen.AddPanel("Video", Transparent).Sized(ScreenSize).Get<Image>();
    display.m_GameName =
        card.AddText("Name", Lettering::Body(21)).Sized({150, 30}).At(Anchor::Bottom, {0, 22}).Get<Text>();

    const Widget tag = card.AddPanel("Tag", Palette::Red, 14).Sized({124, 28}).At(Anchor::Top, {0, 4}).Outlined(3);
    tag.AddLabel("UI/CrossPromoTag", Lettering::Body(17, White));
    return panel;
}
