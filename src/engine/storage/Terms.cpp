/*
 * Gathers the tables of the terms folder into one map and answers look-ups from it. A pointer from
 * Find points into that map, so it must not be kept across a Load.
 */
#include "engine/storage/Terms.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Tables.h"

#include <nlohmann/json.hpp>

#include <map>

namespace
{
std::map<std::string, std::string, std::less<>> g_Terms;

void AddTerms(const Json& table)
{
    for (const auto& [key, text] : table.items())
        if (!g_Terms.emplace(key, text.get<std::string>()).second)
            throw std::runtime_error(fmt::format("the term \"{}\" is in another table too", key));
}
} // namespace

const std::string* Terms::Find(std::string_view key)
{
    const auto term = g_Terms.find(key);
    return term != g_Terms.end() ? &term->second : nullptr;
}

std::string Terms::Get(std::string_view key)
{
    if (const std::string* text = Find(key))
        return *text;
    Log::Error("There is no term \"{}\"", key);
    return std::string(key);
}

std::string Terms::GetOr(std::string_view key, std::string_view fallback)
{
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

std::string Terms::WithAmount(std::string_view key, std::string_view amount)
{
    return Replace(Get(key), "[amount]", amount);
}

void Terms::Load()
{
    // Without this, a second load would meet its own terms and take them for duplicates.
    g_Terms.clear();
    // With an error code, a folder that cannot be opened yields no tables instead of throwing.
    std::error_code ignored;
    for (const auto& table : std::filesystem::directory_iterator(Paths::Resource("terms"), ignored))
        ReadTable(table.path().string(), AddTerms);
}
