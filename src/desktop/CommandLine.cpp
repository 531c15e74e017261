/*
 * Turns the command line into engine options and runs the program under one handler that makes an
 * exit status of every outcome. AddCommonFlags only registers the flags; the options are filled
 * when RunProgram parses them, so they must still exist then.
 */
#include "desktop/CommandLine.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LooseThread.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

namespace
{
Size2 ParseSize(const std::string& text)
{
    constexpr int Smallest = 64, Largest = 8192;
    const std::vector<std::string> parts = Split(text, 'x');
    // A wrong number of parts or an unreadable number becomes 0, which is below the smallest size,
    // so the single range check catches "540" and "540xabc" as well as "10x10".
    const Size2 size =
        parts.size() == 2 ? Size2(ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)) : Size2();
    if (size != glm::clamp(size, Smallest, Largest))
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each from {} to {}", Smallest, Largest));
    return size;
}
} // namespace

void AddCommonFlags(CLI::App& flags, EngineOptions& options)
{
    flags.set_version_flag("--version", "Zarvy Basketball " + Application::Version());
    flags.add_option("--data-dir", options.dataFolder, "The folder for saves and caches")->type_name("DIR");
    flags.add_option("--settings", options.settingsFile, "A JSON file that overrides settings")->type_name("FILE");
    flags
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.screenSize = ParseSize(text); },
            "The screen's size in pixels")
        ->type_name("WxH");
}

namespace
{
int Status(CLI::App& flags, int argc, char** argv, const std::function<void()>& program,
           const std::function<void(const std::exception&)>& tell)
{
    try
    {
        // A parsing error skips the program and is reported like one of the program's own.
        flags.parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    }
    catch (const CLI::Success& helpOrVersion)
    {
        // Help and version arrive as exceptions too. This handler must stand before the general
        // one, which would report them as failures.
        return flags.exit(helpOrVersion);
    }
    catch (const std::exception& error)
    {
        Log::Error("{}", error.what());
        if (tell)
            tell(error);
        return EXIT_FAILURE;
    }
}
} // namespace

// The game has written what it owes once `program` has returned or thrown, and the player has seen what stopped it.
int RunProgram(CLI::App& flags, int argc, char** argv, const std::function<void()>& program,
               const std::function<void(const std::exception&)>& tell)
{
    return LooseThread::EndProcess(Status(flags, argc, argv, program, tell));
}
