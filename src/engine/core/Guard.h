#pragma once

#include "engine/core/Log.h"
#include "engine/storage/Tables.h"

// Runs `call`; an exception that leaves it is logged under `name`, and the frame goes on.
template <class Name, class Call>
void Guard(const Name& name, Call&& call)
{
    try
    {
        call();
    }
    catch (const FatalError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error("{}: {}", name, error.what());
    }
}
