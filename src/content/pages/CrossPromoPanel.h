#pragma once

#include "content/ui/Widget.h"

// A small card, 164 by 200, that plays the trailers of the maker's other games. It stays away until the "xpro" set
// allows it at `location`: "TitleScreen" or "ResultsScreen".
Widget AddCrossPromoPanel(Widget parent, std::string location);
