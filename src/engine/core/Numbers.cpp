/*
 * Parses a number only when it fills the whole text, apart from the blanks around it. One template
 * over std::from_chars serves all four types.
 */
#include "engine/core/Numbers.h"

#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace
{
template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    // from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and fails, where
    // dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Both checks are needed: an overflow sets the error, while "12px" reads 12 without one but
    // stops before the end.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) // "nan" and "inf" parse, but no table or peer means them
            return std::nullopt;
    return value;
}
} // namespace

std::optional<std::int32_t> ParseInt(std::string_view text)
{
    return Parse<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}
