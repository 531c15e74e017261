#pragma once

#include "engine/core/SharedLibrary.h"

#include <cstdint>
#include <map>
#include <optional>

// Calls into the advert plugin's library, converting arguments and results to and from C.
class AdvertPlugin
{
public:
    explicit AdvertPlugin(std::string_view libraryName) : m_Library(libraryName) {}

    // `Result` is bool, int or an optional text. A missing entry is logged and answers false, 0 or none.
    template <class Result, class... Args>
    Result Call(const char* entry, const Args&... args)
    {
        using Function = decltype(ToC(Result()))(decltype(ToC(args))...);
        auto* function = reinterpret_cast<Function*>(Find(entry));
        return function ? FromC<Result>(function(ToC(args)...)) : Result();
    }

    // For an entry without a result.
    template <class... Args>
    void Send(const char* entry, const Args&... args)
    {
        if (auto* function = reinterpret_cast<void (*)(decltype(ToC(args))...)>(Find(entry)))
            function(ToC(args)...);
    }

private:
    using Entry = void();

    static std::int32_t ToC(bool flag) { return flag; }
    static std::int32_t ToC(std::int32_t number) { return number; }
    static float ToC(float number) { return number; }
    static const char* ToC(const std::string& text) { return text.c_str(); }
    static const char* ToC(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

    template <class Result>
    static Result FromC(std::int32_t number)
    {
        return Result(number);
    }

    template <class Result>
    static Result FromC(const char* text) // the plugin keeps it
    {
        return text ? Result(text) : Result();
    }

    Entry* Find(const char* entry);

    SharedLibrary m_Library;
    std::map<std::string, Entry*, std::less<>> m_Entries; // null: missing, and already logged
};
