/*
 * Resolves the name before the try block, since the handler needs the path for its message;
 * reading, parsing and the caller's function all run inside it.
 */
#include "engine/storage/Tables.h"

#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

void ReadTable(std::string_view name, const std::function<void(const Json&)>& read)
{
    const Path file = Paths::Resource(name);
    try
    {
        const std::optional<std::string> text = Files::Read(file);
        if (!text)
            throw std::runtime_error("cannot be read");
        read(Json::parse(*text));
    }
    catch (const std::exception& error)
    {
        throw FatalError(fmt::format("{}: {}", file.string(), error.what()));
    }
}
