/*
 * Opens a module and looks up its symbols; a failed load leaves the handle null and keeps the
 * reason.
 */
#include "engine/core/SharedLibrary.h"

#include "engine/storage/Files.h"

#include <dlfcn.h>
#include <fmt/core.h>

SharedLibrary::SharedLibrary(std::string_view name)
{
    // RTLD_NOW makes a missing function fail here, not at its first call.
    m_Handle = dlopen(Paths::Resource(fmt::format("modules/lib{}.so", name)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_Handle)
        m_Error = dlerror();
}

void* SharedLibrary::FindSymbol(const char* symbol) const
{
    return m_Handle ? dlsym(m_Handle, symbol) : nullptr;
}
