/*
 * Turns text into sprite markup, one tag per character; an empty string stays empty.
 */
#pragma once

#include <string>
#include <string_view>

// "120" becomes "<sprite=1><sprite=2><sprite=0>".
inline std::string AsSprites(std::string_view digits)
{
    std::string markup;
    for (const char digit : digits)
        markup.append("<sprite=").append(1, digit).append(">");
    return markup;
}
