/*
 * Defines the catalogue as constant objects and hands out copies of them through the getters.
 * Small helpers build the characters, courts and categories, so that entries of a kind share one
 * form. The constants build on each other: goods come first and categories gather their ids
 * afterwards. Since objects in one source file are initialised in the order of their definitions,
 * that order is part of the code's logic.
 */
#include "store/economy/QorStore.h"

namespace
{
using Kind = VirtualItem::Kind;

// The word serves as the name with a "#" before it, and also as the description if none is passed:
// "Boston" gives "#Boston" and "Boston", while "TheChief" brings its own "Chief Character". No
// price is set.
VirtualItem Character(const char* itemId, const std::string& word, const char* description = nullptr)
{
    return {Kind::Equippable, itemId, "#" + word, description ? description : word};
}

// Nothing buys a court: its price is the number of characters at which it is given.
VirtualItem Court(const char* itemId, const char* name, int characters)
{
    // A threshold of 0 reads "Basic Court", and 5 reads "Unlock 5 Characters".
    const std::string description = characters ? "Unlock " + std::to_string(characters) + " Characters" : "Basic Court";
    return {Kind::Equippable, itemId, name, description, VirtualPrice{QorStore::COURT_CURRENCY_ITEM_ID, characters}};
}

// Copies the court constants, so it may run only after they have been initialised. Both the
// category of courts and GetGoods draw on it, so a court added here reaches both.
std::vector<VirtualItem> AllCourts()
{
    return {QorStore::COURT_HARDWOOD_GOOD,     QorStore::COURT_CONCRETE_GOOD, QorStore::COURT_GREEN_ASPHALT_GOOD,
            QorStore::COURT_BLUE_ASPHALT_GOOD, QorStore::COURT_ICE_GOOD,      QorStore::COURT_RAINBOW_ASPHALT_GOOD};
}

// Keeps the ids alone, in the order of the goods; the items themselves are not stored in the
// category.
VirtualCategory CategoryOf(const char* name, const std::vector<VirtualItem>& goods)
{
    VirtualCategory category{name, {}};
    for (const VirtualItem& good : goods)
        category.goodIds.push_back(good.itemId);
    return category;
}
} // namespace

const VirtualItem QorStore::KEYS_CURRENCY{Kind::Currency, KEYS_CURRENCY_ITEM_ID, "Keys", ""};
// Court prices name this currency by its id, so it has to be listed among the currencies although
// it buys nothing.
const VirtualItem QorStore::COURT_CURRENCY{Kind::Currency, COURT_CURRENCY_ITEM_ID, "Court Currency",
                                           "Used only as an indicator of characters needed to unlock courts"};

// Each use takes one key, and as a single-use good it can be acquired again.
const VirtualItem QorStore::DOOR_OPEN_01_GOOD{Kind::SingleUse, DOOR_OPEN_01_ITEM_ID, "Door Open", "Open a Door",
                                              VirtualPrice{KEYS_CURRENCY_ITEM_ID, 1}};
const VirtualItem QorStore::REMOVE_ADVERTS_01_GOOD{Kind::Lifetime, REMOVE_ADVERTS_01_ITEM_ID, "Remove Adverts",
                                                   "No more adverts between levels"};

