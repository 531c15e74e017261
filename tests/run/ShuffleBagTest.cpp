/*
 * Checks that a shuffle bag deals out its whole content in random order before a new cycle begins,
 * and that a replay repeats the same randomness. Draw takes values in a row from one bag, so a
 * test can compare a whole cycle at once.
 */
#include "run/cShuffleBag.h"

#include "support/Fixtures.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
using ShuffleBag = EngineTest;
using testing::UnorderedElementsAre;

std::vector<int> Draw(cShuffleBag<int>& bag, std::size_t count)
{
    std::vector<int> drawn(count);
    std::ranges::generate(drawn, [&] { return bag.GetNext(); });
    return drawn;
}
} // namespace

TEST_F(ShuffleBag, EachCycleHoldsEveryCopyOnceAndEveryOrderComesUp)
{
    cShuffleBag<int> bag;
    bag.Add(1, 2);
    bag.Add(2);
    bag.Add(3);
    // A negative count adds nothing, so a cycle stays at four draws.
    bag.Add(4, -1);

    std::set<std::vector<int>> orders;
    for (int cycle = 0; cycle < 200; ++cycle)
    {
        const std::vector<int> drawn = Draw(bag, 4);
        ASSERT_THAT(drawn, UnorderedElementsAre(1, 1, 2, 3));
        orders.insert(drawn);
    }
    // Four draws with two equal ones have 4! / 2! = 12 orders. If these are equally likely, 200
    // cycles miss one about 3 times in 10 million.
    EXPECT_EQ(orders.size(), 12u);
}

TEST_F(ShuffleBag, AddingRestartsTheCycleAndOnlyAWholeCycleFinishesIt)
{
    cShuffleBag<int> bag;
    EXPECT_EQ(bag.GetNext(), 0);
    bag.Add(1);
    bag.Add(2);
    bag.GetNext();
    EXPECT_FALSE(bag.HasFinished());

    bag.Add(3);
    // One value was drawn before the Add; only a fresh cycle is certain to hold all three.
    EXPECT_THAT(Draw(bag, 3), UnorderedElementsAre(1, 2, 3));
    EXPECT_TRUE(bag.HasFinished());

    bag.Clear();
    EXPECT_FALSE(bag.HasFinished());
    EXPECT_EQ(bag.GetNumberOfElements(), 0);
}

TEST_F(ShuffleBag, InAReplayFreshBagsDifferFromEachOtherButNotFromLastTime)
{
    const auto dealFreshBag = [] {
        cShuffleBag<int> bag;
        for (int value = 0; value < 20; ++value)
            bag.Add(value);
        return Draw(bag, 20);
    };
    const std::vector<int> first = dealFreshBag();
    EXPECT_NE(dealFreshBag(), first);
    Restart();
    EXPECT_EQ(dealFreshBag(), first);
}
