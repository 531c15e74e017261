#pragma once

#include "engine/Engine.h"

#include <functional>

namespace CLI
{
class App;
}

void AddCommonFlags(CLI::App& flags, EngineOptions& options); // --version, --data-dir, --settings and --size

// Parses the flags and runs `program`. Whatever stops either becomes one line on standard error and the exit status;
// `tell`, when given, is handed it after that line, to show to a player who reads no standard error. The process ends
// with that status, though a thread let go may still be inside a library call (LooseThread).
int RunProgram(CLI::App& flags, int argc, char** argv, const std::function<void()>& program,
               const std::function<void(const std::exception&)>& tell = {});