// The first entry is written out because it carries a price, zero keys, which Character() would
// not set. An id need not match its word, as "zb_webman" with "FleaMan" shows, so look a character
// up by its id. The order here is also the order of the ids in the category.
const std::vector<VirtualItem> QorStore::CHARACTER_GOODS{
    {Kind::Equippable, "zb_rookie", "#Rookie", "Rookie", VirtualPrice{KEYS_CURRENCY_ITEM_ID, 0}},
    Character("zb_atlants", "Atlanta"),
    Character("zb_boston", "Boston"),
    Character("zb_brooklyn", "Brooklyn"),
    Character("zb_charlotte", "Charlotte"),
    Character("zb_chicago", "Chicago"),
    Character("zb_cleveland", "Cleveland"),
    Character("zb_dallas", "Dallas"),
    Character("zb_denver", "Denver"),
    Character("zb_detroit", "Detroit"),
    Character("zb_golden", "Golden"),
    Character("zb_houston", "Houston"),
    Character("zb_indiana", "Indiana"),
    Character("zb_losangeles", "LosAngeles"),
    Character("zb_la", "LA"),
    Character("zb_memphis", "Memphis"),
    Character("zb_miami", "Miami"),
    Character("zb_milwaukee", "Milwaukee"),
    Character("zb_minnesota", "Minnesota"),
    Character("zb_neworleans", "NewOrleans"),
    Character("zb_newyork", "NewYork"),
    Character("zb_oklahoma", "Oklahoma"),
    Character("zb_orlando", "Orlando"),
    Character("zb_philadelphia", "Philadelphia"),
    Character("zb_phoenix", "Phoenix"),
    Character("zb_portland", "Portland"),
    Character("zb_sacramento", "Sacramento"),
    Character("zb_sanantonio", "SanAntonio"),
    Character("zb_toronto", "toronto"),
    Character("zb_teamutah", "Utah"),
    Character("zb_washington", "Washington"),
    Character("zb_bull", "Bull"),
    Character("zb_dog", "Dog"),
    Character("zb_pelican", "Pelican"),
    Character("zb_hornet", "Hornet"),
    Character("zb_gorilla", "Gorilla"),
    Character("zb_coyote", "Coyote"),
    Character("zb_lion", "Lion"),
    Character("zb_buck", "Buck"),
    Character("zb_bear", "Bear"),
    Character("zb_panther", "Panther"),
    Character("zb_android", "Android"),
    Character("zb_metal", "Metal"),
    Character("zb_cyborg", "Cyborg"),
    Character("zb_monster", "Monster"),
    Character("zb_cthulu", "Cthulu"),
    Character("zb_marine", "Marine"),
    Character("zb_hyde", "Hyde"),
    Character("zb_roadtrip", "RoadTrip"),
    Character("zb_tavish", "Tavish"),
    Character("zb_mainframe", "Mainframe"),
    Character("zb_developer", "Developer"),
    Character("zb_bluedress", "BlueDress"),
    Character("zb_bgirl1", "BGirl1"),
    Character("zb_bgirl2", "BGirl2"),
    Character("zb_borrower", "Borrower"),
    Character("zb_cute", "Cute"),
    Character("zb_dirndl", "Dirndl"),
    Character("zb_princess", "Princess"),
    Character("zb_captain", "Captain"),
    Character("zb_sporty", "Sporty"),
    Character("zb_steampunk", "SteamPunk"),
    Character("zb_vamp", "Vamp"),
    Character("zb_cgagirl", "CGAGirl"),
    Character("zb_polka", "Polka"),
    Character("zb_quenby", "Quenby"),
    Character("zb_creep", "Creep"),
    Character("zb_cptmurica", "TheChief", "Chief Character"),
    Character("zb_hlk", "TheBulk", "Bulk Character"),
    Character("zb_irnmn", "NickleMan", "NickleMan Character"),
    Character("zb_webman", "FleaMan", "FleaMan Character"),
    Character("zb_venum", "ToxicMan", "ToxicMan Character"),
};

// The last argument is the number of owned characters at which the pitch manager gives the court.
// At 0 the condition on characters is met from the start; a player with 20 characters qualifies
// for the first four courts, and the fifth waits for 40.
const VirtualItem QorStore::COURT_HARDWOOD_GOOD = Court(COURT_HARDWOOD_ITEM_ID, "#Hardwood", 0);
const VirtualItem QorStore::COURT_CONCRETE_GOOD = Court(COURT_CONCRETE_ITEM_ID, "#Concrete", 5);
const VirtualItem QorStore::COURT_GREEN_ASPHALT_GOOD = Court(COURT_GREEN_ASPHALT_ITEM_ID, "#GreenAsphalt", 10);
const VirtualItem QorStore::COURT_BLUE_ASPHALT_GOOD = Court(COURT_BLUE_ASPHALT_ITEM_ID, "#BlueAsphalt", 20);
const VirtualItem QorStore::COURT_ICE_GOOD = Court(COURT_ICE_ITEM_ID, "#Ice", 40);
const VirtualItem QorStore::COURT_RAINBOW_ASPHALT_GOOD = Court(COURT_RAINBOW_ASPHALT_ITEM_ID, "#RainbowAsphalt", 50);

// The categories must stay below the goods they list. Defined above them, they would read items
// that are not yet constructed.
const VirtualCategory QorStore::DOORS_CATEGORY = CategoryOf("Doors", {DOOR_OPEN_01_GOOD});
const VirtualCategory QorStore::ADVERTS_CATEGORY = CategoryOf("Adverts", {REMOVE_ADVERTS_01_GOOD});
const VirtualCategory QorStore::CHARACTERS_CATEGORY = CategoryOf("Characters", CHARACTER_GOODS);
const VirtualCategory QorStore::COURTS_CATEGORY = CategoryOf("Courts", AllCourts());

std::vector<VirtualItem> QorStore::GetCurrencies() const
{
    // Both currencies are needed here, since prices in the goods refer to each by id.
    return {KEYS_CURRENCY, COURT_CURRENCY};
}

std::vector<VirtualItem> QorStore::GetGoods() const
{
    std::vector<VirtualItem> goods{DOOR_OPEN_01_GOOD, REMOVE_ADVERTS_01_GOOD};
    // The characters are copied because the constant has to stay intact, while the courts come as
    // a temporary list whose items can be moved out.
    std::ranges::copy(CHARACTER_GOODS, std::back_inserter(goods));
    std::ranges::move(AllCourts(), std::back_inserter(goods));
    return goods;
}

std::vector<VirtualCategory> QorStore::GetCategories() const
{
    // Categories do not add goods: a new good has to appear both in GetGoods and in the category
    // it belongs to.
    return {DOORS_CATEGORY, ADVERTS_CATEGORY, CHARACTERS_CATEGORY, COURTS_CATEGORY};
}
