/*
 * Reads commands from standard input and answers each with a line of JSON, until the input ends or
 * the game closes.
 */
#include "desktop/CommandLine.h"
#include "engine/storage/Tables.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    EngineOptions options;
    std::int64_t now = Clock::UnixSeconds();

    CLI::App flags("Plays Zarvy Basketball with no window: a command a line in, a line of JSON out.\n"
                   "Commands: step N | tap X Y | down X Y | move X Y | up | key back|left|right|space | away SECONDS | "
                   "shot FILE | quit");
    AddCommonFlags(flags, options);
    flags.get_option("--data-dir")->required();
    flags.add_option("--seed", options.seed, "Replaces every seed that the game takes from the clock")->type_name("N");
    flags.add_option("--now", now, "Where the wall clock starts, in Unix time")
        ->check(CLI::Range(0LL, 100'000'000'000LL).description(""))
        ->type_name("UNIX_TIME");

    return RunProgram(flags, argc, argv, [&] {
        // Set inside the callback, because `now` has its final value only once the flags are
        // parsed.
        options.virtualClock = Clock::Moment(std::chrono::seconds(now));
        Playtest playtest(options);
        // Quitting is tested before the read, so that "quit" doesn't wait for one more line.
        // std::endl flushes each answer to a caller that waits for it through a pipe.
        for (std::string line; !playtest.HasQuit() && std::getline(std::cin, line);)
            std::cout << playtest.Execute(line) << std::endl;
    });
}
