/*
 * Checks how run statistics and achievements pass into the saved records, and what reaches the
 * game service. A run collects its own stats; the commit adds them to the saved ones, keeps them
 * as the previous run and updates the achievements. Service acts as the social agent and holds
 * what it is sent until Take empties the list. Launch starts anew and so shows what had reached
 * the disk.
 */
#include "SavesFixture.h"
#include "platform/inventory/StoreEvents.h"
#include "social/gameservice/cNativeSocialManager.h"
#include "store/economy/QorStore.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using eAchievements = cSaveDataComponent_Achievements::eAchievements;
using eStats = cSaveDataComponent_Player::eStats;

namespace
{
// A game service that notes which achievements it is sent.
class Service : public cNativeSocialManager, public NativeSocialAgent
{
public:
    static Service& Add()
    {
        auto& service = Scene::AddObject("Service").AddComponent<Service>();
        service.becomeAgent();
        return service;
    }

    // Empties the list as it hands it over, so each call shows only what came since the last one.
    std::vector<eAchievements> Take() { return std::exchange(m_Received, {}); }

private:
    std::string SocialName() const override { return "Test"; }
    bool IsLoggedIn() const override { return true; }
    bool IsBusy() const override { return false; }

    void SubmitAchievements(const AchievementProgress& batch, bool) override
    {
        const auto ids = cSaveDataComponent_Achievements::cAchievements::achievementIDs();
        EXPECT_FALSE(batch.empty());
        for (const auto& [id, percent] : batch)
        {
            EXPECT_EQ(percent, 100);
            // An achievement's place in achievementIDs is its enum value, which turns the id that
            // was sent back into an eAchievements.
            m_Received.push_back(eAchievements(std::ranges::find(ids, id) - ids.begin()));
        }
    }

    std::vector<eAchievements> m_Received;
};
} // namespace

TEST_F(Saves, ACommitAddsWholeNumbersAndKeepsTheRunAsThePreviousOne)
{
    for (const float timeLeft : {2.7f, -0.5f, 1.9f})
    {
        Record().IncreaseRunStat(TIME_LEFT, timeLeft);
        Record().CommitRunStatsToSaveData();
    }
    // Each run is cut towards zero before it is added: 2 + 0 + 1 = 3. Rounding down would give 2 -
    // 1 + 1 = 2, and adding the fractions first would give 4.1.
    EXPECT_EQ(Record().GetStatAsFloat(TIME_LEFT, SAVE_STAT), 3);
    // The previous run, unlike the saved total, keeps its fraction.
    EXPECT_EQ(Record().GetStatAsFloat(TIME_LEFT, PREVIOUS_RUN_STAT), 1.9f);
    EXPECT_EQ(Record().GetStatAsFloat(TIME_LEFT, RUN_STAT), 0);
    Launch();
    EXPECT_EQ(Record().GetNumberOfCompletedRuns(), 3);
}

TEST_F(Saves, EachMilestoneIsReachedExactlyAtItsNumber)
{
    using enum eAchievements;
    const struct
    {
        eStats stat;
        bool addsUp; // over runs
        std::vector<std::pair<int, eAchievements>> milestones;
    } groups[] = {
        {BASKETS, true, {{1, SCORE_GOAL}, {10, SCORE_10_GOALS}, {50, SCORE_50_GOALS}, {100, SCORE_100_GOALS}}},
        {PLAYER_SCORE,
         false,
         {{50, SCORE_50}, {100, SCORE_100}, {250, SCORE_250}, {400, SCORE_400}, {500, SCORE_500}, {750, SCORE_750}}},
        {TIME_LEFT, false, {{10, COLLECT_10_BONUS_SECONDS_ONE_RUN}, {25, COLLECT_25_BONUS_SECONDS_ONE_RUN}}},
        {TIME_LEFT,
         true,
         {{50, COLLECT_50_BONUS_SECONDS}, {100, COLLECT_100_BONUS_SECONDS}, {500, COLLECT_500_BONUS_SECONDS}}},
        {TURNOVERS, true, {{100, TURNOVER}}}};
    const auto progressAfterRun = [](eStats stat, int amount, eAchievements achievement) {
        Record().IncreaseRunStat(stat, float(amount));
        Record().CommitRunStatsToSaveData();
        return ProgressOf(int(achievement));
    };

    for (const auto& [stat, addsUp, milestones] : groups)
        for (const auto& [number, achievement] : milestones)
        {
            // Otherwise totals from the last milestone would count towards this one.
            Manager().DeleteSave();
            // For ten baskets the runs bring 9, 1 and 10, and the total gets there in the second.
            // For a score of 50 they bring 49, 1 and 50, and only the third has enough by itself.
            EXPECT_EQ(progressAfterRun(stat, number - 1, achievement), 0) << int(achievement);
            EXPECT_EQ(progressAfterRun(stat, 1, achievement), addsUp ? 100 : 0) << int(achievement);
            EXPECT_EQ(progressAfterRun(stat, number, achievement), 100) << int(achievement);
        }
}

