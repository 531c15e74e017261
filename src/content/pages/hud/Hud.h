#pragma once

#include "content/ui/Page.h"

class cKeyDisplay;

// The parts of the page that shows during a run.
void AddTimerBar(const Page& page);
void AddShootingBar(const Page& page, cKeyDisplay& keys);
void AddEdgeWarning(const Page& page);
void AddMessages(const Page& page);

Widget AddLevelNumber(Widget parent, float size); // in digit sprites
