#pragma once

#include "content/ui/Widget.h"

// Three places for keys on a plate, 230 by 76, with their cKeyDisplay.
Widget AddKeyDisplay(Widget parent);

Widget AddKey(Widget parent, float size); // an outlined gold key
