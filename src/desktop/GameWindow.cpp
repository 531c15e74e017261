#include "desktop/GameWindow.h"

#include "content/ui/ApplicationIcon.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace
{
using SteadyClock = std::chrono::steady_clock;

constexpr float UsualShape = 9.0f / 16, WidestShape = 3.0f / 4, NarrowestShape = 9.0f / 21;
constexpr std::uint32_t WindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
constexpr const char* Title = "Zarvy Basketball"; // of the window and of its message box

// Left to itself, SDL falls back on a driver that shows nothing when there is no display.
const char* VisibleDrivers()
{
    if (SDL_getenv("SDL_VIDEODRIVER"))
        return nullptr;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
}

void FeedKey(SDL_Keycode code)
{
    switch (code)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Input::FeedKey(Key::Back);
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::FeedKey(Key::Jump);
    case SDLK_LEFT: return Input::FeedKey(Key::Left);
    case SDLK_RIGHT: return Input::FeedKey(Key::Right);
    case SDLK_UP: return Input::FeedKey(Key::Up);
    case SDLK_DOWN: return Input::FeedKey(Key::Down);
    }
}

// SDL's message box draws each line whole, however wide it is.
std::string BreakLines(std::string_view text, std::size_t width)
{
    std::string broken;
    std::size_t lineLength = 0;
    for (const std::string& word : Split(text, ' '))
    {
        if (lineLength > 0)
        {
            const bool breaks = lineLength + 1 + word.size() > width;
            broken += breaks ? '\n' : ' ';
            lineLength = breaks ? 0 : lineLength + 1;
        }
        broken += word;
        lineLength += word.size();
    }
    return broken;
}

pid_t g_Game; // the process that shows the message box

// SDL's own handlers only queue a quit, which nothing reads while a message box waits. SDL shows the box from a child
// process, which would outlive the game, so the child is made to end with it.
void EndOnStopRequests()
{
    g_Game = getpid();
    pthread_atfork(nullptr, nullptr, [] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != g_Game) // it ended before the child asked
            _exit(EXIT_FAILURE);
    });
    for (const int request : {SIGTERM, SIGINT})
        std::signal(request, [](int) { std::_Exit(EXIT_FAILURE); });
}

Touch::Phase PhaseOf(const SDL_Event& event)
{
    return event.type == SDL_FINGERDOWN ? Touch::Phase::Began
           : event.type == SDL_FINGERUP ? Touch::Phase::Ended
                                        : Touch::Phase::Held;
}
} // namespace

GameWindow::GameWindow(std::optional<Size2> size)
    : m_Context(Title, size.value_or(Size2(540, 960)), WindowFlags, VisibleDrivers())
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // the engine makes its own pointer of the fingers
    SDL_GL_SetSwapInterval(-1);                    // in step with the display, unless a frame is late
    SDL_SetWindowMinimumSize(m_Context.Window(), 180, 320);
    if (!size)
        FitToDisplay();
    SetIcon();
    SDL_ShowWindow(m_Context.Window());
    Measure();
}

void GameWindow::FitToDisplay()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(m_Context.Window()), &usable) != 0)
        return;
    const float height = std::min(float(usable.h) * 0.9f, 1280.0f);
    SDL_SetWindowSize(m_Context.Window(), int(height * UsualShape), int(height));
    SDL_SetWindowPosition(m_Context.Window(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void GameWindow::SetIcon()
{
    constexpr int Size = 64;
    Picture icon = PaintApplicationIcon(Size);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.m_Pixels.data(), Size, Size, 32, Size * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Context.Window(), surface);
    SDL_FreeSurface(surface);
}

// A window of a shape that no phone or tablet has gets black bars.
void GameWindow::Measure()
{
    Size2 window, drawable;
    SDL_GetWindowSize(m_Context.Window(), &window.x, &window.y);
    SDL_GL_GetDrawableSize(m_Context.Window(), &drawable.x, &drawable.y);
    m_WindowSize = glm::max(window, 1);
    m_DrawableSize = glm::max(drawable, 1);

    const Vec2 largest(m_DrawableSize.y * WidestShape, m_DrawableSize.x / NarrowestShape);
    const Vec2 size = glm::ceil(glm::min(m_DrawableSize, largest));
    const Vec2 corner = glm::floor((m_DrawableSize - size) * 0.5f);
    m_Viewport = {corner, corner + size};
}

Vec2 GameWindow::ToScreen(Vec2 fraction) const
{
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * m_DrawableSize;
    return (pixel - m_Viewport.min) / m_Viewport.Size() * Vec2(Screen::Size());
}

void GameWindow::Run(Engine& engine)
{
    SteadyClock::time_point last = SteadyClock::now(), due = last;
    for (;;)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Handle(event, engine);
        if (Application::WantsToQuit())
            return;
        if (Application::IsPaused())
        {
            SDL_WaitEvent(nullptr);
            last = due = SteadyClock::now();
            continue;
        }

        const SteadyClock::time_point now = SteadyClock::now();
        engine.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        Show();
        due = std::max(due + std::chrono::microseconds(1'000'000 / Application::TargetFrameRate()), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

void GameWindow::ShowError(const std::string& message) const
{
    constexpr std::size_t LineLength = 60; // letters
    EndOnStopRequests();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Title, BreakLines(message, LineLength).c_str(), m_Context.Window());
}

void GameWindow::Show()
{
    m_Context.GetGraphics().Draw();
    m_Context.GetGraphics().Present(m_Viewport);
    SDL_GL_SwapWindow(m_Context.Window());
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine)
{
    switch (event.type)
    {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindow(event, engine);
    case SDL_KEYDOWN:
        if (!event.key.repeat)
            FeedKey(event.key.keysym.sym);
        return;
    case SDL_MOUSEMOTION:
        if (!Application::IsPaused())
            Input::FeedPointerMove(ToScreen(Vec2(event.motion.x, event.motion.y) / m_WindowSize));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPointerButton(ToScreen(Vec2(event.button.x, event.button.y) / m_WindowSize),
                                     event.button.state == SDL_PRESSED);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) // not a laptop's pad
            Input::FeedTouch({event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y}), PhaseOf(event)});
        return;
    }
}

void GameWindow::HandleWindow(const SDL_Event& event, Engine& engine)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetPaused(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetPaused(false);
    case SDL_WINDOWEVENT_LEAVE: // or Space would press on the edge where the mouse left, which starts no run
        if (!Input::RawPointer().isDown)
            Input::FeedPointerMove(ToScreen(Vec2(0.5f)));
        return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Measure();
        Screen::SetResolution(ScreenSize());
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        if (Application::IsPaused())
            Show();
        return;
    }
}
