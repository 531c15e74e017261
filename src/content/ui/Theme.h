#pragma once

#include "engine/core/Colour.h"

// The colours of the whole interface.
namespace Palette
{
inline constexpr Colour Ink = Rgb(0x16204A);   // every outline, and text on paper
inline constexpr Colour Shade = Rgb(0x0A1A78); // laid over the court, whose wood would turn a greyer one to mud
inline constexpr Colour Night = Rgb(0x26337A);
inline constexpr Colour Slate = Rgb(0x6472A8);
inline constexpr Colour Mist = Rgb(0xDCE6FA);
inline constexpr Colour Paper = Rgb(0xFFFAF0);
inline constexpr Colour Blue = Rgb(0x2F8CFF);
inline constexpr Colour Sky = Rgb(0x62D2FF);
inline constexpr Colour Orange = Rgb(0xFF8A1E);
inline constexpr Colour Gold = Rgb(0xFFD029);
inline constexpr Colour Green = Rgb(0x3CCF5A);
inline constexpr Colour Red = Rgb(0xFF4757);
inline constexpr Colour Purple = Rgb(0xA05CFF);

constexpr Colour Lighter(Colour colour, float amount = 0.25f)
{
    return Lerp(colour, White, amount);
}

constexpr Colour Darker(Colour colour, float amount = 0.35f)
{
    return Lerp(colour, colour * colour.Shaded(0.3f), amount); // richer too, or it would look muddy
}
} // namespace Palette

// What a button is for, which is its colour.
namespace Style
{
inline constexpr Colour Primary = Palette::Green; // what the player most likely wants
inline constexpr Colour Plain = Palette::Blue;
inline constexpr Colour Accent = Palette::Orange;
inline constexpr Colour Video = Palette::Purple; // leads to a rewarded video
inline constexpr Colour Quiet = Palette::Slate;  // "not now"
inline constexpr Colour Close = Palette::Red;
} // namespace Style

// How a text is set.
struct Lettering
{
    float size = 30;
    Colour colour = White;
    bool display = false; // the display font, with an outline and a drop; otherwise the text font, bare
    float alignment = 0.5f;

    static constexpr Lettering Headline(float size = 64, Colour colour = White) { return {size, colour, true}; }
    static constexpr Lettering Body(float size = 30, Colour colour = Palette::Ink) { return {size, colour}; }

    constexpr Lettering Left() const { return {size, colour, display, 0}; }
    constexpr Lettering Right() const { return {size, colour, display, 1}; }
};

class Font;

namespace Fonts
{
Font& Display();
Font& Body();
Font& Icons();
} // namespace Fonts
