#pragma once

#include "desktop/GlContext.h"
#include "engine/Engine.h"

#include <optional>

union SDL_Event;

// The phone's screen as a desktop window: it feeds the engine its input, paces its frames and shows them.
class GameWindow
{
public:
    explicit GameWindow(std::optional<Size2> size); // none: as tall as suits the display. Throws FatalError.

    Size2 ScreenSize() const { return Size2(m_Viewport.Size()); }
    void Run(Engine& engine); // until the window is closed or the game quits
    // In a box over the window, until the player closes it. A SIGTERM or SIGINT meanwhile ends the program with
    // EXIT_FAILURE.
    void ShowError(const std::string& message) const;

private:
    void FitToDisplay();
    void SetIcon();
    void Measure();
    void Show();
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindow(const SDL_Event& event, Engine& engine);
    Vec2 ToScreen(Vec2 fraction) const; // from a fraction of the window, measured from its top left

    GlContext m_Context;
    Vec2 m_WindowSize;   // in the desktop's units
    Vec2 m_DrawableSize; // in pixels
    Rect m_Viewport;     // the part of those that the game gets
};
