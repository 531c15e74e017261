/*
 * Turns an Object into a .NET binary stream. Numbers and nulls are written inside their class,
 * while arrays and lists become references and wait in a queue, from which WriteStream writes them
 * once the class before them is complete. The ids are counted twice, when a reference is put and
 * when its record is written, and the two counts agree only because the queue keeps its order.
 */
#include "platform/nrbf/Nrbf.h"
#include "platform/nrbf/NrbfCodes.h"

#include <bit>
#include <queue>

namespace Nrbf
{
namespace
{
constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;

const std::string IntListName =
    std::string(IntListPrefix) + " mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

template <class Element>
constexpr PrimitiveType TypeOf = std::same_as<Element, bool>    ? PrimitiveType::Boolean
                                 : std::same_as<Element, float> ? PrimitiveType::Single
                                                                : PrimitiveType::Int32;

// Writes the root, then whatever it refers to, breadth first: the order in which .NET itself numbers and writes them.
class Writer
{
public:
    std::string WriteStream(const Object& root, std::string_view assemblyName)
    {
        Put(RecordType::StreamHeader, RootId, -1, 1, 0); // no remoting header; version 1.0
        Put(RecordType::BinaryLibrary, LibraryId, assemblyName);
        PutClass(RecordType::ClassWithMembersAndTypes, RootId, root);
        // With a list and a float array in the root, the list gets id 3, the floats 4 and the
        // list's _items, queued while the list is written, 5. That push leaves the front where it
        // is, so the visited value stays valid.
        for (std::int32_t id = LibraryId + 1; !m_Referenced.empty(); m_Referenced.pop(), ++id)
            std::visit([&](const auto& value) { PutRecord(id, value); }, m_Referenced.front());
        Put(RecordType::MessageEnd);
        return std::move(m_Bytes);
    }

private:
    void PutClass(RecordType type, std::int32_t id, const Object& object)
    {
        Put(type, id, std::string_view(object.className), static_cast<std::int32_t>(object.members.size()));
        for (const Member& member : object.members)
            Put(std::string_view(member.name));
        for (const Member& member : object.members)
            std::visit([&](const auto& value) { Put(BinaryTypeOf(value)); }, member.value);
        for (const Member& member : object.members)
            std::visit([&](const auto& value) { PutTypeDetail(value); }, member.value);
        // The reader expects a library id for this kind alone; a system class goes straight on to
        // its members.
        if (type == RecordType::ClassWithMembersAndTypes)
            Put(LibraryId);
        for (const Member& member : object.members)
            PutMemberValue(member.value);
    }

    // A null says nothing of its type, so it is declared as a plain Object, which has no type
    // detail.
    static BinaryType BinaryTypeOf(Null) { return BinaryType::Object; }
    static BinaryType BinaryTypeOf(std::int32_t) { return BinaryType::Primitive; }
    static BinaryType BinaryTypeOf(const IntList&) { return BinaryType::SystemClass; }
    static BinaryType BinaryTypeOf(const auto& /*array*/) { return BinaryType::PrimitiveArray; }

    void PutTypeDetail(Null) {}
    void PutTypeDetail(std::int32_t) { Put(PrimitiveType::Int32); }
    void PutTypeDetail(const IntList&) { Put(std::string_view(IntListName)); }

    template <class Element>
    void PutTypeDetail(const std::vector<Element>&)
    {
        Put(TypeOf<Element>);
    }

    void PutMemberValue(const Value& value)
    {
        if (std::holds_alternative<Null>(value))
            return Put(RecordType::ObjectNull);
        if (const auto* number = std::get_if<std::int32_t>(&value))
            return Put(*number);
        Put(RecordType::MemberReference, ++m_LastId);
        m_Referenced.push(value);
    }

    // Numbers and nulls are never queued, but visit needs an overload for every alternative of
    // Value.
    void PutRecord(std::int32_t, const auto& /*written in place*/) {}

    void PutRecord(std::int32_t id, const IntList& list)
    {
        const auto size = static_cast<std::int32_t>(list.items.size());
        const Object object{IntListName, {{"_items", list.items}, {"_size", size}, {"_version", size}}};
        PutClass(RecordType::SystemClassWithMembersAndTypes, id, object);
    }

    template <class Element>
    void PutRecord(std::int32_t id, const std::vector<Element>& array)
    {
        Put(RecordType::ArraySinglePrimitive, id, static_cast<std::int32_t>(array.size()), TypeOf<Element>);
        // A copy, since a vector of bool has no real bool elements to refer to.
        for (const Element element : array)
            Put(element);
    }

    template <class... Values>
    void Put(Values... values)
    {
        (PutOne(values), ...);
    }

    template <class Byte>
    requires(sizeof(Byte) == 1) void PutOne(Byte byte) { m_Bytes += static_cast<char>(byte); }

    // The bits go out unchanged: 1.0 is 0x3F800000 and becomes 00 00 80 3F.
    void PutOne(float number) { PutOne(std::bit_cast<std::int32_t>(number)); }

    void PutOne(std::int32_t number)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_Bytes += static_cast<char>(number >> shift);
    }

    // The length comes first, seven bits to a byte.
    void PutOne(std::string_view text)
    {
        std::size_t length = text.size();
        // The cast keeps the low eight bits: 300 gives AC, then 300 >> 7 = 2 ends the loop and is
        // written as 02.
        for (; length >= 0x80; length >>= 7)
            m_Bytes += static_cast<char>(length | 0x80);
        m_Bytes += static_cast<char>(length);
        m_Bytes += text;
    }

    std::string m_Bytes;
    std::queue<Value> m_Referenced;
    // Starts at the library's id because objects and libraries share one numbering; the first
    // reference becomes 3.
    std::int32_t m_LastId = LibraryId;
};
} // namespace

std::string Write(const Object& root, std::string_view assemblyName)
{
    return Writer().WriteStream(root, assemblyName);
}
} // namespace Nrbf
