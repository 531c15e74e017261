#pragma once

// Only declares Json. A source file that works with one includes <nlohmann/json.hpp>; a header never does.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

std::optional<Json> ParseJson(std::string_view text); // none when it is malformed or nested deeper than 64
std::string WriteJson(const Json& value);             // compact and pure ASCII
