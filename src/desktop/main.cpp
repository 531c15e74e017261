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
    const bool isUsable = dataHome && Path(dataHome).is_absolute();
    return (isUsable ? Path(dataHome) : Path(home ? home : ".") / ".local/share") / "zarvy-basketball";
}
} // namespace

int main(int argc, char** argv)
{
    EngineOptions options{.dataFolder = DefaultDataFolder(), .sound = AudioDevice::Output::Speakers};
    CLI::App flags("Zarvy Basketball. Click a side or use the arrow keys to pass and shoot; Escape goes back.");
    AddCommonFlags(flags, options);

    return RunProgram(flags, argc, argv, [&] {
        GameWindow window(flags.count("--size") ? std::optional(options.screenSize) : std::nullopt);
        options.screenSize = window.ScreenSize();
        try
        {
            Game game(options);
            window.Run(game);
        }
        catch (const UnreadableFile& error)
        {
            window.ShowError(error.what()); // a game started from a menu has nobody reading its standard error
            throw;
        }
    });
}
