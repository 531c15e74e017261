#pragma once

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
    bool playSound = false;                    // false: sources keep time, but no device is opened
};

// Owns the world and steps it. There is one at a time; whoever owns it owns the loop.
class Engine
{
public:
    explicit Engine(const EngineOptions& options); // throws FatalError
    ~Engine();

    void Step(float seconds);    // one frame, without drawing
    void SetPaused(bool paused); // the application goes to the background, or comes back
    void Quit();                 // pause, quit, then destroy every object; the destructor does it too

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};
