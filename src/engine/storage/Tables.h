#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <stdexcept>

// The game cannot run: its message is the one line that the player is shown. It is the only exception that the
// engine lets out of a component call.
struct FatalError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Hands a designer's table (assets/<name>) to `read`. Whatever goes wrong, in parsing or in `read`, becomes a
// FatalError that names the file, so `read` can use at() and get<>() and throw for a bad value.
void ReadTable(std::string_view name, const std::function<void(const Json&)>& read);
