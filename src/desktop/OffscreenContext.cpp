#include "desktop/OffscreenContext.h"

#include <SDL.h>

namespace
{
// SDL would turn Ctrl+C and SIGTERM into events, which nobody reads without a window.
const char* DriverThatLeavesSignalsAlone()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return "offscreen";
}
} // namespace

OffscreenContext::OffscreenContext() : GlContext("", {16, 16}, SDL_WINDOW_HIDDEN, DriverThatLeavesSignalsAlone()) {}