TEST_F(Saves, ChangesAreSubmittedOnceAndCompletedAchievementsAfterEveryRun)
{
    using enum eAchievements;
    Service& service = Service::Add();
    // Progress is a fraction and is capped: 1.5 later arrives at the service as 100 percent. With
    // false as the last argument nothing is sent yet.
    EXPECT_TRUE(Achievements().SetAchievementProgress(DUPLICATE, 1.5f, false));
    StoreEvents::OnCurrencyBalanceChanged.Raise(QorStore::KEYS_CURRENCY, 2, 2);
    StoreEvents::OnCurrencyBalanceChanged.Raise(QorStore::COURT_CURRENCY, 3, 3);
    EXPECT_THAT(service.Take(), IsEmpty());

    // Holding 3 keys earns the achievement, where 2 keys or 3 of the court currency did not.
    // DUPLICATE, still unsent, goes along in the same batch.
    StoreEvents::OnCurrencyBalanceChanged.Raise(QorStore::KEYS_CURRENCY, 3, 1);
    EXPECT_THAT(service.Take(), ElementsAre(COLLECT_3_KEYS, DUPLICATE));
    // Already complete, so the call reports no change and sends nothing, even though it asks for
    // sending.
    EXPECT_FALSE(Achievements().SetAchievementProgress(DUPLICATE, 1, true));
    EXPECT_THAT(service.Take(), IsEmpty());

    Record().CommitRunStatsToSaveData();
    EXPECT_THAT(service.Take(), ElementsAre(COLLECT_3_KEYS, DUPLICATE));
}

TEST_F(Saves, AnAchievementEarnedOutsideARunOutlivesARestart)
{
    Achievements().SetAchievementProgress(eAchievements::SHARE_AN_IMAGE, 1, true);
    Launch();
    EXPECT_EQ(ProgressOf(int(eAchievements::SHARE_AN_IMAGE)), 100);
    // The achievement reached the disk without a full save, which is what the version counts.
    EXPECT_EQ(Manager().GetSaveDataVersion(), 0);
}

TEST_F(Saves, IndexesOutOfRangeChangeNothing)
{
    const std::string before = Record().ToStream() + Achievements().GetSaveData().ToStream();
    for (const bool below : {true, false})
    {
        // The upper values are one past the last index: there are 15 stats, 6 settings, 10
        // tutorials, 50 pitches and 22 achievements. For SetPitchUnlocked, 0 must have no effect
        // either.
        Record().SetRunStat(eStats(below ? -1 : 15), 1, true);
        Record().IncreaseRunStat(eStats(below ? -1 : 15), 1);
        Record().SetPlayerSetting(cSaveDataComponent_Player::ePlayerSettings(below ? -1 : 6), true);
        Record().SetHasCompletedTutorial(below ? -1 : 10, true);
        Record().SetPitchUnlocked(below ? 0 : 50);
        Record().SetPitchUnlockedAndSeen(below ? -1 : 50);
        EXPECT_FALSE(Achievements().SetAchievementProgress(eAchievements(below ? -1 : 22), 1, false));
    }
    EXPECT_EQ(Record().ToStream() + Achievements().GetSaveData().ToStream(), before);
    EXPECT_EQ(Manager().GetSaveDataVersion(), 0);
    // Two stat calls in each of the two rounds; the other setters do not log this message.
    EXPECT_EQ(m_Log.Count("Trying to access an out of bounds stat"), 4);
}
