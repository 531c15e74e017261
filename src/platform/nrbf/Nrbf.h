#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The .NET Remoting binary format (MS-NRBF), as far as save records use it: one object whose members are integers,
// arrays of primitives and lists of integers. The reader builds nothing else, whatever a stream asks for.
namespace Nrbf
{
// A System.Collections.Generic.List of Int32, without its spare capacity.
struct IntList
{
    std::vector<std::int32_t> items;
    bool operator==(const IntList&) const = default;
};

using Null = std::monostate;
using Value =
    std::variant<Null, std::int32_t, std::vector<bool>, std::vector<std::int32_t>, std::vector<float>, IntList>;

struct Member
{
    std::string name;
    Value value;
    bool operator==(const Member&) const = default;
};

struct Object
{
    std::string className;
    std::vector<Member> members;

    const Value* Find(std::string_view name) const;
    bool operator==(const Object&) const = default;
};

struct FormatError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::string Write(const Object& root, std::string_view assemblyName);
std::optional<Object> Read(std::string_view bytes); // none when the graph has no root; throws FormatError
} // namespace Nrbf
