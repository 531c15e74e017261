#pragma once

#include "content/ui/Widget.h"

Widget AddLogo(Widget parent); // 520 by 300
Widget AddBall(Widget parent, float size);
Widget AddBouncingBall(Widget parent, float size); // stands on its own middle, and rises by twice its size
