#pragma once

#include <map>
#include <string>

namespace Varnow::VNSocial
{
// A person as a service reports them: "id", "first_name", "username" and so on.
using PlayerRecord = std::map<std::string, std::string, std::less<>>;

inline std::string FieldOf(const PlayerRecord& record, std::string_view key) // "" when absent
{
    const auto field = record.find(key);
    return field == record.end() ? std::string() : field->second;
}
} // namespace Varnow::VNSocial
