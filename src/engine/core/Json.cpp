#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace
{
// Copying and writing a value recurse, so the depth is bounded before one is built.
bool IsTooDeep(std::string_view text)
{
    constexpr int DeepestNesting = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= DeepestNesting; ++i)
    {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > DeepestNesting;
}
} // namespace

std::optional<Json> ParseJson(std::string_view text)
{
    if (IsTooDeep(text))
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
