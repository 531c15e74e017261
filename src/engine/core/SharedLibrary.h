#pragma once

#include <string>
#include <string_view>

// A library loaded by name: "Video" is modules/libVideo.so among the resources. It stays loaded for good.
class SharedLibrary
{
public:
    explicit SharedLibrary(std::string_view name);

    bool IsLoaded() const { return m_Handle != nullptr; }
    const std::string& Error() const { return m_Error; } // why it is not loaded

    template <class Function>
    Function* Find(const char* symbol) const // null when the library or the symbol is missing
    {
        return reinterpret_cast<Function*>(FindSymbol(symbol));
    }

private:
    void* FindSymbol(const char* symbol) const;

    void* m_Handle = nullptr;
    std::string m_Error;
};
