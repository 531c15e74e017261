/*
 * Drives the store's static calls over an inventory kept in a real file, with one currency and six
 * goods. The fixture subscribes to the store's events and notes them as short texts in the order
 * they come; they arrive with a frame's step, so a test makes its calls first and then takes what
 * was heard. Opening again puts a new inventory on the same file, so what is checked after that
 * has come back from disk. The later tests block the save, damage the file, or offer downloads
 * that must change nothing.
 */
#include "platform/inventory/LocalInventoryStorage.h"
#include "platform/inventory/StoreEvents.h"
#include "platform/inventory/StoreInventory.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// The smallest set that reaches the store's rules: a door that costs one key, a good owned once
// for life, two hats that share a category, and two upgrades of the door. The order here, currency
// first, is the order of the balances in the JSON expected below.
struct SmallCatalogue : IStoreCatalogue
{
    using enum VirtualItem::Kind;

    int GetVersion() const override { return 1; }
    std::vector<VirtualItem> GetCurrencies() const override { return {{Currency, "keys"}}; }
    std::vector<VirtualCurrencyPack> GetCurrencyPacks() const override { return {}; }
    std::vector<VirtualCategory> GetCategories() const override { return {{"Hats", {"cap", "crown"}}}; }

    std::vector<VirtualItem> GetGoods() const override
    {
        // Oak stands before steel, and that place is its rank: steel is written back as "2|steel"
        // even when a download calls it "9|steel".
        return {{SingleUse, "door", "", "", VirtualPrice{"keys", 1}},
                {Lifetime, "peace"},
                {Equippable, "cap"},
                {Equippable, "crown"},
                {.kind = Upgrade, .itemId = "oak", .upgradedGoodId = "door"},
                {.kind = Upgrade, .itemId = "steel", .upgradedGoodId = "door"}};
    }
};

class Inventory : public EngineTest, public Trackable
{
protected:
    Inventory()
    {
        Open();
        // The sign is always written, so "keys 1 -1" reads as a balance of 1 after a loss of 1.
        const auto balance = [this](const VirtualItem& item, int now, int added) {
            m_Heard.push_back(fmt::format("{} {} {:+}", item.itemId, now, added));
        };
        StoreEvents::OnCurrencyBalanceChanged.Subscribe(this, balance);
        StoreEvents::OnGoodBalanceChanged.Subscribe(this, balance);
        StoreEvents::OnGoodEquipped.Subscribe(this, Noting("on "));
        StoreEvents::OnGoodUnequipped.Subscribe(this, Noting("off "));
    }

    std::function<void(const VirtualItem&)> Noting(std::string what)
    {
        return [this, what](const VirtualItem& item) { m_Heard.push_back(what + item.itemId); };
    }

    // Also stands in for a restart of the game: emplace drops the inventory held so far and builds
    // one over a new storage. The catalogue is a temporary that is gone when the statement ends.
    void Open()
    {
        m_Inventory.emplace(std::make_unique<LocalInventoryStorage>());
        StoreInventory::Initialize(SmallCatalogue());
    }

    std::vector<std::string> NextFrameReports()
    {
        // The step delivers the waiting events; the exchange then empties the list, so the next
        // call gives what came after this one.
        Step();
        return std::exchange(m_Heard, {});
    }

    static Path File() { return Paths::Data() / LocalInventoryStorage::FileName; }

    std::optional<StoreInventory> m_Inventory;
    std::vector<std::string> m_Heard;
};
} // namespace

TEST_F(Inventory, ChangesAtOnceReportsLaterAndRemembers)
{
    // Five of a lifetime good count as one, the door takes a key of the two, and taking nine keys
    // takes the one that is left, so the second door can't be paid for. The reports carry the
    // change made, not the one asked for: "peace 1 +1", "keys 0 -1".
    StoreInventory::GiveItem("keys", 2);
    StoreInventory::GiveItem("peace", 5);
    EXPECT_EQ(StoreInventory::BuyItem("door"), StoreInventory::Purchase::Bought);
    StoreInventory::TakeItem("keys", 9);
    EXPECT_EQ(StoreInventory::BuyItem("door"), StoreInventory::Purchase::InsufficientFunds);
    EXPECT_EQ(StoreInventory::GetItemBalance("door"), 1);
    EXPECT_THAT(m_Heard, IsEmpty());
    EXPECT_THAT(NextFrameReports(), ElementsAre("keys 2 +2", "peace 1 +1", "keys 1 -1", "door 1 +1", "keys 0 -1"));

    Open();
    EXPECT_EQ(WriteJson(StoreInventory::BuildLocalItemBalances()),
              R"({"keys":0,"door":1,"peace":1,"cap":0,"crown":0,"oak":0,"steel":0})");
}

