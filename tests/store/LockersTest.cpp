/*
 * Plays the locker game, in which three doors of one team win its character. Enter starts a game
 * with a given number of keys and looks behind the doors, so that a test can choose to win or to
 * lose. TapQuickly then spends the keys faster than they travel, which brings out the cases where
 * doors open after the outcome seems settled. The rest follows from the result: the count of
 * losses, the last chance after a video, the help after many losses, and the ways out.
 */
#include "ProgressFixture.h"
#include "game/flow/cGameManager.h"
#include "game/pages/cUIManager.h"
#include "store/lockers/cLockerManager.h"

#include <functional>

namespace
{
class Lockers : public ProgressTest
{
protected:
    using enum cSaveDataComponent_Player::eStats;
    using enum cSaveDataComponent_Player::eStatType;

    static cLockerManager& Game() { return OnPage<cLockerManager>(); }
    // Counts the losses of this session. Those from the save are a separate number under
    // SAVE_STAT.
    static int Losses() { return Record().GetStatAsInt(LOCKER_GAMES_SINCE_WIN, RUN_STAT); }

    // As a player who has been here before, and gets no help. Sorts the doors by what was dealt.
    void Enter(int keys)
    {
        Record().m_SaveStats[int(LOCKER_GAMES_PLAYED)] = 1;
        GiveKeys(keys - KeysHeld(), "Test");
        Hub().m_UIMAnager->HidePage(cPage::ePage::TITLE_SCREEN);
        // Goes straight to the lockers from the title, without a run before them, so the title has
        // to be hidden by hand.
        Hub().m_GameManager->StartState(cGameManager::eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN);
        m_Player->WaitUntil("the choice", [](const Observation& seen) { return seen.FindButton("Locker0"); });
        m_Player->Settle();

        // The team of the first door that is not the rookie's, who is owned from the start, is "ours".
        const auto& lockers = Game().m_Lockers;
        m_Team =
            (*std::ranges::find_if(lockers, [](cLocker* door) { return !door->GetTeam()->m_Unlocked; }))->GetTeam();
        // Emptied first, because a test may enter more than once and the doors are dealt anew.
        m_Ours = m_Others = {};
        for (cLocker* locker : lockers)
            (locker->GetTeam() == m_Team ? m_Ours : m_Others).push_back(locker->Object().m_Name);
        ASSERT_EQ(m_Ours.size(), 3u);
    }

    // All of them before the first key has arrived.
    void TapQuickly(const std::vector<std::string>& doors)
    {
        for (const std::string& door : doors)
        {
            // A door may not be on offer at once, so each is waited for. The pause after the last
            // tap lets the keys arrive and the doors open.
            m_Player->WaitUntil(door, [&](const Observation& seen) { return seen.FindButton(door); });
            m_Player->Tap({Look().FindButton(door)->x, Look().FindButton(door)->y});
        }
        m_Player->Wait(1.5f);
    }

    // Both are needed: the page for sharing is shown, and the character won is also the one now
    // equipped.
    bool HasWon() const { return Look().HasPage("SHARE_CHARACTER_UNLOCK") && Roster().EquippedCharacter() == m_Team; }

    const cLocker::Team* m_Team = nullptr;
    std::vector<std::string> m_Ours, m_Others;
};
} // namespace

TEST_F(Lockers, TheGameIsNotLostWhileAPaidDoorIsStillShut)
{
    Enter(4);
    TapQuickly({m_Ours[0], m_Others[0]});
    // These taps spend the last two of four keys. When the first of the two doors opens there are
    // no keys left and only two of the team, but the other door is paid for and completes the
    // three.
    TapQuickly({m_Ours[1], m_Ours[2]});
    EXPECT_TRUE(HasWon());
}

TEST_F(Lockers, ADoorThatOpensAfterTheWinDoesNotWinAgain)
{
    Enter(5);
    TapQuickly({m_Ours[0], m_Ours[1]});
    TapQuickly({m_Ours[2], m_Others[0]});
    EXPECT_TRUE(HasWon());
    // By the time the fourth door opens the character is owned, so a second win would show up as a
    // duplicate. Four of five keys are spent.
    EXPECT_FALSE(HasAchieved(eAchievements::DUPLICATE));
    EXPECT_EQ(KeysHeld(), 1);
}

TEST_F(Lockers, WinningAnOwnedCharacterEarnsOnlyAnAchievement)
{
    Enter(3);
    // Has to come after Enter, which picks a team that is not owned yet.
    Roster().GiveCharacterForFree(*m_Team, "Test", false, false);
    TapQuickly(m_Ours);
    EXPECT_TRUE(Look().HasText("is already on your team"));
    EXPECT_TRUE(HasAchieved(eAchievements::DUPLICATE));
    EXPECT_EQ(Hub().m_StoreManager()->GetItemBalance(m_Team->m_StoreID), 1);
}

TEST_F(Lockers, AVideoWatchedToItsEndGivesOneLastChanceAndTheFirstOneWins)
{
    Enter(3);
    // Two of the team and one other use up the three keys, which is a loss.
    TapQuickly({m_Ours[0], m_Ours[1], m_Others[0]});
    EXPECT_EQ(Losses(), 1);
    WatchVideo(false);
    EXPECT_EQ(KeysHeld(), 0);

    WatchVideo(true);
    EXPECT_EQ(KeysHeld(), 1);
    EXPECT_TRUE(Look().HasText("Last chance"));
    // This door is not of the team and wins all the same, as it is the first last chance. The win
    // also clears the loss just counted.
    TapQuickly({m_Others[1]});
    EXPECT_TRUE(HasWon());
    EXPECT_EQ(Losses(), 0);
}

