#pragma once

#include "engine/render/Screen.h"

struct SDL_Window;

// SDL's video, a window, its OpenGL ES 3.0 context and the back end that the screen draws with while this lives.
class GlContext
{
public:
    // `windowFlags` are SDL's; a null `videoDriver` lets SDL choose. Throws FatalError.
    GlContext(const char* title, Size2 size, std::uint32_t windowFlags, const char* videoDriver = nullptr);
    GlContext(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* Window() const { return m_Window.get(); }
    Graphics& GetGraphics() const { return *m_Graphics; }

private:
    struct Video
    {
        explicit Video(const char* driver);
        ~Video();
    };

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    std::unique_ptr<Graphics> m_Graphics;
};
