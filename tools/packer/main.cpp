/*
 * Reads four required paths from the command line and packs once, with exit code 1 and a message
 * on stderr when packing throws.
 */
#include "Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    std::string input, art, settings, output;
    CLI::App app("Packs the remote content for the content host and for the game.");
    app.add_option("--input", input, "the sets and the catalogue")->required();
    app.add_option("--art", art, "the trailers and the story images")->required();
    app.add_option("--settings", settings, "the game's settings, for its id and its folder on the host")->required();
    app.add_option("--output", output, "the game's resource folder")->required();
    // Returns from main by itself for --help or bad options, so nothing is deleted or written
    // then.
    CLI11_PARSE(app, argc, argv);

    try
    {
        Packer(input, art, settings, output).Pack();
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "packer: {}\n", error.what());
        return 1;
    }
}
