// Save records as streams of bytes, and back.

#include "platform/nrbf/Nrbf.h"
#include "savedata/cSaveDataComponent_Achievements.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "savedata/cSaveDataComponent_Scores.h"

#include <algorithm>

namespace
{
using cSaveData = cSaveDataComponent::cSaveData;

constexpr std::string_view AssemblyName = "ZarvyBasketball, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Makes one record of each known type and hands over the one whose class name matches exactly; the
// others are freed. A new record type must join this list, or its streams fail to load.
std::unique_ptr<cSaveData> FreshRecord(std::string_view className)
{
    std::unique_ptr<cSaveData> known[] = {std::make_unique<cSaveDataComponent_Player::cSaveDataPlayer>(),
                                          std::make_unique<cSaveDataComponent_Achievements::cSaveDataAchievements>(),
                                          std::make_unique<cSaveDataComponent_Scores::cSaveDataScores>()};
    for (auto& record : known)
        if (record->ClassName() == className)
            return std::move(record);
    throw Nrbf::FormatError("the stream holds no save record");
}

Nrbf::Value ValueOf(std::int32_t* number)
{
    return *number;
}

Nrbf::Value ValueOf(std::vector<std::int32_t>* list)
{
    // A list and a fixed array become different value types, IntList and a plain vector, and
    // Assign expects the same split.
    return Nrbf::IntList{*list};
}

template <class Element>
Nrbf::Value ValueOf(std::span<Element> array)
{
    return std::vector<Element>(array.begin(), array.end());
}

template <class Type>
const Type& Expect(const Nrbf::Value& value)
{
    // Checked first so that a mismatch surfaces as a FormatError, not as std::bad_variant_access.
    if (!std::holds_alternative<Type>(value))
        throw Nrbf::FormatError("a member is of the wrong type");
    return std::get<Type>(value);
}

void Assign(std::int32_t* number, const Nrbf::Value& value)
{
    *number = Expect<std::int32_t>(value);
}

void Assign(std::vector<std::int32_t>* list, const Nrbf::Value& value)
{
    *list = Expect<Nrbf::IntList>(value).items;
}

template <class Element>
void Assign(std::span<Element> array, const Nrbf::Value& value)
{
    const auto& stored = Expect<std::vector<Element>>(value);
    // Lengths may differ: 5 stored elements fill the first 5 of 8 places and the rest keep their
    // fresh values, while surplus stored ones are dropped.
    std::copy_n(stored.begin(), std::min(stored.size(), array.size()), array.begin());
}
} // namespace

// Members are written in the order of Fields(), and the kind of place each field points to picks
// its ValueOf overload.
std::string cSaveData::ToStream()
{
    Nrbf::Object root{std::string(ClassName()), {}};
    for (const Field& field : Fields())
        root.members.push_back(
            {std::string(field.name), std::visit([](auto place) { return ValueOf(place); }, field.place)});
    return Nrbf::Write(root, AssemblyName);
}

// Returns null when the reader yields no object, but throws a FormatError for an unknown class or
// a member of the wrong type. Members are matched by name; those missing or null keep their fresh
// values, and extra ones are ignored.
std::unique_ptr<cSaveData> cSaveData::FromStream(std::string_view bytes)
{
    const std::optional<Nrbf::Object> root = Nrbf::Read(bytes);
    if (!root)
        return nullptr;

    std::unique_ptr<cSaveData> record = FreshRecord(root->className);
    for (const Field& field : record->Fields())
        if (const Nrbf::Value* value = root->Find(field.name); value && !std::holds_alternative<Nrbf::Null>(*value))
            std::visit([value](auto place) { Assign(place, *value); }, field.place);
    // Runs only once the stored members are in place, so it works on the loaded values.
    record->FixSaveData();
    return record;
}

void cSaveData::ThrowWrongType()
{
    throw Nrbf::FormatError("the record is of another type");
}
