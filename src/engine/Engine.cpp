/*
 * Brings the engine's global services to a fresh state, then drives them and one world frame by
 * frame. The constructor locks the data folder before loading what is stored, Step runs a frame in
 * a fixed order, and SetPaused and Quit write out what is pending. The Application functions share
 * one state at file level, which each new engine resets. Application::Quit only raises a flag
 * there, while Engine::Quit does the shutting down.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/RefusedFiles.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/Terms.h"
#include "engine/storage/Unsaved.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
struct ApplicationState
{
    bool isReplay = false;
    bool isPaused = false;
    bool wantsToQuit = false;
    int targetFrameRate = 30;
};

ApplicationState g_Application;

// Opens and locks the data folder, refusing a second game. The lock is on the folder itself, so it works in a read-only
// one, and it goes when the process does.
int OpenDataFolder(const Path& folder)
{
    std::error_code ignored;
    // The error can be ignored because a folder that is still missing makes open() fail just
    // below.
    std::filesystem::create_directories(folder, ignored);
    const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0)
        throw FatalError(fmt::format("cannot open the data folder {}", folder.string()));
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK. Any other failure of
    // flock lets the game go on without a lock.
    if (flock(number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(number);
        throw FatalError(fmt::format("another game is already using {}", folder.string()));
    }
    return number;
}
} // namespace

struct Engine::Parts
{
    explicit Parts(const EngineOptions& options) : dataFolder(OpenDataFolder(options.dataFolder)), audio(options.sound)
    {
    }

    // The order matters: members are destroyed in reverse, so the world goes while the audio
    // device still exists, and the folder's descriptor goes last.
    Descriptor dataFolder;
    AudioDevice audio;
    World world;
    bool hasQuit = false;
};

Engine::Engine(const EngineOptions& options)
{
    Settings::Load(options.settingsFile);
    Terms::Load();
    m_Parts = std::make_unique<Parts>(options); // the data folder's lock comes before the sound device
    // Made absolute, so that a later change of the working directory cannot move it.
    Paths::SetData(std::filesystem::absolute(options.dataFolder));
    Files::Resume();
    Unsaved::Clear();
    StoredSettings::Load();
    OpenRecord::Load();

    // Assigning the whole struct also clears the pause and quit flags and restores 30 frames per
    // second, so nothing carries over from an earlier engine in this process.
    g_Application = {.isReplay = options.virtualClock.has_value()};
    Time::Reset();
    Clock::SetVirtual(options.virtualClock);
    Clock::SetTimeZone(Settings::Text("time_zone"));
    Random::FixSeeds(options.seed);
    Random::Seed(Random::ChooseSeed(0));
    MainThread::DropPosted();
    Input::Reset();
    Input::FeedPointerMove(Vec2(options.screenSize) * 0.5f); // the jump key presses wherever the pointer is
    Screen::Reset(options.screenSize);
    AudioListener::SetPaused(false);
    AudioListener::SetVolume(1);
}

Engine::~Engine()
{
    // The parts must still exist here, since Quit works on the world. Whatever it posts to the
    // main thread is dropped next, not run.
    Quit();
    MainThread::DropPosted();
    Unsaved::Clear(); // what the disk still refused is lost with the process, as on a phone
}

void Engine::Step(float seconds)
{
    // Only a replay blocks here: work finishing at its own pace could otherwise land in a
    // different frame on each run.
    if (Application::IsReplay())
        MainThread::WaitForPendingWork();
    Time::Advance(seconds);
    Clock::Skip(seconds);
    Input::BeginFrame();
    Guard("Frame start", [] { Application::OnFrameStart.Raise(); });
    MainThread::RunPosted();

    m_Parts->world.RunFrame();
    Guard("After rendering", [] { Screen::OnPostRender.Raise(); });
    m_Parts->world.EndFrame();
    StoredSettings::SaveNewChanges();
    Unsaved::WriteAgainWhenDue();
    // Comes last, so the frame's settings and overdue writes have had their turn before this can
    // throw.
    Files::ThrowIfHalted();
}

void Engine::LoadScene(std::string_view name)
{
    Scene::Load(name);
    m_Parts->world.EndFrame();
    Files::ThrowIfHalted();
}

void Engine::SetPaused(bool paused)
{
    // The exchange stores the new state before anyone is told, and a repeated call ends here, so
    // pauses and resumes strictly alternate for the listeners.
    if (std::exchange(g_Application.isPaused, paused) == paused)
        return;
    const auto tellServices = [paused] { Guard("Pause", [paused] { Application::OnPause.Raise(paused); }); };
    m_Parts->audio.SetPaused(paused);
    // Services are told first on resuming and last on pausing, so they are up whenever a component
    // hears of either.
    if (!paused)
        tellServices();
    m_Parts->world.Pause(paused);
    if (paused)
        tellServices();
    StoredSettings::Save(); // a paused application may never run again
    // Step retries refused writes when they are due, but after a pause there may be no further
    // Step.
    if (paused)
        Unsaved::WriteAgain();
}

void Engine::Quit()
{
    // Set before the work starts, so the destructor's call does nothing after an explicit Quit.
    if (std::exchange(m_Parts->hasQuit, true))
        return;
    // SetPaused returns early when the game is already paused and would skip its own retry.
    if (Application::IsPaused())
        Unsaved::WriteAgain(); // as a pause would: the objects that would write go with the world
    SetPaused(true);
    m_Parts->world.Quit();
    // Saved once more, because objects may still change settings while the world quits.
    StoredSettings::Save();
    Unsaved::WriteAgain();
}

AudioDevice& Engine::Audio()
{
    return m_Parts->audio;
}

std::string Application::Identifier()
{
    return Settings::Text("application_id");
}

std::string Application::Version()
{
    return ZARVY_VERSION;
}

bool Application::IsDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool Application::IsTouchPlatform()
{
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

bool Application::IsReplay()
{
    return g_Application.isReplay;
}

bool Application::IsPaused()
{
    return g_Application.isPaused;
}

int Application::TargetFrameRate()
{
    return g_Application.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    g_Application.targetFrameRate = framesPerSecond;
}

void Application::Quit()
{
    g_Application.wantsToQuit = true;
}

bool Application::WantsToQuit()
{
    return g_Application.wantsToQuit;
}
