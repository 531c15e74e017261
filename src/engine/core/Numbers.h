#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Parsing ignores the locale and blanks around the number; anything else in the text, an overflow, "nan" or "inf"
// answers none.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Truncates towards zero and stops at the ends of the range; not-a-number becomes 0.
template <std::signed_integral Int = std::int32_t, std::floating_point Real>
constexpr Int Saturate(Real value)
{
    using Limits = std::numeric_limits<Int>;
    if (value != value)
        return 0;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    return value <= static_cast<Real>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

constexpr std::int32_t Saturate(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
    return Saturate(std::int64_t{a} + b);
}

constexpr std::int32_t SaturatingMultiply(std::int32_t a, std::int32_t b)
{
    return Saturate(std::int64_t{a} * b);
}
