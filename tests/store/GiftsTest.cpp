/*
 * Checks when free gifts come, what they hold, and what the player is told about them. Some tests
 * call the gift manager directly for its rules on waiting, capping and drawing; others open a gift
 * on its screen through OpenGiftOf and go on from there, often with a rewarded video. The last
 * ones cover notifications: when permission is asked, and which alarms are left behind once the
 * game is closed. Tests put their own intervals, items or weights into the manager first, so the
 * numbers expected follow from the test itself.
 */
#include "ProgressFixture.h"
#include "app/notifications/cUserNotificationManager.h"
#include "platform/phone/local/AlarmBook.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "store/gifts/cFreeGiftManager.h"
#include "store/gifts/cFreeGiftScreen.h"
#include "store/gifts/cLocalNotificationRules_ZF.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using testing::ElementsAre;

namespace
{
class Gifts : public ProgressTest
{
protected:
    static cFreeGiftManager& Manager() { return *Hub().m_FreeGiftManager; }

    // Has to start at the title. With a single item and no time left the gift is certain and ready
    // at once. It returns when the way out is shown, which is when the keys have been given.
    void OpenGiftOf(int keys)
    {
        Manager().m_FreeGiftItems = {{.m_Amount = keys}};
        Manager().m_ForceItemIndexOnFirstGift = 0;
        Manager().m_TimeRemaining = 0;
        m_Player->Press("FREE_GIFT_ENTER");
        m_Player->WaitForPage("FREE_GIFT_SCREEN");
        m_Player->TapScreen();
        m_Player->WaitUntil("the gift", [](const Observation& seen) { return seen.FindButton("FREE_GIFT_LEAVE"); });
        m_Player->Wait(0.5f);
    }
};
} // namespace

TEST_F(Gifts, TheFirstIntervalIsWaitedTwiceAndTheLastForEver)
{
    Manager().m_FreeGiftTimeIntervals = {100, 200, 300};
    m_Player->Away(5000);
    std::vector<int> waits;
    for (int gift = 0; gift < 5; ++gift)
    {
        waits.push_back(Manager().GetTimeTillNextFreeGift(true));
        Manager().CollectedFreeGift();
    }
    // The fourth and fifth waits are both 300, since past the end of the list the last interval is
    // used again.
    EXPECT_THAT(waits, ElementsAre(100, 100, 200, 300, 300));
}

TEST_F(Gifts, KeysAreCappedAtThreeButAlwaysGiveOne)
{
    const struct
    {
        // A gift fills up to three and no further, so 2 held and 2 offered gives 1. With 3 or 5
        // held there is no room, and one key is given all the same.
        int held, gift, given;
    } cases[] = {{0, 2, 2}, {2, 2, 1}, {0, 9, 3}, {3, 2, 1}, {5, 1, 1}};
    for (const auto& c : cases)
    {
        // The difference may be negative and then takes keys away: the second case ends with 3
        // held and the third wants 0, so -3.
        GiveKeys(c.held - KeysHeld(), "Test");
        Manager().m_ForceItemIndexOnFirstGift = 0;
        Manager().m_FreeGiftItems = {{.m_Amount = c.gift}};
        Manager().GetAndAwardFreeGift(true);
        EXPECT_EQ(KeysHeld() - c.held, c.given) << c.held << " held, gift of " << c.gift;
    }
}

TEST_F(Gifts, LaterGiftsFollowTheirWeightsAndANegativeOneIsZero)
{
    // Uses up the first gift, whose item can be forced, so that the draws below go by weight.
    Manager().CollectedFreeGift();
    Manager().m_FreeGiftItems = {{"never", 1, -50}, {"often", 1, 3}, {"seldom", 1, 1}, {"nor this", 1, 0}};
    std::map<std::string, int> picks;
    for (int draw = 0; draw < 2000; ++draw)
        ++picks[Manager().GetAndAwardFreeGift(false).storeID];
    // The weights that count are 3 and 1, so 2000 draws give about 1500. The spread is about 19,
    // and 80 leaves four times that.
    EXPECT_NEAR(picks["often"], 1500, 80);
    EXPECT_EQ(picks["often"] + picks["seldom"], 2000);
}

