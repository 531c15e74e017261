#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz
{
// One of several files or messages in an input. It begins with a line "== name".
struct Section
{
    std::string name; // safe as a file's name
    std::string text;
};

std::vector<Section> Sections(std::string_view input);

// Swaps one number, quoted text or binary word for an extreme value or one of another type. Random bytes nearly always
// break the syntax; this keeps it, and so reaches the code behind the parser.
std::string WithAnOddValue(std::string text, std::minstd_rand& dice);
} // namespace Fuzz
