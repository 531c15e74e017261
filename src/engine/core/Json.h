#pragma once

// Only declares Json. A source file that works with one includes <nlohmann/json.hpp>; a header never does.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

std::optional<Json> ParseJson(std::string_view text); // none when it is malformed or nested deeper than 64
std::string WriteJson(const Json& value);             // compact and pure ASCII

// A number as a whole one, truncated towards zero and stopped at the ends of the range. Beyond them the library's own
// conversion is undefined for a number with a fraction or an exponent, and wraps a whole one round. Like the library's
// own conversions to these types, ToInt takes true and false for 1 and 0, ToInt64 throws for them, and both throw a
// Json::exception for anything else.
std::int32_t ToInt(const Json& value);
std::int64_t ToInt64(const Json& value);
