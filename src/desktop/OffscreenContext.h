#pragma once

#include "desktop/GlContext.h"

// Lets the screen draw with no display, for tools and tests. Throws FatalError.
class OffscreenContext : public GlContext
{
public:
    OffscreenContext();
};
