#include "desktop/OffscreenContext.h"

#include <SDL.h>

OffscreenContext::OffscreenContext() : GlContext("", {16, 16}, SDL_WINDOW_HIDDEN, "offscreen") {}
