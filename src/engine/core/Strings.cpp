/*
 * Edits and splits text byte by byte, without regard to the locale; only FirstCharacters looks at
 * UTF-8 sequences.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

// The view shrinks past each match, so inserted text is not searched again: "aaa" with "aa"
// replaced by "b" gives "ba". An empty `what` would match forever and so changes nothing.
std::string Replace(std::string_view text, std::string_view what, std::string_view with)
{
    std::string result;
    for (std::size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size()))
        result.append(text.substr(0, at)).append(with);
    return result.append(text);
}

// The rest after the last separator is a part too, so an empty text gives one empty part and "a,"
// gives two.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        parts.emplace_back(text.substr(0, at));
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    return fmt::to_string(fmt::join(parts, separator));
}

// The answer is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return result;
}

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string result;
    // Each byte is escaped by itself, so a two-byte character becomes two escapes. The cast keeps
    // bytes above 127 from formatting as negative numbers.
    for (const char c : text)
        if (Unreserved.find(c) != Unreserved.npos)
            result += c;
        else
            result += fmt::format("%{:02X}", std::uint8_t(c));
    return result;
}

// Each character's first byte uses up one of `count`, and the first one to find it at zero is
// where the text is cut. With 2, a text of characters of one, two and one bytes is cut at byte 3.
std::string FirstCharacters(std::string text, std::size_t count)
{
    constexpr auto Continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    for (std::size_t at = 0, begun = 0; at < text.size(); ++at)
        if (at == 0 || !Continues(text[at]) || at - begun == 4)
        {
            if (count-- == 0)
                return text.erase(at);
            begun = at;
        }
    return text;
}
