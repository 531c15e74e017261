#include "engine/core/Json.h"

#include "engine/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace
{
// Measured before a value is built. Copying and writing one recurse, so its depth is bounded; and each new key of an
// object is compared with all before it, so a hostile text with a million of them would stall the game for hours.
bool IsTooDeepOrWide(std::string_view text)
{
    constexpr std::size_t DeepestNesting = 64;
    constexpr std::size_t MostComparisons = 50'000'000; // one object of 10,000 keys

    std::vector<std::size_t> keys; // so far, in each open bracket
    std::size_t comparisons = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == '[' || c == '{')
            keys.push_back(0);
        else if (!keys.empty() && (c == ']' || c == '}'))
            keys.pop_back();
        else if (!keys.empty() && c == ':')
            comparisons += keys.back()++;
        if (keys.size() > DeepestNesting || comparisons > MostComparisons)
            return true;
    }
    return false;
}

template <std::signed_integral Int>
Int ToWhole(const Json& value)
{
    using Limits = std::numeric_limits<Int>;
    if (value.is_number_float())
        return Saturate<Int>(value.get<double>());
    if (value.is_number_unsigned())
        return static_cast<Int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), Limits::max()));
    if (value.is_number_integer())
        return static_cast<Int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), Limits::min(), Limits::max()));
    return value.get<Int>();
}
} // namespace

std::optional<Json> ParseJson(std::string_view text)
{
    if (IsTooDeepOrWide(text))
        return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string WriteJson(const Json& value)
{
    return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

std::int32_t ToInt(const Json& value)
{
    return ToWhole<std::int32_t>(value);
}

std::int64_t ToInt64(const Json& value)
{
    return ToWhole<std::int64_t>(value);
}
