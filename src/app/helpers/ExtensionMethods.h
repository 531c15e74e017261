#pragma once

#include <string>
#include <string_view>

namespace ExtensionMethods
{
inline void Clear(std::string* sb)
{
    if (sb)
        sb->clear();
}

// The first `maxLen` characters of UTF-8 text; none is ever cut in half.
inline std::string_view Truncate(std::string_view value, int maxLen)
{
    for (std::size_t at = 0; at < value.size(); ++at)
        if ((value[at] & 0xc0) != 0x80 && maxLen-- <= 0)
            return value.substr(0, at);
    return value;
}
} // namespace ExtensionMethods

namespace DictionaryExtensionMethods
{
// Removes every entry for which `match(key, value)` is true.
template <class Dictionary, class Match>
void RemoveAll(Dictionary& dictionary, Match match)
{
    for (auto entry = dictionary.begin(); entry != dictionary.end();)
        entry = match(entry->first, entry->second) ? dictionary.erase(entry) : std::next(entry);
}
} // namespace DictionaryExtensionMethods
