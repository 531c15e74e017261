/*
 * Tags log messages with a category, so that they can be sorted later; the public functions differ
 * only in the tag they hand to Write.
 */
#pragma once

#include "engine/core/Log.h"

// Log lines that a viewer can filter by their concern.
struct DebugExtensions
{
    static void LogPhysics(std::string_view message) { Write("Physics", message); }
    static void LogAI(std::string_view message) { Write("AI", message); }
    static void LogSpam(std::string_view message) { Write("Spam", message); }
    static void LogThemes(std::string_view message) { Write("Themes", message); }
    static void LogCrossPromo(std::string_view message) { Write("CrossPromo", message); }

private:
    static void Write(std::string_view category, std::string_view message)
    {
        // LogAI("hit") writes $!$AI$!$hit.
        Log::Info("$!${}$!${}", category, message);
    }
};
