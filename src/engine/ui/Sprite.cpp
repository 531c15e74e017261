/*
 * Builds sprites and keeps the named ones in a table for the whole program.
 */
#include "engine/ui/Sprite.h"

#include <map>

namespace
{
std::map<std::string, Sprite, std::less<>> g_NamedSprites;
}

Sprite Sprite::Of(SharedTexture texture)
{
    return {.texture = texture, .size = texture ? Vec2(texture->Size()) : Vec2()};
}

Sprite Sprite::Drawn(std::vector<Coat> coats, Vec2 size)
{
    return {.size = size, .coats = std::move(coats)};
}

void Sprite::Register(std::string name, Sprite sprite)
{
    // A name used again replaces the sprite in its map node, so pointers from Find stay valid but
    // show the new one.
    g_NamedSprites[std::move(name)] = std::move(sprite);
}

const Sprite* Sprite::Find(std::string_view name)
{
    const auto found = g_NamedSprites.find(name);
    return found == g_NamedSprites.end() ? nullptr : &found->second;
}
