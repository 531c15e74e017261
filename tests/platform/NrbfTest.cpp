/*
 * Writes streams of .NET's binary serialization format by hand and gives them to the reader, both
 * sound ones and ones that lie about lengths, ids or nesting. The helpers make single records as
 * strings, to be joined in the order the reader meets them, and Stream puts the header before them
 * and the end record after. The last test damages a stored save instead, where the one failure
 * allowed is a FormatError.
 */
#include "platform/nrbf/Nrbf.h"
#include "support/Fixtures.h"

#include <random>

namespace
{
// Low byte first, as the format has it on any machine: 258 gives 02 01 00 00.
std::string Int32(std::int32_t number)
{
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

// The format keeps seven bits of a length in a byte and uses the eighth to say that another
// follows, so this one-byte form holds for texts of up to 127 bytes.
std::string Name(const std::string& text)
{
    return char(text.size()) + text;
}

std::string Stream(const std::string& records, std::int32_t rootId = 1)
{
    // The zero record type is added as a char, since a string literal would end at it. After it
    // come the root's id, the header's id, and version 1.0.
    return '\0' + Int32(rootId) + Int32(-1) + Int32(1) + Int32(0) + records + '\x0B';
}

// The start of a class record with one member of any object type, whose record is to follow.
std::string Holder(std::int32_t id, const std::string& name = "Holder")
{
    return '\x04' + Int32(id) + Name(name) + Int32(1) + Name("_items") + '\x02';
}

std::string Reference(std::int32_t id)
{
    return '\x09' + Int32(id);
}

// Holds a single element, 7, whatever length it claims, so a claim of 1 is the true one.
std::string IntArray(std::int32_t id, std::int32_t claimedLength)
{
    return '\x0F' + Int32(id) + Int32(claimedLength) + '\x08' + Int32(7);
}

// The reader must know the list by its type, though the runtime named inside the brackets is not
// one it has met.
const std::string ListName = "System.Collections.Generic.List`1[[System.Int32, another runtime]]";

std::string ListOfSize(std::int32_t size)
{
    // The types of both members come first, then what they are made of: 7 and 8 for an array of
    // Int32, 0 and 8 for a plain Int32. The array has room for one, so a size of 2 or -1 is a lie.
    return '\x04' + Int32(2) + Name(ListName) + Int32(2) + Name("_items") + Name("_size") + '\x07' + '\0' + '\x08' +
           '\x08' + IntArray(3, 1) + Int32(size);
}
} // namespace

TEST(Nrbf, ReadsBackEveryKindOfMember)
{
    const Nrbf::Object object{std::string(200, 'n'), // its length takes two bytes
                              {{"number", -5},
                               {"nothing", Nrbf::Null()},
                               {"list", Nrbf::IntList{{1, INT32_MIN}}},
                               {"flags", std::vector{true, false}},
                               {"empty", std::vector<std::int32_t>()},
                               {"reals", std::vector{0.25f, -1e30f}}}};
    EXPECT_EQ(Nrbf::Read(Nrbf::Write(object, "Any")), object);
}

TEST(Nrbf, ReadsObjectsWrittenInPlaceAndAGraphWithoutARoot)
{
    EXPECT_EQ(Nrbf::Read(Stream(Holder(1) + ListOfSize(1))),
              (Nrbf::Object{"Holder", {{"_items", Nrbf::IntList{{7}}}}}));
    EXPECT_EQ(Nrbf::Read(Stream("\x0A", 0)), std::nullopt);
}

TEST(Nrbf, RefusesStreamsThatLie)
{
    std::string nested;
    // Each holder is the member of the one before, 99,999 deep, enough to overflow the stack of a
    // reader that recursed without a limit.
    for (int id = 1; id < 100'000; ++id)
        nested += Holder(id);

    // Nine bytes of FF each promise another byte of the text's length, more than the five that a
    // 32-bit length can take. The class in no library points to library 2, which no record
    // declares.
    const std::pair<const char*, std::string> cases[] = {
        {"a huge array", Holder(1) + IntArray(2, INT32_MAX)},
        {"a negative length", Holder(1) + IntArray(2, -1)},
        {"a huge member count", '\x04' + Int32(1) + Name("Holder") + Int32(INT32_MAX)},
        {"an endless text length", '\x04' + Int32(1) + std::string(9, '\xFF')},
        {"a reference to nothing", Holder(1) + Reference(9)},
        {"a class in no library", '\x05' + Int32(1) + Name("Holder") + Int32(0) + Int32(2)},
        {"a list that holds itself", Holder(1) + Reference(2) + Holder(2, ListName) + Reference(2)},
        {"a list larger than its array", Holder(1) + ListOfSize(2)},
        {"a list of negative size", Holder(1) + ListOfSize(-1)},
        {"another class as a member", Holder(1) + Holder(2) + '\x0A'},
        {"an id used twice", Holder(1) + IntArray(1, 1)},
        {"an array as the root", IntArray(1, 1)},
        {"deep nesting", nested},
    };
    for (const auto& [what, records] : cases)
        EXPECT_THROW(Nrbf::Read(Stream(records)), Nrbf::FormatError) << what;
}

TEST(Nrbf, DamageIsOnlyEverAFormatError)
{
    const std::string whole = Files::Read(FixtureFile("saves/earlier_scores.vng")).value();
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(Nrbf::Read(whole.substr(0, length)), Nrbf::FormatError) << length;

    // A fixed seed, with the remainder taken by hand, damages the same bytes on every platform, so
    // a failure can be repeated.
    std::mt19937 chance(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round)
    {
        std::string damaged = whole;
        for (int byte = 0; byte < 3; ++byte)
            damaged[chance() % damaged.size()] = char(chance());
        // Damage may go unnoticed, as when it lands in a number and merely changes it. Another
        // kind of exception isn't caught here and fails the test.
        try
        {
            Nrbf::Read(damaged);
        }
        catch (const Nrbf::FormatError&)
        {
            ++refused;
        }
    }
    // Shows that the rounds did reach the refusals.
    EXPECT_GT(refused, 0);
}