TEST_F(Gifts, TheRemoteTunablesOverrideOnlyWhatTheyName)
{
    Manager().m_FreeGiftTimeIntervals = {100, 200};
    cRemoteData set;
    ASSERT_TRUE(set.SetData(
        "<tweakables><freeGiftInterval_1>7</freeGiftInterval_1><freeGiftWeight_0>44</freeGiftWeight_0></tweakables>"));
    // Raised by hand, as if the set had just come in. The numbers in the names count from 0, so
    // interval 1 is the second, and the first keeps its 100.
    cRemoteDataManager::OnRemoteDataProcessed.Raise(set, "tweakables");
    EXPECT_THAT(Manager().m_FreeGiftTimeIntervals, ElementsAre(100, 7));
    EXPECT_EQ(Manager().m_FreeGiftItems[0].m_Weighting, 44);
}

TEST_F(Gifts, OnlyAVideoWatchedToItsEndFillsTheKeysUp)
{
    OpenGiftOf(1);
    EXPECT_TRUE(Look().HasText("You got 1 key!"));
    WatchVideo(false);
    EXPECT_EQ(KeysHeld(), 1);
    // Fills up to three rather than adding three, and the offer is gone afterwards.
    WatchVideo(true);
    EXPECT_EQ(KeysHeld(), 3);
    EXPECT_FALSE(Look().FindButton("WatchVideo"));
}

TEST_F(Gifts, TheNextGiftComesInAShutBox)
{
    OpenGiftOf(1);
    const Ref<GameObject> lid = Scene::Find("Lid");
    // An opened lid is shrunk to nothing. The same object is used for the next gift, so its size
    // has to be put back before the box is seen again.
    EXPECT_EQ(lid->LocalScale().x, 0);
    m_Player->ReachTitle();
    m_Player->Away(3600);
    m_Player->Press("FREE_GIFT_ENTER");
    m_Player->Settle();
    EXPECT_EQ(lid->LocalScale().x, 1);
}

TEST_F(Gifts, TheTopUpNeverTakesKeysAway)
{
    OpenGiftOf(1);
    // Brings the keys to 5 while the offer is still on the screen, more than the three it fills up
    // to.
    GiveKeys(4, "From another phone");
    WatchVideo(true);
    EXPECT_EQ(KeysHeld(), 5);
}

TEST_F(Gifts, AGiftLargerThanTheKeysThatCanFlyIsGivenWhole)
{
    // One key is left to fly for a gift of three. The amount must not depend on how many are
    // drawn.
    OnPage<cFreeGiftScreen>().m_Keys.resize(1);
    OpenGiftOf(3);
    EXPECT_EQ(KeysHeld(), 3);
}

TEST_F(Gifts, PermissionToNotifyIsAskedAfterEverMoreGifts)
{
    auto& rules =
        dynamic_cast<cLocalNotificationRules_ZF&>(*Hub().m_NotificationManager()->GetLocalNotificationRules());
    // The first question comes after one gift and the next after three more. The last number then
    // repeats, so gifts 1, 4 and 7 ask.
    rules.m_GiftsBetweenRequests = {1, 3};
    std::string asked;
    for (int gift = 0; gift < 7; ++gift)
    {
        Manager().CollectedFreeGift();
        asked += rules.PassRulesForFirstRequest() ? '?' : '-';
        EXPECT_FALSE(rules.PassRulesForReRequest());
    }
    EXPECT_EQ(asked, "?--?--?");
}

TEST_F(Gifts, LeavingTheGameAnnouncesTheNextGiftAndAReminder)
{
    // No wait leaves the reminder alone, after 10800 seconds. A wait of 20 is raised to 180, and
    // the reminder follows 10800 later, at 10980. A wait of 600 stays as it is, with the reminder
    // at 11400.
    const std::pair<int, std::vector<int>> cases[] = {{0, {10800}}, {20, {180, 10980}}, {600, {600, 11400}}};
    for (const auto& [wait, expected] : cases)
    {
        LaunchToTitle();
        Hub().m_NotificationManager()->PlayerResponse_AllowNotifications();
        Manager().m_FreeGiftTimeIntervals = {wait};
        Manager().GetTimeTillNextFreeGift(true);
        const std::int64_t now = Clock::UnixSeconds();
        Close();

        std::vector<int> delays;
        std::set<std::string> texts;
        // The alarms are read from their file after the game has closed. Their times are in
        // milliseconds, hence the division.
        for (const Alarm& alarm : AlarmBook(DataFolder() / "alarms.json").All())
            if (alarm.channel == "FreeGift")
            {
                delays.push_back(int(alarm.time / 1000 - now));
                texts.insert(alarm.text);
            }
        EXPECT_EQ(delays, expected);
        // Equal sizes mean that the gift and the reminder do not say the same thing.
        EXPECT_EQ(texts.size(), expected.size());
    }
}
