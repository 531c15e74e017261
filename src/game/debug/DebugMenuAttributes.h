/*
 * Declares types that describe fields, properties, methods and layout of a debug menu at the place
 * where they are written. Their constructors accept the description and drop it, so creating one
 * has no lasting effect. The field and method types pass their arguments to one of two
 * DebugMenuBase constructors, told apart by the leading eDebugMenuType.
 */
#pragma once

#include <any>
#include <span>
#include <string_view>
#include <typeinfo>

// The vocabulary for describing an entry of the debug menu. They are markers: none keeps its arguments.

enum class eDebugMenuType
{
    EDITABLE,
    DECREMENT,
    INCREMENT,
    ACTION,
    LABEL
};

class DebugMenuBase
{
protected:
    using Name = std::string_view;
    using Options = std::span<const std::string_view>;
    using Arguments = std::span<const std::any>;

    DebugMenuBase(eDebugMenuType, Name /*category*/, Name, const std::type_info* /*enumeration*/, Options, Arguments,
                  const std::any& /*change*/)
    {
    }
    DebugMenuBase(Name /*category*/, Name, const std::type_info* /*enumeration*/, Options, Arguments,
                  const std::any& /*change*/, bool /*editable*/)
    {
    }
};

struct DebugMenuField : DebugMenuBase
{
    DebugMenuField(Name category, Name name, bool editable = true)
        : DebugMenuBase(category, name, nullptr, {}, {}, {}, editable)
    {
    }
    // An int or a string literal as third argument selects the bool constructor above, because a
    // built-in conversion beats building a std::any. Wrap the value in std::any to get here.
    DebugMenuField(Name category, Name name, const std::any& change)
        : DebugMenuBase(category, name, nullptr, {}, {}, change, true)
    {
    }
    DebugMenuField(Name category, Name name, Options options)
        : DebugMenuBase(category, name, nullptr, options, {}, {}, true)
    {
    }
    // Takes the result of typeid for an enumeration.
    DebugMenuField(Name category, Name name, const std::type_info& enumeration)
        : DebugMenuBase(category, name, &enumeration, {}, {}, {}, true)
    {
    }
};

struct DebugMenuProperty : DebugMenuField
{
    using DebugMenuField::DebugMenuField;
};

struct DebugMenuMethod : DebugMenuBase
{
    DebugMenuMethod(Name category, Name name, eDebugMenuType type, Arguments args = {})
        : DebugMenuBase(type, category, name, nullptr, {}, args, {})
    {
    }
};

struct DebugMenuSpacer
{
    explicit DebugMenuSpacer(std::string_view /*header*/) {}
};

struct DebugMenuOrder
{
    explicit DebugMenuOrder(int /*nOrder*/) {}
};
