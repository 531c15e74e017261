/*
 * Tests when the game may ask for a rating: after a denial, after a rating, after an update and
 * with no rules at all. The answers and the session count are kept in stored settings, so each
 * further Launch within a test plays the next start of the same installed game, with the build
 * number telling whether it was updated.
 */
#include "app/rateme/cRateMeManager.h"
#include "app/rateme/cRateMeRules_ZarvyFootball.h"
#include "engine/storage/StoredSettings.h"
#include "support/PhoneTest.h"

namespace
{
// The game's rules, but for the test that needs a player record.
struct Rules : cRateMeRules_ZarvyFootball
{
    // Notes which rule was asked and passes, so the manager's own conditions decide the outcome.
    bool PassRulesForFirstRequest() override { return asked = "first", true; }
    bool PassRulesForNewVersionRequest() override { return asked = "new version", true; }

    std::string asked;
};

class RateMeTest : public PhoneTest
{
protected:
    cRateMeManager& Launch(int build, bool withRules = true)
    {
        Boot("{}", build);
        auto& manager = Add<cRateMeManager>([&](cRateMeManager& added) {
            if (withRules)
                m_Rules = added.Object().AddComponent<Rules>();
        });
        Step();
        return manager;
    }

    static int Sessions() { return StoredSettings::GetInt("RateMe_SessionsStarted"); }

    Ref<Rules> m_Rules;
};
} // namespace

TEST_F(RateMeTest, ADenialIsRespectedForADayAndARatingForGood)
{
    cRateMeManager& manager = Launch(100);
    EXPECT_TRUE(manager.CanShowRateMePopup());
    EXPECT_EQ(m_Rules->asked, "first");
    manager.PlayerResponse_DontRateMe();

    // One second short of a day is still too soon; exactly 86400 seconds are enough.
    Clock::Skip(86399);
    EXPECT_FALSE(manager.CanShowRateMePopup());
    Clock::Skip(1);
    EXPECT_TRUE(manager.CanShowRateMePopup());
    // The question is more than a query: a yes uses up the chance, so asking again at once gives
    // no.
    EXPECT_FALSE(manager.CanShowRateMePopup());

    manager.PlayerResponse_DoRateMe();
    EXPECT_EQ(m_Log.Count("opening market://details?id=com.varnow.zarvybasketball"), 1);
    EXPECT_FALSE(Launch(100).CanShowRateMePopup());
    EXPECT_EQ(Sessions(), 2);
}

TEST_F(RateMeTest, AnUpdateStartsAfreshButRestartsTheSessionCountOnlyOnce)
{
    Launch(100).PlayerResponse_DoRateMe();
    Launch(100);
    EXPECT_TRUE(Launch(101).IsWaitingToBeAsked());
    // Two sessions of build 100 had been counted, and the update starts again at 1. The next
    // launch of 101 counts on to 2, although the player has still not been asked.
    EXPECT_EQ(Sessions(), 1);

    EXPECT_TRUE(Launch(101).CanShowRateMePopup());
    EXPECT_EQ(m_Rules->asked, "new version");
    EXPECT_EQ(Sessions(), 2);
    // The request made in the launch before settles the update.
    EXPECT_FALSE(Launch(101).IsAppUpdate());
}

TEST_F(RateMeTest, WithoutRulesItNeverAsks)
{
    Launch(100, false);
    EXPECT_FALSE(Launch(101, false).CanShowRateMePopup());
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>());
}