TEST_F(Inventory, EquipsOneOwnedGoodOfACategory)
{
    StoreInventory::GiveItem("cap", 1);
    StoreInventory::EquipGood("cap");
    StoreInventory::EquipGood("crown");
    // The crown isn't owned yet, so equipping it logs this error and leaves the cap on.
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    // False means that nothing changed: the crown isn't owned, the cap is on already, and the rest
    // name no good.
    EXPECT_FALSE(StoreInventory::UpdateStoreEquipFromSync(R"(["crown", "cap", "", 4, "nothing"])"));

    StoreInventory::GiveItem("crown", 1);
    EXPECT_TRUE(StoreInventory::UpdateStoreEquipFromSync(R"(["crown"])"));
    EXPECT_THAT(NextFrameReports(), ElementsAre("cap 1 +1", "on cap", "crown 1 +1", "off cap", "on crown"));
    Open();
    EXPECT_EQ(WriteJson(StoreInventory::BuildLocalItemEquips()), R"(["crown"])");
}

TEST_F(Inventory, OnAFullDiskAPurchaseIsUndoneButAGiftIsKept)
{
    // A folder with something in it stands at the name the save writes to first, so the save fails
    // until it is removed. The path is copied because += changes its left side.
    const Path obstacle = Path(File()) += ".tmp";
    std::filesystem::create_directories(obstacle / "in the way");
    StoreInventory::GiveItem("keys", 3);
    EXPECT_EQ(StoreInventory::BuyItem("door"), StoreInventory::Purchase::Failed);
    // The failed purchase leaves no report, neither of the key spent nor of its return.
    EXPECT_THAT(NextFrameReports(), ElementsAre("keys 3 +3"));

    std::filesystem::remove_all(obstacle);
    // This save succeeds and carries the whole state, so the three keys that couldn't be written
    // before are in the file too.
    StoreInventory::GiveItem("cap", 1);
    Open();
    EXPECT_EQ(StoreInventory::GetItemBalance("keys"), 3);
    EXPECT_EQ(StoreInventory::GetItemBalance("door"), 0);
}

TEST_F(Inventory, ADamagedFileIsKeptAside)
{
    // Cut short, a balance of the wrong type, and a root that is no object: the last two parse as
    // JSON and fail on their shape.
    for (const std::string damaged : {R"({"balances":{"keys")", R"({"balances":{"keys":"x"}})", "[]"})
    {
        ASSERT_TRUE(Files::Replace(File(), damaged));
        Open();
        const Path aside = Path(File()) += ".damaged";
        EXPECT_EQ(Files::Read(aside), damaged);
        // Otherwise a later round could find the copy of an earlier one.
        Files::Remove(aside);
    }
}

TEST_F(Inventory, TakesOnlySoundBalancesFromADownload)
{
    // Each case starts from 5 keys, so an expected 5 means that the download was refused or
    // changed nothing. Whole numbers pass as text or as 7.0, and an unknown item doesn't spoil the
    // others. 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits.
    const std::pair<const char*, int> cases[] = {
        {R"({"keys":5})", 5},    {R"({"keys":"7"})", 7},  {R"({"keys":7.0})", 7},        {R"({"ghost":1,"keys":4})", 4},
        {R"({"keys":-1})", 5},   {R"({"keys":1.5})", 5},  {R"({"keys":4294967297})", 5}, {R"({"keys":"nan"})", 5},
        {R"({"keys":null})", 5}, {R"([["keys", 1]])", 5}, {R"({"keys":1)", 5},           {"", 5}};
    for (const auto& [text, expected] : cases)
    {
        // Gives the difference, which may be negative: after a case that ended at 7 it gives -2.
        // The frame that follows throws away the report of this reset.
        StoreInventory::GiveItem("keys", 5 - StoreInventory::GetItemBalance("keys"));
        NextFrameReports();
        EXPECT_EQ(StoreInventory::UpdateStoreItemBalancesFromSync(text), expected != 5) << text;
        EXPECT_EQ(StoreInventory::GetItemBalance("keys"), expected) << text;
        EXPECT_EQ(NextFrameReports().size(), expected != 5 ? 1u : 0u) << text;
    }
}

TEST_F(Inventory, ADownloadedUpgradeOnlyFillsAGap)
{
    // Neither entry holds: "steel" lacks the number before the bar, and oak is no upgrade of the
    // cap.
    EXPECT_FALSE(StoreInventory::UpdateStoreItemUpgradesFromSync(R"({"door":"steel","cap":"1|oak"})"));
    EXPECT_TRUE(StoreInventory::UpdateStoreItemUpgradesFromSync(R"({"door":"9|steel"})"));
    // The door has steel by now, so a download can't replace it.
    EXPECT_FALSE(StoreInventory::UpdateStoreItemUpgradesFromSync(R"({"door":"1|oak"})"));
    Open();
    EXPECT_EQ(WriteJson(StoreInventory::BuildLocalItemUpgrades()), R"({"door":"2|steel"})");
}
