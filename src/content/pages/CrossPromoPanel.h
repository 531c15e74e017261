#pragma once

#include "content/ui/Widget.h"

// Cards that play the trailers of the maker's other games. Each stays away until the "xpro" set allows its location.
Widget AddCrossPromoTile(Widget parent, std::string location);   // 164 by 200
Widget AddCrossPromoBanner(Widget parent, std::string location); // 430 by 108
