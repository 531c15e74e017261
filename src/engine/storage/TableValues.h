#pragma once

#include "engine/core/Colour.h"
#include "engine/core/EnumNames.h"

#include <stdexcept>
#include <string>

// Values that a designer's table spells out. Each throws for a bad one, and ReadTable adds the name of the file.

inline Colour ColourInTable(const std::string& text)
{
    if (const std::optional<Colour> colour = Colour::Parse(text))
        return *colour;
    throw std::runtime_error('"' + text + "\" is not a colour");
}

template <class Enum>
Enum EnumInTable(const std::string& name)
{
    if (const std::optional<Enum> value = EnumFromName<Enum>(name))
        return *value;
    throw std::runtime_error('"' + name + "\" is not one of the choices");
}
