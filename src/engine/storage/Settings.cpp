/*
 * Loads the defaults into one JSON object, lays an optional file over them, and answers the typed
 * getters from the result. Each override is checked against the default that it replaces, so the
 * getters convert without checks of their own.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/Tables.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace
{
Json g_Settings;

std::string_view KindOf(const Json& value)
{
    if (value.is_string())
        return "a text";
    if (value.is_boolean())
        return "true or false";
    // A number outside the 32-bit range, such as 3000000000, does not count as a whole number.
    if (value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX)
        return "a whole number";
    if (value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string)))
        return "a list of texts";
    return "something else";
}

void Override(const Json& overrides)
{
    if (!overrides.is_object())
        throw std::runtime_error("must hold a JSON object");
    for (const auto& [key, value] : overrides.items())
    {
        if (!g_Settings.contains(key))
            throw std::runtime_error(fmt::format("unknown setting {}", WriteJson(key)));
        if (KindOf(value) != KindOf(g_Settings[key]))
            throw std::runtime_error(fmt::format("\"{}\" must be {}", key, KindOf(g_Settings[key])));
        g_Settings[key] = value;
    }
}

const Json& Value(std::string_view key)
{
    return g_Settings.at(std::string(key));
}
} // namespace

std::string Settings::Text(std::string_view key)
{
    return Value(key);
}

std::vector<std::string> Settings::TextList(std::string_view key)
{
    return Value(key);
}

bool Settings::Flag(std::string_view key)
{
    return Value(key);
}

int Settings::Number(std::string_view key)
{
    return Value(key);
}

void Settings::Load(const Path& overrides)
{
    // The defaults go in first, as Override learns the known keys and their kinds from them.
    ReadTable("settings.json", [](const Json& defaults) { g_Settings = defaults; });
    // Made absolute against the working directory, since ReadTable passes every name through
    // Paths::Resource.
    if (!overrides.empty())
        ReadTable(std::filesystem::absolute(overrides).string(), Override);
}
