#include "desktop/GlContext.h"

#include "engine/storage/Tables.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the driver loaded to the end: the leak checker can tell its memory from ours only while it is there.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif

namespace
{
[[noreturn]] void Fail(std::string_view what)
{
    throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}
} // namespace

GlContext::Video::Video(const char* driver)
{
    // A software renderer frees and takes back megabytes each frame; returning them to the system doubles its time.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("cannot open the display");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the window only receives finished pictures
}

GlContext::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlContext::GlContext(const char* title, Size2 size, std::uint32_t windowFlags, const char* videoDriver)
    : m_Video(videoDriver),
      m_Window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                windowFlags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow),
      m_Context(m_Window ? SDL_GL_CreateContext(m_Window.get()) : nullptr, SDL_GL_DeleteContext)
{
    if (!m_Context)
        Fail("cannot open a window with OpenGL ES 3.0");
    m_Graphics = CreateGlesGraphics();
    Screen::SetGraphics(m_Graphics.get());
}

GlContext::~GlContext()
{
    Screen::SetGraphics(nullptr);
}
