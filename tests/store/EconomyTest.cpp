/*
 * Checks the store wrapper and the character category against a real inventory kept in the test's
 * folder. Launch builds engine, inventory, hub and store in that order and can be called again to
 * play a second start on the same data. Observe writes down the category's events as text, and
 * Heard hands them over. Whether a test takes a step before it acts matters, as the store is not
 * ready until its first frame.
 */
#include "engine/core/EnumNames.h"
#include "engine/scene/Scene.h"
#include "game/cMasterManager.h"
#include "platform/inventory/LocalInventoryStorage.h"
#include "platform/inventory/StoreInventory.h"
#include "store/economy/cGoodMonitor.h"
#include "store/economy/cQorStoreManager.h"
#include "store/economy/cSingleSelectionCategory.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
// The hub and the store wrapper, which sets the inventory up in the first frame.
class Economy : public EngineTest, public Trackable
{
protected:
    Economy() { Launch(); }

    // Restart keeps the folder, so what was owned and selected before is found again. The hub is a
    // new one, so Observe has to be called again afterwards.
    void Launch()
    {
        Restart();
        m_Inventory.emplace(std::make_unique<LocalInventoryStorage>());
        Scene::AddObject("Hub").AddComponent<cMasterManager>();
        Scene::AddObject("Store").AddComponent<cQorStoreManager>();
    }

    void Observe()
    {
        Hub().Characters->Subscribe(this, [this](auto eventType, const std::string& itemId) {
            m_Heard.push_back(fmt::format("{} {}", EnumName(eventType), itemId));
        });
    }

    std::vector<std::string> Heard()
    {
        // Gives events a few frames to arrive, then empties the list, so each call returns what
        // came since the last one.
        Step(3);
        return std::exchange(m_Heard, {});
    }

    static cQorStoreManager& Store() { return *Hub().m_StoreManager(); }

    std::optional<StoreInventory> m_Inventory;
    std::vector<std::string> m_Heard;
};
} // namespace

TEST_F(Economy, AnswersNamesAndPricesFromTheCatalogue)
{
    Step();
    EXPECT_EQ(QorStore().GetGoods().size(), 80u);
    const struct
    {
        // The fallback "none" is for goods without a price. A currency and an unknown id give an
        // empty cost instead.
        const char *itemId, *name, *cost, *currency;
    } cases[] = {{"zb_rookie", "#Rookie", "0", "currency_keys"},
                 {"zb_atlants", "#Atlanta", "none", ""},
                 {"zb_venum", "#ToxicMan", "none", ""},
                 {"court_ice", "#Ice", "40", "currency_court"},
                 {"currency_keys", "Keys", "", ""},
                 {"nothing", "", "", ""}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Store().GetItemName(c.itemId, false), c.name);
        EXPECT_EQ(Store().GetItemCost(c.itemId, "none"), c.cost) << c.itemId;
        EXPECT_EQ(Store().GetItemCurrencyID(c.itemId), c.currency) << c.itemId;
    }
}

TEST_F(Economy, AGrantRaisesTheEventOfItsKind)
{
    Step();
    cQorStoreManager::OnGiveCurrencyForFree.Subscribe(
        this, [&](auto& id, int amount, auto& why) { m_Heard.push_back(fmt::format("{} x{} {}", id, amount, why)); });
    cQorStoreManager::OnGiveItemForFree.Subscribe(
        this, [&](auto& id, auto& why, bool silent) { m_Heard.push_back(fmt::format("{} {} {}", id, why, silent)); });

    // One of each kind: a currency reports its amount, an item reports no amount but whether it
    // was silent, and an unknown id raises nothing and leaves one line in the log.
    for (const char* itemId : {"currency_keys", "remove_adverts_01", "nothing"})
        Store().GiveItemForFree(itemId, 2, "why", true);
    EXPECT_THAT(Heard(), ElementsAre("currency_keys x2 why", "remove_adverts_01 why true"));
    EXPECT_EQ(m_Log.Count("virtual item 'nothing' not found in store"), 1);
    EXPECT_TRUE(Hub().NoAds->IsOwned());
}

TEST_F(Economy, ASecondWrapperDoesNothing)
{
    const cQorStoreManager* first = &Store();
    Scene::AddObject("Another").AddComponent<cQorStoreManager>();
    Step();
    EXPECT_EQ(cQorStoreManager::m_Instance, first);
    EXPECT_TRUE(first->HasStoreBeenInitialised());
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(Economy, AStartingItemSetBeforeTheStoreIsReadyWasAlwaysThere)
{
    // No step has been taken, so the store is not ready and Select logs an error. The rookie still
    // ends up selected, and both events say ALREADY.
    Observe();
    Hub().Characters->SetStartingItem("zb_rookie");
    Hub().Characters->Select("zb_rookie");
    EXPECT_THAT(m_Log.Errors(), ElementsAre("Store not initialized"));
    EXPECT_THAT(Heard(), ElementsAre("ALREADY_UNLOCKED zb_rookie", "ALREADY_SELECTED zb_rookie"));
    EXPECT_TRUE(StoreInventory::IsGoodEquipped("zb_rookie"));
}

TEST_F(Economy, ACategoryFollowsTheInventoryAndRemembersItsSelection)
{
    Step();
    Observe();
    // With the store ready the same call counts as news, and it selects the item as well.
    Hub().Characters->SetStartingItem("zb_rookie");
    EXPECT_THAT(Heard(), ElementsAre("NEWLY_UNLOCKED zb_rookie", "NEWLY_SELECTED zb_rookie"));

    // The second zb_bull raises no event, as it was unlocked by the first, and court_ice is no
    // character, so this category is silent about it.
    for (const char* itemId : {"zb_bull", "zb_bull", "zb_dog", "court_ice"})
        StoreInventory::GiveItem(itemId, 1);
    StoreInventory::TakeItem("zb_dog", 1);
    StoreInventory::UpdateStoreEquipFromSync(R"(["zb_bull", "court_ice"])");
    EXPECT_THAT(Heard(), ElementsAre("NEWLY_UNLOCKED zb_bull", "NEWLY_UNLOCKED zb_dog", "NEWLY_LOCKED zb_dog",
                                     "NEWLY_SELECTED zb_bull"));

    Launch();
    // The starting item is set again but must not push out zb_bull, the selection that was kept.
    // zb_dog was taken away and is not heard of.
    Hub().Characters->SetStartingItem("zb_rookie");
    Step();
    Observe();
    EXPECT_THAT(Heard(),
                ElementsAre("ALREADY_UNLOCKED zb_rookie", "ALREADY_UNLOCKED zb_bull", "ALREADY_SELECTED zb_bull"));
    // Setting the starting item at each launch must not add a second one.
    EXPECT_EQ(Store().GetItemBalance("zb_rookie"), 1);
}
