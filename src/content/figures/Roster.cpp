/*
 * Turns the roster table into characters, each with colours, a model, a shirt material and a
 * locker item. A RosterReader resolves names through the table's palette, sets and physiques while
 * ReadTable has the table at hand. Ordinary players share one body and one set of heads, and
 * differ by material. Once the whole list is read, characters whose kits look alike are told to
 * avoid each other.
 */
#include "content/figures/Roster.h"

#include "content/figures/FigureModel.h"
#include "content/figures/Shirt.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/storage/TableValues.h"
#include "run/looks/cColoursManager.h"
#include "store/lockers/LockerParts.h"

#include <nlohmann/json.hpp>

namespace
{
using Character = cCharacterManager::cCharacterItem;

constexpr std::string_view TableName = "roster.json";
constexpr float LeastKitContrast = 0.3f;

// Reads the entries of the table, which refer to its palette, its sets of garments and its physiques by name.
class RosterReader
{
public:
    explicit RosterReader(const Json& table) : m_Table(table) {}

    Character ReadCharacter(const Json& entry);
    std::vector<Colour> ReadColours(const char* list) const;

private:
    Colour ReadColour(const std::string& text) const;
    Dye ReadDye(const std::string& text) const;
    cTeamColours ReadKit(const std::string& text) const;
    void ReadOutfit(const std::string& text, Outfit& outfit, int depth = 0) const;
    SharedCostume ReadCostume(const std::string& text, const std::string& physique = "ordinary") const;
    FigureModel ReadBody(const Json& entry);

