/*
 * Splits an input into named sections and makes small changes to inputs that keep their structure.
 * WithAnOddValue sends anything with a zero byte to WithAnOddWord as binary, and otherwise picks
 * one of the spans that ValuesIn finds and replaces it. Every choice comes from the caller's dice,
 * so the same state of the dice gives the same result.
 */
#include "fuzz/Inputs.h"

#include <algorithm>

namespace Fuzz
{
namespace
{
// Slashes are not plain and a leading dot is refused, so neither "../x" nor ".." passes, and a
// name stays within the folder that it is joined to.
bool IsPlainName(std::string_view name)
{
    constexpr std::size_t Longest = 64;
    const auto isPlain = [](char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    return !name.empty() && name.size() <= Longest && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

struct Span
{
    std::size_t start, length;
};

// Numbers come first, then quoted texts with their quotes, and the two may overlap. In {"a1":-2.5}
// the numbers are 1 at 3 and -2.5 at 6, and the text is "a1" at 1 with length 4. A quote that is
// never closed runs to the end.
std::vector<Span> ValuesIn(std::string_view text)
{
    std::vector<Span> values;
    for (std::size_t at = 0; (at = text.find_first_of("-0123456789", at)) < text.size(); at += values.back().length)
        values.push_back({at, std::min(text.find_first_not_of("-+.e0123456789", at), text.size()) - at});
    for (std::size_t at = 0; (at = text.find('"', at)) < text.size(); at += values.back().length)
        values.push_back({at, std::min(text.find('"', at + 1), text.size() - 1) + 1 - at});
    return values;
}

// For a save graph. Its arrays are mostly zeros, and a word put among them leaves the structure whole.
std::string WithAnOddWord(std::string bytes, std::minstd_rand& dice)
{
    // Extremes of integers, and as floats: not a number, the infinities and the largest.
    constexpr std::uint32_t OddWords[] = {0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7F800000, 0xFF800000, 0x7F7FFFFF, 100};
    const std::uint32_t word = OddWords[dice() % std::size(OddWords)];
    // One time in four the word goes anywhere; otherwise to the first run of twelve zeros from a
    // random place on. If none follows, the position is past the end and the bytes stay as they
    // are. The caller has found a zero byte, so the size is not 0.
    const std::size_t at =
        dice() % 4 == 0 ? dice() % bytes.size() : bytes.find(std::string(12, '\0'), dice() % bytes.size());
    if (at < bytes.size())
        bytes.replace(at, sizeof word, reinterpret_cast<const char*>(&word), sizeof word);
    return bytes;
}
} // namespace

std::vector<Section> Sections(std::string_view input)
{
    constexpr std::string_view Mark = "\n== ";
    // The added line break lets a mark at the very start be found. "== a\nx\n== b\ny" gives a with
    // "x" and b with "y"; text before the first mark is dropped, and names that occur twice are
    // both kept.
    const std::string text = "\n" + std::string(input);
    std::vector<Section> sections;
    for (std::size_t at = text.find(Mark); at != text.npos;)
    {
        const std::size_t start = at + Mark.size();
        at = text.find(Mark, start);
        const std::string section = text.substr(start, at - start);
        const std::string name = section.substr(0, section.find('\n'));
        if (IsPlainName(name))
            sections.push_back({name, section.substr(std::min(name.size() + 1, section.size()))});
    }
    return sections;
}

std::string WithAnOddValue(std::string text, std::minstd_rand& dice)
{
    // clang-format off
    constexpr std::string_view OddValues[] = {
        "0", "-1", "1", "100", "65536", "0.5", "1e-38", "3e38", "-3e38", "1e308", "NaN", "Infinity", "-Infinity",
        "2147483647", "-2147483648", "2147483646", "4294967296", "9223372036854775807", "-9223372036854775808",
        "null", "true", "[]", "[[0]]", "{}", R"({"data":[0]})", R"("")", R"("NaN")", R"("-1")", R"("2147483647")",
        R"("9223372036854775807")", R"("../..")", R"("\u0000")", R"("{0}{1}{")", R"("<sprite=")"};
    // clang-format on
    if (text.find('\0') != text.npos)
        return WithAnOddWord(std::move(text), dice);
    const std::vector<Span> values = ValuesIn(text);
    if (values.empty())
        return text;
    // A quoted text is replaced together with its quotes, so the value may change its type: "a"
    // can become null or [].
    const Span value = values[dice() % values.size()];
    return text.replace(value.start, value.length, OddValues[dice() % std::size(OddValues)]);
}
} // namespace Fuzz
