/*
 * Builds the two signs that time is running: the bar at the top of the page, run by cTimerBar, and
 * a red glow around the screen, run by cScreenEdgeWarningManager. The bar consists of a track, a
 * fill and a badge that switches between seconds and a stopwatch. Both functions pass the finished
 * parts to their component; the glow also needs a watcher that adapts it to the screen's size.
 */
#include "content/pages/hud/Hud.h"
#include "content/ui/Motions.h"
#include "content/ui/Watcher.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Screen.h"
#include "run/timer/cScreenEdgeWarningManager.h"
#include "run/timer/cTimerBar.h"

namespace
{
Clip Swap(std::string name, const std::string& leaving, const std::string& coming)
{
    // Adds to the reveal of `coming` a key that turns `leaving` off at once, so the two never
    // overlap in the badge.
    return Motions::Reveal(std::move(name), coming).Animate(leaving, Channels::Active, {{0, 0.0f}});
}

// It covers the part of the bar that never drains.
void AddBadge(Widget timer, cTimerBar& bar)
{
    const Widget badge =
        timer.AddPanel("Badge", Palette::Night, 29).Sized({104, 58}).At(Anchor::Left, {37, 0}).Outlined();
    bar.m_Icon = badge.AddIcon(Icon::Stopwatch, 42).Hidden().Get<Image>();
    bar.m_Text = badge.AddText("Seconds", Lettering::Headline(40)).Stretched({10, 4}).Get<Text>();
    bar.m_TextAnimation = badge.Add<ClipPlayer>()
                              .Add(Swap("TimerBarShowText", "Icon", "Seconds"))
                              .Add(Swap("TimerBarShowIcon", "Seconds", "Icon"));
}

void AddFill(Widget timer, cTimerBar& bar)
{
    // The width comes from the component, which therefore has to exist before the fill is built.
    // At 28 high in a track of 40, the fill keeps a margin of 6, the same as on its left.
    const Widget fill =
        timer.AddPanel("Fill", Palette::Green, 14).Sized({bar.m_fMaxBarWidth, 28}).At(Anchor::Left, {6, 0});
    // With the pivot on the left, a change of width moves the right end only.
    fill.Frame().SetPivot(Anchor::Left);
    fill.AddPanel("Gleam", White.WithAlpha(0.4f), 4).Stretched({10, 10}).At({0, 6});
    bar.m_Bar = fill.Get<Image>();
    bar.m_TextOKColour = White;
    bar.m_TextWarningColour = Palette::Lighter(Palette::Red);
    bar.m_GreenColour = Palette::Green;
    bar.m_RedColour1 = Palette::Red;
    bar.m_RedColour2 = Palette::Lighter(Palette::Red, 0.55f);
}

void AddGlow(Widget frame, Vec2 edge, float length, float degrees)
{
    const Widget glow = frame.AddPanel("Glow", Palette::Red.WithAlpha(0.85f)).Sized({length, 72}).At(edge, {});
    // The pivot is the middle of the glow's top side, which lies on the frame's edge, and the
    // colour fades from there. Turning about it points the fade inwards: 90 degrees on the left
    // edge make the glow reach to the right. The pivot must be set before the turn.
    glow.Frame().SetPivot(Anchor::Top);
    glow.Turned(degrees).Get<Image>().m_BottomTint = Transparent;
}
} // namespace

void AddTimerBar(const Page& page)
{
    const Widget timer = page.Top().AddGroup("Timer", {488, 40}).At(Anchor::Top, {8, -130});
    // The bar is active from the start but invisible; the intro raises this alpha and the outro
    // returns it to 0.
    timer.Add<CanvasGroup>().m_Alpha = 0;
    timer.AddPanel("Track", Palette::Night, 20).Outlined();

    auto& bar = timer.Add<cTimerBar>();
    AddFill(timer, bar);
    AddBadge(timer, bar);
    bar.m_Animation = timer.Add<ClipPlayer>()
                          .Add(Clip("TimerBarIntro", 0.3f)
                                   .Animate("", Channels::GroupAlpha, {{0, 0.3f}, {0.1f, 1.0f}})
                                   .Animate("", Channels::Scale, {{0, 0.6f}, {0.3f, 1.0f, Ease::OutBack}}))
                          .Add(Clip("TimerBarOutro", 0.25f)
                                   .Animate("", Channels::GroupAlpha, {{0.1f, 1.0f}, {0.25f, 0.0f}})
                                   .Animate("", Channels::Scale, {{0, 1.0f}, {0.25f, 0.6f, Ease::InBack}}));
}

void AddEdgeWarning(const Page& page)
{
    const Widget pixels = page.AddGroup("Pixels", {});
    const Widget frame = pixels.AddGroup("EdgeWarning", {640, 960}).Hidden();
    AddGlow(frame, Anchor::Top, 640, 0);
    AddGlow(frame, Anchor::Left, 960, 90);
    AddGlow(frame, Anchor::Bottom, 640, 180);
    AddGlow(frame, Anchor::Right, 960, 270);
    frame.Add<CanvasGroup>();
    // The last key equals the first, so the loop has no visible jump.
    Motions::Play(
        frame,
        Clip("Throb", 0.6f).Animate("", Channels::GroupAlpha, {{0, 1.0f}, {0.3f, 0.5f}, {0.6f, 1.0f}}).Looping());

    auto& warning = page.PageObject().AddComponent<cScreenEdgeWarningManager>();
    warning.m_Countdown = frame.Object();

    // The manager scales the frame to the screen's size in pixels.
    pixels.Add<Watcher>([] { return Screen::Width() * Screen::Height(); },
                        [page, pixels, &warning](int) {
                            pixels.Object().SetLocalScale(
                                Vec3(page.Frame().LocalRect().Size().y / float(Screen::Height())));
                            warning.UpdateScreenSize();
                        });
}
