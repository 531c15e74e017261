#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

std::string Replace(std::string_view text, std::string_view what, std::string_view with); // every occurrence
std::vector<std::string> Split(std::string_view text, char separator);                    // keeps empty parts
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);       // ASCII letters only
std::string PercentEncode(std::string_view text); // for one path segment or query value of a URL
// The first `count` characters of a UTF-8 text, never cut inside one. A stray byte that continues no character counts
// with the three after it, so that what is kept holds at most four bytes a character.
std::string FirstCharacters(std::string text, std::size_t count);
