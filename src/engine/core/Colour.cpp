/*
 * Reads a colour from hex text, with nullopt for a wrong length or a stray character.
 */
#include "engine/core/Colour.h"

#include <charconv>

std::optional<Colour> Colour::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    // "#FF000080" gives red with an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 255) / 255);
}
