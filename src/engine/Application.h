#pragma once

#include "engine/core/Event.h"

#include <string>

// The running application, as game code sees it.
namespace Application
{
std::string Identifier(); // "com.varnow.zarvybasketball"
std::string Version();    // "1.0.0"
bool IsDebugBuild();
bool IsTouchPlatform(); // a phone: there is no mouse and no keyboard
bool IsReplay();        // on a virtual clock with no window: nothing outside the process may be opened or notified
bool IsPaused();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

void Quit(); // at the frame's end
bool WantsToQuit();

// For services that are not components.
inline Event<> OnFrameStart;
inline Event<bool> OnPause; // after the components when pausing, before them when resuming
} // namespace Application
