/*
 * Reads fields out of JSON whose shape is not known beforehand. The keyed readers go through Find
 * and then test the type, so a mismatch ends in null or nullopt and not in an exception.
 */
#include "social/JsonFields.h"

#include "engine/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <cmath>

const Json* JsonFields::Find(const Json& object, std::string_view key)
{
    // The pointer returned refers into `object`, so it is valid only while that lives unchanged.
    const auto field = object.find(std::string(key));
    return field == object.end() ? nullptr : &*field;
}

const Json* JsonFields::Object(const Json& object, std::string_view key)
{
    const Json* value = Find(object, key);
    return value && value->is_object() ? value : nullptr;
}

const Json* JsonFields::Array(const Json& object, std::string_view key)
{
    const Json* value = Find(object, key);
    return value && value->is_array() ? value : nullptr;
}

std::optional<std::string> JsonFields::Text(const Json& object, std::string_view key)
{
    const Json* value = Find(object, key);
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<int> JsonFields::Integer(const Json& object, std::string_view key)
{
    const Json* value = Find(object, key);
    return value ? Integer(*value) : std::nullopt;
}

std::optional<int> JsonFields::Integer(const Json& value)
{
    if (value.is_string())
        return ParseInt(value.get_ref<const std::string&>());
    if (!value.is_number())
        return std::nullopt;
    // 2.5 becomes 2 and 3.5 becomes 4. A number beyond the range of int, such as 3e9, is refused
    // and not clamped.
    const double whole = std::nearbyint(value.get<double>());
    return whole == Saturate(whole) ? std::optional(Saturate(whole)) : std::nullopt;
}
