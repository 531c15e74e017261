#pragma once

#include "content/ui/Widget.h"

// The small movements of the interface. Each plays whenever its widget becomes active, and answers the widget.
// A widget takes only one, and is placed first.
namespace Motions
{
Widget Play(Widget widget, Clip clip);

Widget PopIn(Widget widget, float delay = 0);
Widget Pulse(Widget widget, float amount = 0.06f, float period = 1);
Widget Bob(Widget widget, Vec2 reach, float period = 1);
Widget Wiggle(Widget widget);             // now and then, to be noticed
Widget Spin(Widget widget, float period); // clockwise
Widget Bounce(Widget ball, float height); // like a dribbled ball

Clip Reveal(std::string name, const std::string& path, float seconds = 0.25f); // only the clip: on, and springs to size
} // namespace Motions
