#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Files.h"

// Writes what the content host serves, with its manifests, and the copies that are built into the game.
//
//     input/sets.json       each set's file, and the name under which the game saves it
//     input/sets/           the sets
//     input/<set>/files/    the assets of an asset set, if it has any; the set becomes their list
//     input/Catalog.json    the maker's other games
//     art/trailers/, art/stories/
//
// Every failure is an exception whose text names the file.
class Packer
{
public:
    Packer(Path input, Path art, const Path& settings, Path output);

    void Pack() const;

private:
    void PackSets() const;
    std::string PackAssets(const std::string& set, const std::string& text) const;
    void PackCrossPromo() const;
    void PackStories() const;
    void Embed(std::string_view name, std::string_view bytes) const;

    Path m_Input;
    Path m_Art;
    Path m_Output;
    Path m_Root; // what the host serves as "/TQ"
    Path m_GameFolder;
    std::string m_Key;
};
