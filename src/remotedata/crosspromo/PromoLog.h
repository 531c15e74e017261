/*
 * Formats its arguments with fmt and passes the finished text to DebugExtensions::LogCrossPromo.
 */
#pragma once

#include "game/debug/DebugExtensions.h"

#include <fmt/core.h>

template <class... Args>
void PromoLog(fmt::format_string<Args...> format, Args&&... args)
{
    DebugExtensions::LogCrossPromo(fmt::format(format, std::forward<Args>(args)...));
}
