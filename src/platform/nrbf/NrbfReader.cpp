/*
 * Parses a save's .NET binary stream in two passes. ReadStream first walks the records up to
 * MessageEnd and files classes and arrays by id; a member keeps either its number or the id of
 * what it refers to. Resolve then starts at the root and copies what it reaches into an Object
 * that no longer depends on the input. Limits on nesting, members and array lengths are checked
 * before the work they bound, and input that breaks them ends in a FormatError.
 */
#include "platform/nrbf/Nrbf.h"
#include "platform/nrbf/NrbfCodes.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>

namespace Nrbf
{
namespace
{
constexpr int MaxDepth = 3;    // the root, a list in it, the list's array
constexpr int MaxMembers = 64; // members may share an array, so their number bounds what a stream can make us copy

void Require(bool holds, const char* fault)
{
    if (!holds)
        throw FormatError(fault);
}

// The bytes that are still to be read. Nothing gets past their end.
class Input
{
public:
    explicit Input(std::string_view bytes) : m_Rest(bytes) {}

    std::size_t Left() const { return m_Rest.size(); }

    template <class T>
    T Get()
    {
        std::uint32_t bits = 0;
        const std::string_view bytes = Take(sizeof(T));
        // Lowest byte first, whatever the machine's own order: 2C 01 00 00 gives 0x2C + 0x01 * 256
        // = 300. The 32 bits of the buffer limit T to four bytes.
        for (std::size_t index = 0; index < bytes.size(); ++index)
            bits |= std::uint32_t{static_cast<std::uint8_t>(bytes[index])} << 8 * index;
        if constexpr (sizeof(T) == 1)
            return static_cast<T>(bits);
        else
            return std::bit_cast<T>(bits);
    }

    std::string_view GetText()
    {
        // Each byte gives seven bits, lowest first, and a set top bit says that more follow: AC 02
        // is 44 + 2 * 128 = 300. After four bytes without an end the text is refused, so a length
        // stays below 2^28.
        std::size_t length = 0;
        for (int shift = 0; shift < 28; shift += 7)
        {
            const auto byte = Get<std::uint8_t>();
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return Take(length);
        }
        throw FormatError("a text is too long");
    }

    template <class Element>
    std::vector<Element> GetArray(std::int32_t length)
    {
        // Checked before the vector is allocated, so a huge length in a short stream costs no
        // memory. Dividing avoids the overflow that a multiplication could have: with 10 bytes
        // left, two Int32 fit and three do not.
        Require(length >= 0 && static_cast<std::size_t>(length) <= Left() / sizeof(Element), "an array is cut short");
        std::vector<Element> array(length);
        std::generate(array.begin(), array.end(), [this] { return Get<Element>(); });
        return array;
    }

private:
    std::string_view Take(std::size_t count)
    {
        Require(count <= Left(), "the stream is cut short");
        const std::string_view taken = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return taken;
    }

    // A view of the caller's bytes. The names in the records point into them too, so the bytes
    // must outlive the Reader.
    std::string_view m_Rest;
};

// Reads every record first and follows the references afterwards, since they usually point forwards.
class Reader
{
public:
    explicit Reader(std::string_view bytes) : m_Input(bytes) {}

    std::optional<Object> ReadStream()
    {
        const std::int32_t rootId = ReadHeader();
        for (RecordType type; (type = NextRecordType()) != RecordType::MessageEnd;)
            ReadRecord(type, 1);
        if (m_Classes.empty() && m_Arrays.empty())
            return std::nullopt;
        Require(m_Classes.contains(rootId), "the root is not an object");
        return Resolve(m_Classes.at(rootId), 1);
    }

private:
    struct Slot
    {
        std::string_view name;
        BinaryType type = BinaryType::Primitive;
        std::optional<std::int32_t> content; // a primitive's value, or else an object's id
    };

    struct ClassRecord
    {
        std::string_view name;
        std::vector<Slot> slots;
    };

    std::int32_t ReadHeader()
    {
        Require(m_Input.Get<RecordType>() == RecordType::StreamHeader, "the stream has no header");
        const std::vector<std::int32_t> header = m_Input.GetArray<std::int32_t>(4); // root id, header id, version
        Require(header[2] == 1 && header[3] == 0, "the stream's version is unknown");
        return header[0];
    }

    // A record is known by its class name, under any assembly name, so a library only needs to exist.
    RecordType NextRecordType()
    {
        RecordType type;
        while ((type = m_Input.Get<RecordType>()) == RecordType::BinaryLibrary)
        {
            m_Libraries.insert(m_Input.Get<std::int32_t>());
            m_Input.GetText();
        }
        return type;
    }

