#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// Frame time, in seconds.
namespace Time
{
inline constexpr float LongestFrame = 1.0f / 3;

float DeltaTime();   // of this frame, at most LongestFrame
double SinceStart(); // the sum of all frame times
std::int64_t FrameCount();

void Reset();                // for the engine
void Advance(float seconds); // for the engine: begins a frame
} // namespace Time

// The phone's wall clock. Nothing else in the game asks the system for the time; any thread may read it.
namespace Clock
{
using Moment = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalMoment = std::chrono::local_time<std::chrono::milliseconds>;

Moment Now();
std::int64_t UnixSeconds();
LocalMoment LocalNow();
LocalMoment ToLocal(Moment moment);
Moment FromLocal(LocalMoment moment);
const std::string& TimeZone(); // an id such as "Europe/Berlin"

void SetTimeZone(const std::string& id);      // for the engine; "" is the system's
void SetVirtual(std::optional<Moment> start); // for the engine: a virtual clock moves only through Skip
void Skip(double seconds);                    // moves a virtual clock, backwards too
} // namespace Clock
