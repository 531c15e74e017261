#include "engine/core/Json.h"

#include "engine/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace
{
// Measured before a value is built. Copying and writing one recurse, so its depth is bounded; and an object keeps its
// keys in a list, which every lookup searches from its start, so a reader of a hostile text with a million of them
// would stall the game for hours.
bool IsTooDeepOrWide(std::string_view text)
{
    constexpr std::size_t DeepestNesting = 64;
    constexpr std::size_t MostComparisons = 50'000'000; // one object of 10,000 keys

    std::vector<std::size_t> keys; // so far, in each open bracket
    std::size_t comparisons = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == '[' || c == '{')
            keys.push_back(0);
        else if (!keys.empty() && (c == ']' || c == '}'))
            keys.pop_back();
        else if (!keys.empty() && c == ':')
            comparisons += keys.back()++;
        if (keys.size() > DeepestNesting || comparisons > MostComparisons)
            return true;
    }
    return false;
}

// Builds a value as the library's own reader does, a key that comes twice keeping its first place and its last value;
// but it finds the keys of an object through a table, so an object of n keys costs n steps, not the n^2 / 2 of the
// library's search of its members from the start for each new key (an object of 10,000 keys: about 10 ms, not 0.3 s).
class Builder
{
public:
    explicit Builder(Json& root) : m_Root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name)
    {
        auto& [object, keys] = m_Open.back();
        auto& members = static_cast<Json::object_t::Container&>(object->get_ref<Json::object_t&>());
        const auto [known, isNew] = keys.try_emplace(name, members.size());
        if (isNew)
            members.emplace_back(std::move(name), nullptr);
        m_Member = &members[known->second].second;
        return true;
    }

    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error&)
    {
        return false;
    }

private:
    struct OpenValue
    {
        Json* value;
        std::unordered_map<std::string, std::size_t> keys; // of an object, with their places in it
    };

    // Where the next value goes: the root, the end of the open array, or the open object's member just named. A place
    // stays put while a value in it is open, as its container takes nothing else until that value is closed.
    Json& Next()
    {
        if (m_Open.empty())
            return m_Root;
        Json& container = *m_Open.back().value;
        return container.is_array() ? container.get_ref<Json::array_t&>().emplace_back() : *m_Member;
    }

    template <class Value>
    bool Put(Value&& value)
    {
        Next() = Json(std::forward<Value>(value));
        return true;
    }

    bool Open(Json::value_t type)
    {
        Json& value = Next() = Json(type);
        m_Open.push_back({&value, {}});
        return true;
    }

    bool Close()
    {
        m_Open.pop_back();
        return true;
    }

    Json& m_Root;
    std::vector<OpenValue> m_Open;
    Json* m_Member = nullptr;
};

template <std::signed_integral Int>
Int ToWhole(const Json& value)
{
    using Limits = std::numeric_limits<Int>;
    if (value.is_number_float())
        return Saturate<Int>(value.get<double>());
    if (value.is_number_unsigned())
        return static_cast<Int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), Limits::max()));
    if (value.is_number_integer())
        return static_cast<Int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), Limits::min(), Limits::max()));
    return value.get<Int>();
}
} // namespace

std::optional<Json> ParseJson(std::string_view text)
{
    if (IsTooDeepOrWide(text))
        return std::nullopt;
    Json value;
    Builder builder(value);
    if (!Json::sax_parse(text, &builder))
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string WriteJson(const Json& value)
{
    return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

std::int32_t ToInt(const Json& value)
{
    return ToWhole<std::int32_t>(value);
}

std::int64_t ToInt64(const Json& value)
{
    return ToWhole<std::int64_t>(value);
}