    // Answers the id of the object that the record stands for.
    std::optional<std::int32_t> ReadRecord(RecordType type, int depth)
    {
        Require(depth <= MaxDepth, "objects are nested too deeply");
        if (type == RecordType::ObjectNull)
            return std::nullopt;

        const auto id = m_Input.Get<std::int32_t>();
        if (type == RecordType::MemberReference)
            return id;
        // A class is filed before its members are read, so a nested record that reuses its
        // parent's id is caught here.
        Require(!m_Classes.contains(id) && !m_Arrays.contains(id), "an id is used twice");
        if (type == RecordType::ArraySinglePrimitive)
            m_Arrays[id] = ReadArray();
        else if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes)
            ReadClass(m_Classes[id], type == RecordType::ClassWithMembersAndTypes, depth);
        else
            throw FormatError("a record is of a kind that no save holds");
        return id;
    }

    Value ReadArray()
    {
        const auto length = m_Input.Get<std::int32_t>();
        switch (m_Input.Get<PrimitiveType>())
        {
        case PrimitiveType::Boolean: return m_Input.GetArray<bool>(length);
        case PrimitiveType::Int32: return m_Input.GetArray<std::int32_t>(length);
        case PrimitiveType::Single: return m_Input.GetArray<float>(length);
        }
        throw FormatError("an array is of a type that no save holds");
    }

    void ReadClass(ClassRecord& record, bool hasLibrary, int depth)
    {
        record.name = m_Input.GetText();
        const auto count = m_Input.Get<std::int32_t>();
        Require(count >= 0 && count <= MaxMembers, "a class has too many members");
        record.slots.resize(count);

        // The stream holds names, types, type details and values as separate runs, not member by
        // member, hence a loop for each. The order is fixed, as nothing marks where a run begins.
        for (Slot& slot : record.slots)
            slot.name = m_Input.GetText();
        for (Slot& slot : record.slots)
            slot.type = m_Input.Get<BinaryType>();
        for (const Slot& slot : record.slots)
            ReadTypeDetail(slot.type);
        if (hasLibrary)
            Require(m_Libraries.contains(m_Input.Get<std::int32_t>()), "a class is in no library of the stream");
        // Four bytes are right for a primitive because ReadTypeDetail lets only Int32 through.
        // Another member may be null, a reference or a whole record, perhaps after a library
        // record.
        for (Slot& slot : record.slots)
            slot.content = slot.type == BinaryType::Primitive ? m_Input.Get<std::int32_t>()
                                                              : ReadRecord(NextRecordType(), depth + 1);
    }

    void ReadTypeDetail(BinaryType type)
    {
        if (type == BinaryType::Primitive)
            Require(m_Input.Get<PrimitiveType>() == PrimitiveType::Int32, "a number is of a type that no save holds");
        else if (type == BinaryType::PrimitiveArray)
            m_Input.Get<PrimitiveType>(); // the array's own record says it again
        else if (type == BinaryType::SystemClass)
            m_Input.GetText();
        else
            Require(type == BinaryType::Object, "a member is of a type that no save holds");
    }

    Object Resolve(const ClassRecord& record, int depth) const
    {
        Object object{std::string(record.name), {}};
        for (const Slot& slot : record.slots)
            object.members.push_back({std::string(slot.name), Resolve(slot, depth + 1)});
        return object;
    }

    Value Resolve(const Slot& slot, int depth) const
    {
        if (!slot.content)
            return Null();
        // Must come before the lookups: a member with the number 5 is no reference to object 5.
        if (slot.type == BinaryType::Primitive)
            return *slot.content;
        if (const auto array = m_Arrays.find(*slot.content); array != m_Arrays.end())
            return array->second;

        const auto record = m_Classes.find(*slot.content);
        Require(record != m_Classes.end(), "a reference leads nowhere");
        // The root's members come in at depth 2 and a list's own at 3, where another class is
        // refused. So a list that refers to itself ends here instead of recursing for ever.
        Require(depth < MaxDepth && IsIntList(record->second), "a member is of a class that no save holds");
        return ToList(Resolve(record->second, depth));
    }

    static bool IsIntList(const ClassRecord& record)
    {
        // Three slots are enough for _items, _size and _version. Each may copy a shared array, so
        // the 64 members of a root lead to at most 192 such copies in Resolve.
        return record.name.starts_with(IntListPrefix) && record.slots.size() <= 3;
    }

    static IntList ToList(const Object& list)
    {
        const auto* items = std::get_if<std::vector<std::int32_t>>(list.Find("_items"));
        const auto* size = std::get_if<std::int32_t>(list.Find("_size"));
        Require(items && size && *size >= 0 && *size <= std::ssize(*items), "a list is larger than its array");
        // Four items with a _size of 3 give the first three; the rest is spare capacity.
        return {{items->begin(), items->begin() + *size}};
    }

    Input m_Input;
    // Nested records are added while ReadClass still holds a reference to its own; a map leaves
    // its elements in place.
    std::map<std::int32_t, ClassRecord> m_Classes;
    std::map<std::int32_t, Value> m_Arrays;
    std::set<std::int32_t> m_Libraries;
};
} // namespace

const Value* Object::Find(std::string_view name) const
{
    const auto member = std::ranges::find(members, name, &Member::name);
    return member == members.end() ? nullptr : &member->value;
}

std::optional<Object> Read(std::string_view bytes)
{
    return Reader(bytes).ReadStream();
}
} // namespace Nrbf
