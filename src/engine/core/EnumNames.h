#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The member names of an `enum class` whose values lie in -1..62, read from the compiler's own function signatures.
namespace EnumNames
{
inline constexpr int First = -1;
inline constexpr int Count = 64;

template <auto Value>
constexpr auto NameOf()
{
    std::string_view text = __PRETTY_FUNCTION__; // "... Value = cPage::ePage::TITLE_SCREEN]", or "... = (ePage)40]"
    text.remove_suffix(1);
    const std::size_t start = text.find_last_of(":)");
    return text[start] == ':' ? text.substr(start + 1) : std::string_view();
}

template <class Enum>
inline constexpr auto Table = []<int... Index>(std::integer_sequence<int, Index...>)
{
    return std::array<std::string_view, Count>{NameOf<static_cast<Enum>(First + Index)>()...};
}
(std::make_integer_sequence<int, Count>());
} // namespace EnumNames

// "" for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value)
{
    const int number = static_cast<int>(value);
    const bool inTable = number >= EnumNames::First && number < EnumNames::First + EnumNames::Count;
    return inTable ? EnumNames::Table<Enum>[number - EnumNames::First] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name)
{
    for (int index = 0; index < EnumNames::Count && !name.empty(); ++index)
        if (EnumNames::Table<Enum>[index] == name)
            return static_cast<Enum>(EnumNames::First + index);
    return std::nullopt;
}
