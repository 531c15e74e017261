#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

#include <memory>

struct EngineOptions
{
    Path dataFolder;
    Path settingsFile; // overrides; may be empty
    Size2 screenSize{540, 960};
    std::optional<std::uint32_t> seed;         // replaces every seed taken from the clock
    std::optional<Clock::Moment> virtualClock; // makes the run a replay, whose wall clock starts here
    AudioDevice::Output sound = AudioDevice::Output::None;
};

// Owns the world and steps it. There is one at a time; whoever owns it owns the loop.
class Engine
{
public:
    explicit Engine(const EngineOptions& options); // throws FatalError
    ~Engine();

    void LoadScene(std::string_view name); // now, between frames
    void Step(float seconds);              // one frame, without drawing
    void SetPaused(bool paused);           // the application goes to the background, or comes back
    void Quit();                           // pause, quit, then destroy every object; the destructor does it too

    AudioDevice& Audio();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};
