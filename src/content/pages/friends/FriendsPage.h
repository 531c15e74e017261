#pragma once

#include "content/ui/Widget.h"

// Adds the hidden friends panel over everything on `page` so far; `opener` is the button that shows it.
void AddFriendsPanel(Widget page, Widget opener);
