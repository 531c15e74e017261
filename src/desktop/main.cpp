/*
 * Sets up the options and flags, then gives RunProgram two callbacks: one opens the window, builds
 * the game and runs it, the other shows an error in that window.
 */
#include "content/Game.h"
#include "desktop/CommandLine.h"
#include "desktop/GameWindow.h"

#include <CLI/CLI.hpp>

namespace
{
Path DefaultDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored. With only HOME=/home/a set, the result is
    // /home/a/.local/share/zarvy-basketball.
    const bool isUsable = dataHome && Path(dataHome).is_absolute();
    return (isUsable ? Path(dataHome) : Path(home ? home : ".") / ".local/share") / "zarvy-basketball";
}
} // namespace

int main(int argc, char** argv)
{
    EngineOptions options{.dataFolder = DefaultDataFolder(), .sound = AudioDevice::Output::Speakers};
    CLI::App flags("Zarvy Basketball. Click a side or use the arrow keys to pass and shoot; Escape goes back.");
    AddCommonFlags(flags, options);

    std::optional<GameWindow> window; // outlives the game, to show what stopped it
    const auto play = [&] {
        window.emplace(flags.count("--size") ? std::optional(options.screenSize) : std::nullopt);
        // The game must be built after this, because the engine resets its screen to the size in
        // the options.
        options.screenSize = window->ScreenSize();
        Game game(options);
        window->Run(game);
    };
    // A game started from a menu has nobody reading its standard error.
    const auto tell = [&](const std::exception& error) {
        // The window is empty if opening it was what failed.
        if (window && dynamic_cast<const UnreadableFile*>(&error))
            window->ShowError(error.what());
    };
    return RunProgram(flags, argc, argv, play, tell);
}
