#pragma once

#include "engine/storage/Files.h"

#include <vector>

// Addresses, ids and keys: assets/settings.json, overridden by the --settings file. Read-only while the game runs.
namespace Settings
{
std::string Text(std::string_view key);
std::vector<std::string> TextList(std::string_view key);
bool Flag(std::string_view key);
int Number(std::string_view key);

void Load(const Path& overrides); // for the engine; an unknown key or a wrong type is a FatalError
} // namespace Settings
