#pragma once

#include <string>
#include <string_view>

// The texts that players read, by key ("UI/OKButton"): every table in assets/terms/.
namespace Terms
{
const std::string* Find(std::string_view key); // null when there is no such term
std::string Get(std::string_view key);         // a missing term is logged as an error and reads as its key
std::string GetOr(std::string_view key, std::string_view fallback);
std::string WithAmount(std::string_view key, std::string_view amount); // put in the place of "[amount]"

void Load(); // for the engine
} // namespace Terms
