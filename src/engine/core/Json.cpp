#include "engine/core/Json.h"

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
