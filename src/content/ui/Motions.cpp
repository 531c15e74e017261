/*
 * Builds short clips and puts them on a ClipPlayer that starts them whenever the widget is
 * enabled. An empty path stands for the widget itself. Bob and Bounce key positions worked out
 * from where the widget is at the time of the call, so one moved afterwards would be pulled back
 * to the old place.
 */
#include "content/ui/Motions.h"

#include "engine/animation/ClipPlayer.h"

Widget Motions::Play(Widget widget, Clip clip)
{
    auto& player = widget.Add<ClipPlayer>();
    // The name has to be read before the clip is moved away in the next line.
    player.m_PlayOnEnable = clip.m_Name;
    player.Add(std::move(clip));
    return widget;
}

Widget Motions::PopIn(Widget widget, float delay)
{
    const float end = delay + 0.3f;
    // The first key stands at the delay, not at 0, so the widget stays invisibly small until then.
    return Play(widget, Clip("PopIn", end).Animate("", Channels::Scale, {{delay, 0.0f}, {end, 1.0f, Ease::OutBack}}));
}

Widget Motions::Pulse(Widget widget, float amount, float period)
{
    // Starting and ending at 1 lets the loop close without a jump. By default the scale peaks at
    // 1.06 after half a second.
    const Curve scale{{0, 1.0f}, {period / 2, 1 + amount}, {period, 1.0f}};
    return Play(widget, Clip("Pulse", period).Animate("", Channels::Scale, scale).Looping());
}

Widget Motions::Bob(Widget widget, Vec2 reach, float period)
{
    const Vec2 rest = widget.Frame().AnchoredPosition();
    const Curve place{{0, rest}, {period / 2, rest + reach}, {period, rest}};
    return Play(widget, Clip("Bob", period).Animate("", Channels::AnchoredPosition, place).Looping());
}

Widget Motions::Wiggle(Widget widget)
{
    // Still for the first second of the 1.8 s loop, then a swing that dies away from 10 degrees to
    // 6 and is over at 1.5 s.
    const Curve angle{{1, {0, 0, 0}}, {1.1f, {0, 0, 10}}, {1.22f, {0, 0, -10}}, {1.34f, {0, 0, 6}}, {1.5f, {0, 0, 0}}};
    const Curve scale{{1, 1.0f}, {1.2f, 1.12f}, {1.5f, 1.0f}};
    return Play(
        widget,
        Clip("Wiggle", 1.8f).Animate("", Channels::Rotation, angle).Animate("", Channels::Scale, scale).Looping());
}

Widget Motions::Spin(Widget widget, float period)
{
    // Linear, because any easing would make the turn falter once a round.
    const Curve angle{{0, {0, 0, 0}}, {period, {0, 0, -360}, Ease::Linear}};
    return Play(widget, Clip("Spin", period).Animate("", Channels::Rotation, angle).Looping());
}

Widget Motions::Bounce(Widget ball, float height)
{
    const Vec2 floor = ball.Frame().AnchoredPosition();
    const Vec2 top = floor + Vec2(0, height);
    // Squashing to 0.8 about the middle lifts the lower edge by a tenth of the height, so the ball
    // sinks by as much: one 100 high goes down 10 and stays on the floor.
    const Vec2 squashed = floor - Vec2(0, ball.Frame().LocalRect().Size().y * 0.1f);
    const Curve place{{0, top}, {0.28f, floor, Ease::In}, {0.33f, squashed}, {0.38f, floor}, {0.66f, top, Ease::Out}};
    const Curve scale{
        {0.1f, 1.0f}, {0.28f, {0.95f, 1.05f, 1}}, {0.33f, {1.16f, 0.8f, 1}}, {0.38f, {0.95f, 1.05f, 1}}, {0.56f, 1.0f}};
    return Play(ball, Clip("Bounce", 0.66f)
                          .Animate("", Channels::AnchoredPosition, place)
                          .Animate("", Channels::Scale, scale)
                          .Looping());
}

Clip Motions::Reveal(std::string name, const std::string& path, float seconds)
{
    return Clip(std::move(name), seconds)
        .Animate(path, Channels::Active, {{0, 1.0f}})
        .Animate(path, Channels::Scale, {{0, 0.3f}, {seconds, 1.0f, Ease::OutBack}});
}
