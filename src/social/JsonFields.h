#pragma once

#include "engine/core/Json.h"

// Readers for JSON that others wrote: a value of another type than the one asked for counts as absent.
namespace JsonFields
{
const Json* Find(const Json& object, std::string_view key); // null also when `object` is none
const Json* Object(const Json& object, std::string_view key);
const Json* Array(const Json& object, std::string_view key);
std::optional<std::string> Text(const Json& object, std::string_view key);
std::optional<int> Integer(const Json& object, std::string_view key);
std::optional<int> Integer(const Json& value); // a number, rounded half to even, or a decimal text
} // namespace JsonFields
