#pragma once

#include <cstdint>
#include <string_view>

// The format's own numbers, shared by its reader and writer.
namespace Nrbf
{
enum class RecordType : std::uint8_t
{
    StreamHeader = 0,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15
};

enum class BinaryType : std::uint8_t
{
    Primitive = 0,
    Object = 2,
    SystemClass = 3,
    PrimitiveArray = 7
};

enum class PrimitiveType : std::uint8_t
{
    Boolean = 1,
    Int32 = 8,
    Single = 11
};

// The name goes on with the assembly that holds Int32, which differs between runtimes.
inline constexpr std::string_view IntListPrefix = "System.Collections.Generic.List`1[[System.Int32,";
} // namespace Nrbf
