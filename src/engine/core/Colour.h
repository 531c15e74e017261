/*
 * A plain colour value with arithmetic by channel, conversions to and from Vec4, and constants
 * that Rgb builds at compile time. Nothing here clamps, so results may leave the range 0 to 1.
 */
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A colour as it appears on screen; channels run from 0 to 1 and alpha is not premultiplied.
struct Colour
{
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour Shaded(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    // The operators work on alpha too, so White * 0.5f is half transparent, while Shaded keeps
    // alpha as it is.
    constexpr Colour operator+(Colour o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Colour operator-(Colour o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Colour operator*(Colour o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Colour operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Colour&) const = default;
    Vec4 ToVec4() const { return {r, g, b, a}; }

    static Colour FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
    static std::optional<Colour> Parse(std::string_view text); // "#RRGGBB" or "#RRGGBBAA"
};

constexpr Colour Rgb(std::uint32_t hex, float alpha = 1)
{
    // 0xFF8000 gives 1, 128 / 255 and 0; bits above the lowest 24 are ignored.
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

inline constexpr Colour White = Rgb(0xFFFFFF);
inline constexpr Colour Black = Rgb(0x000000);
// White rather than black, so that a mix with White fades without turning grey.
inline constexpr Colour Transparent = Rgb(0xFFFFFF, 0);