    // A reference, so a reader must not outlive the table that ReadTable passes to its callback.
    const Json& m_Table;
    FigureModel m_Player; // the body and heads that all ordinary players share
};

Colour RosterReader::ReadColour(const std::string& text) const
{
    // A name missing from the palette is passed on as it stands, so an entry can also spell out a
    // colour.
    return ColourInTable(m_Table.at("palette").value(text, text));
}

std::vector<Colour> RosterReader::ReadColours(const char* list) const
{
    std::vector<Colour> colours;
    for (const Json& name : m_Table.at(list))
        colours.push_back(ReadColour(name));
    return colours;
}

Dye RosterReader::ReadDye(const std::string& text) const
{
    // A slot name wins over a palette colour of the same name.
    const std::optional<KitColour> slot = EnumFromName<KitColour>(text);
    return slot ? Dye{*slot} : Dye{.colour = ReadColour(text)};
}

// The text lists five colours in the order JerseyMain, JerseyAlt, Shorts, Shoe, Number; with
// fewer, at() throws.
cTeamColours RosterReader::ReadKit(const std::string& text) const
{
    const std::vector<std::string> words = Split(text, ' ');
    const auto colour = [&](std::size_t index) { return ReadColour(words.at(index)); };
    return {
        .Shoe = colour(3), .JerseyMain = colour(0), .JerseyAlt = colour(1), .Shorts = colour(2), .Number = colour(4)};
}

// Appends to the outfit, so a set unfolds in place between its neighbours. An item is a garment
// and up to two dyes; a single dye serves for both, since words[1] is then also words.back().
void RosterReader::ReadOutfit(const std::string& text, Outfit& outfit, int depth) const
{
    constexpr int DeepestSet = 16;
    if (depth > DeepestSet)
        throw std::runtime_error("a set includes itself: " + text);
    for (const std::string& item : Split(text, ','))
    {
        const std::vector<std::string> words = Split(Trim(item), ' ');
        const std::string& name = words.front();
        if (name.starts_with('@'))
            ReadOutfit(m_Table.at("sets").at(name.substr(1)), outfit, depth + 1);
        else if (!Wardrobe::Get().Has(name))
            throw std::runtime_error("the wardrobe has no \"" + name + "\"");
        else
            outfit.push_back(
                {name, words.size() > 1 ? ReadDye(words[1]) : Dye(), words.size() > 1 ? ReadDye(words.back()) : Dye()});
    }
}

SharedCostume RosterReader::ReadCostume(const std::string& text, const std::string& physique) const
{
    Outfit outfit;
    ReadOutfit(text, outfit);
    const Json& build = m_Table.at("physiques").at(physique);
    return std::make_shared<Costume>(std::move(outfit), Physique{build.at("girth"), build.at("brawn")});
}

// Leaves the materials and the number colour for ReadCharacter to fill in on its own copy, so the
// cached m_Player keeps just the costumes.
FigureModel RosterReader::ReadBody(const Json& entry)
{
    // No heads are given here, which is what makes the character a mascot in ReadCharacter.
    if (entry.contains("wears"))
        return {ReadCostume(entry.at("wears"), entry.value("physique", "ordinary"))};
    if (m_Player.body)
        return m_Player;

    FigureModel::Heads heads;
    for (const Json& head : m_Table.at("heads"))
    {
        heads.emplace_back();
        // Face and hair are sewn as one costume, so a face with three styles makes three costumes.
        for (const Json& style : head.at("styles"))
            heads.back().push_back(ReadCostume(head.at("face").get<std::string>() + ", " + style.get<std::string>()));
    }
    return m_Player = {ReadCostume("@athlete"), std::make_shared<FigureModel::Heads>(std::move(heads))};
}

ObjectTemplate LockerShirt(SharedMaterial material)
{
    return [material = std::move(material)](GameObject& item) {
        constexpr float Scale = 1.7f, Middle = 0.32f;
        // The turn lays the shirt's length along z. Its middle, 0.32 up, is then at 1.7 * 0.32 =
        // 0.544, and the shift back brings it to the item's origin.
        GameObject& shirt = item.AddChild("shirt", {0, 0, -Scale * Middle});
        shirt.SetLocalEuler({90, 0, 0});
        shirt.SetLocalScale(Vec3(Scale));
        Shirt::AddOnHanger(shirt, material);
        shirt.AddComponent<cLockerItemColours>();
    };
}

Character RosterReader::ReadCharacter(const Json& entry)
{
    Character character;
    character.m_StoreID = entry.at("id");
    character.m_TeamColours = ReadKit(entry.at("kit"));
    character.m_SkinColour = ReadColour(entry.at("skin"));
    character.m_HairColour = ReadColour(entry.value("hair", "black"));
    character.m_HeadType = EnumInTable<cRandomiseHead::eHeads>(entry.value("head", "HEAD_NONE"));
    character.m_RunType = EnumInTable<cCharacterManager::eCharacterRunType>(entry.at("run"));

    FigureModel model = ReadBody(entry);
    character.m_bMascot = !model.heads;
    // Players are numbered and mascots are not, unless the entry says otherwise. This must be
    // settled before the shirt's material is made, which is told whether there is a number.
    if (entry.value("numbered", !character.m_bMascot))
        model.numberColour = character.m_TeamColours.Number;
    const std::vector<std::string> print = Split(entry.at("shirt").get<std::string>(), ' ');
    model.shirt =
        Shirt::MakeMaterial(character.m_TeamColours, print.at(0), print.at(1), model.numberColour.has_value());
    model.material = MakeFigureMaterial(character.m_TeamColours, character.m_SkinColour, character.m_HairColour);

    character.m_ShirtMaterial = model.shirt;
    character.m_LockerItemModel = LockerShirt(model.shirt);
    // Moved last, since the lines above still read model.shirt.
    character.m_CharacterModel = std::move(model);
    return character;
}

// As seen by someone who cannot tell red from green: how light it is, and how blue or yellow.
Vec2 WithoutRedOrGreen(Colour colour)
{
    // Red and green end up in one sum, so a full red, 0.33, and a green of 0.49, about 0.328, come
    // out nearly the same.
    const float yellow = 0.33f * colour.r + 0.67f * colour.g;
    return {0.9f * yellow + 0.1f * colour.b, 0.7f * (colour.b - yellow)};
}

// Either test is enough. The second compares whole kits as a blur: greys of 1, 0 and 0.5 for
// JerseyMain, JerseyAlt and Shorts match 0.6, 1 and 0.5, as both blend to 0.65, though the main
// colours differ by 0.4.
bool LookAlike(const cTeamColours& a, const cTeamColours& b)
{
    const auto differ = [](Colour x, Colour y) { return distance(WithoutRedOrGreen(x), WithoutRedOrGreen(y)); };
    const auto blurred = [](const cTeamColours& kit) {
        return kit.JerseyMain * 0.5f + kit.JerseyAlt * 0.2f + kit.Shorts * 0.3f;
    };
    return differ(a.JerseyMain, b.JerseyMain) < LeastKitContrast ||
           differ(blurred(a), blurred(b)) < 0.75f * LeastKitContrast;
}

// The test is symmetric, so two such characters each list the other. Comparing addresses leaves
// out the character itself.
void KeepLookAlikesApart(std::vector<Character>& roster)
{
    for (Character& character : roster)
        for (const Character& other : roster)
            if (&other != &character && LookAlike(character.m_TeamColours, other.m_TeamColours))
                character.m_TeamsToAvoidStoreIDs.push_back(other.m_StoreID);
}
} // namespace

std::vector<Character> LoadRoster()
{
    std::vector<Character> roster;
    ReadTable(TableName, [&](const Json& table) {
        RosterReader reader(table);
        for (const Json& entry : table.at("characters"))
            roster.push_back(reader.ReadCharacter(entry));
    });
    // Has to wait for the full roster, because a character may clash with one that comes later in
    // the table.
    KeepLookAlikesApart(roster);
    return roster;
}

void LoadSkinAndHairColours(cColoursManager& colours)
{
    ReadTable(TableName, [&](const Json& table) {
        const RosterReader reader(table);
        colours.m_SkinColours = reader.ReadColours("skin_colours");
        colours.m_HairColours = reader.ReadColours("hair_colours");
    });
}