TEST_F(Lockers, ALaterLastChanceCanFailAndCountsNoSecondLoss)
{
    // Makes this a later last chance, so the same door as in the test above now fails. The game
    // was already counted as lost, and the number stays at 1.
    Record().m_SaveStats[int(VIDEO_LOCKER)] = 2;
    Enter(3);
    TapQuickly({m_Ours[0], m_Ours[1], m_Others[0]});
    WatchVideo(true);
    TapQuickly({m_Others[1]});
    EXPECT_TRUE(Look().HasText("Better luck"));
    EXPECT_FALSE(Look().FindButton("WatchVideo"));
    EXPECT_EQ(Losses(), 1);
}

TEST_F(Lockers, FiveLossesInARowMakeAnyThreeDoorsWin)
{
    // Four losses are on record and the first game below is the fifth. The rookie is still the one
    // character owned, and then the same choice of doors wins the second game.
    Record().m_SaveStats[int(LOCKER_GAMES_SINCE_WIN)] = 4;
    Enter(3);
    TapQuickly({m_Ours[0], m_Others[0], m_Others[1]});
    EXPECT_EQ(Look().owned, 1);
    m_Player->ReachTitle();

    Enter(3);
    TapQuickly({m_Ours[0], m_Others[0], m_Others[1]});
    EXPECT_EQ(Look().owned, 2);
    // The win must clear the count in the save as well as that of the session.
    EXPECT_EQ(Record().GetStatAsInt(LOCKER_GAMES_SINCE_WIN, SAVE_STAT) + Losses(), 0);
}

TEST_F(Lockers, ADoorThatCouldNotBeBoughtStaysForSale)
{
    Enter(3);
    // A folder with something in it stands where the inventory writes its temporary file, so the
    // purchase cannot be saved.
    const Path obstacle = DataFolder() / "inventory.json.tmp";
    std::filesystem::create_directories(obstacle / "in the way");
    ExpectError("Cannot write");
    TapQuickly({"Locker0"});
    Game().ShuffleAnimEnded();
    EXPECT_EQ(Game().GetState(), cLockerManager::eState::PLAYER_CHOICE);
    // A purchase that failed must not cost a key, and the same door can be bought once the
    // obstacle is gone.
    EXPECT_EQ(KeysHeld(), 3);

    std::filesystem::remove_all(obstacle);
    TapQuickly({"Locker0"});
    EXPECT_EQ(Game().m_Lockers[0]->GetState(), cLocker::eState::OPEN);
}

TEST_F(Lockers, LeavingTakesTheTutorialAlongButWaitsForAKeyInFlight)
{
    Enter(3);
    EXPECT_TRUE(Look().HasPage("TUTORIAL_LOCKERS"));
    m_Player->Press("LOCKER_SCREEN_LEAVE");
    m_Player->Wait(1);
    EXPECT_EQ(Look().pages, std::vector<std::string>{"TITLE_SCREEN"});

    Enter(3);
    m_Player->Press("Locker0");
    // The key for the door is still on its way, so Back is ignored and the player stays at the
    // lockers.
    m_Player->PressKey(Key::Back);
    m_Player->Wait(1.5f);
    EXPECT_EQ(Look().pages, std::vector<std::string>{"LOCKER_SCREEN"});
}

// A result with one way on, Keep going, takes Space as a tap on it does; a loss that offers a rewarded advert beside
// its way out presses nothing on Space, and Escape still leaves it.
TEST_F(Lockers, SpaceGoesOnFromAResultWithOneWayOnOnly)
{
    const struct
    {
        const char* result;
        std::function<void()> play;
        bool leaves;
    } cases[] = {
        {"is already on your team",
         [this] {
             Enter(3);
             Roster().GiveCharacterForFree(*m_Team, "Test", false, false);
             TapQuickly(m_Ours);
         },
         true},
        {"Better luck",
         [this] {
             // Without this the last chance would be the first one and win.
             Record().m_SaveStats[int(VIDEO_LOCKER)] = 2;
             Enter(3);
             TapQuickly({m_Ours[0], m_Ours[1], m_Others[0]});
             WatchVideo(true);
             TapQuickly({m_Others[1]});
         },
         true},
        {"WatchVideo",
         [this] {
             Enter(3);
             TapQuickly({m_Ours[0], m_Ours[1], m_Others[0]});
         },
         false},
    };
    for (const auto& c : cases)
    {
        c.play();
        // The result is a text in two cases and the name of a button in the third.
        ASSERT_TRUE(Look().HasText(c.result) || Look().FindButton(c.result)) << c.result;
        m_Player->PressKey(Key::Jump);
        m_Player->Wait(1);
        EXPECT_EQ(Look().HasPage("LOCKER_SCREEN"), !c.leaves) << c.result;
        // Space must not have started the advert either.
        EXPECT_EQ(Look().overlay, "") << c.result;
        if (!c.leaves)
        {
            m_Player->PressKey(Key::Back);
            m_Player->Wait(1);
        }
        // Each case has to end at the title, as the next one enters the lockers from there.
        EXPECT_EQ(Look().pages, std::vector<std::string>{"TITLE_SCREEN"}) << c.result;
    }
}
