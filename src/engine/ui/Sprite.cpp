#include "engine/ui/Sprite.h"

#include <map>

namespace
{
std::map<std::string, Sprite, std::less<>> NamedSprites;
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
    NamedSprites[std::move(name)] = std::move(sprite);
}

const Sprite* Sprite::Find(std::string_view name)
{
    const auto found = NamedSprites.find(name);
    return found == NamedSprites.end() ? nullptr : &found->second;
}
