/*
 * Plays one long session that should earn every achievement, relaunches, and then checks each of
 * them in the game and on the game service's own screen.
 */
#include "ProgressFixture.h"

using Achievements = ProgressTest;

// Only the totals that take days are given a start; the last step to each achievement is played.
TEST_F(Achievements, AllOfThemCanBeEarnedAndReachTheGameService)
{
    using enum cSaveDataComponent_Player::eStats;
    Record().m_SaveStats[int(BASKETS)] = 99;
    Record().m_SaveStats[int(TIME_LEFT)] = 499;
    Record().m_SaveStats[int(TURNOVERS)] = 99;
    OwnCharacters(Roster().GetNumOfCharacters()); // so that the lockers can only give a duplicate

    Player& player = *m_Player;
    for (const char* button : {"SETTINGS_SCREEN_ENTER", "NATIVE_SERVICE_LOGIN", "Account0"})
        player.Press(button);
    player.ReachTitle();

    player.StartRun();
    // Ends right after a level is played, with the lockers still ahead; the level limit stops the
    // loop if the keys do not come.
    for (player.PlayLevel(); Look().keys < 3 && Look().level < 6; player.PlayLevel())
        player.NextLevel();
    player.TapScreen();
    for (const char* door : {"Locker0", "Locker1", "Locker2"})
        player.Press(door);
    player.Wait(1.5f);
    // Begins and ends with NextLevel, so FailRun meets a level that has not been played.
    for (player.NextLevel(); Look().score < 750 && Look().level < 30; player.NextLevel())
        player.PlayLevel();
    player.FailRun();
    player.Press("SHARE");
    player.WaitForOverlay("share");
    player.ReachTitle();

    // Checked after a restart, so achievements held only in memory would not count.
    LaunchToTitle();
    for (int index = 0; index < int(eAchievements::ACHIEVEMENT_COUNT); ++index)
        EXPECT_TRUE(HasAchieved(eAchievements(index))) << index;
    m_Player->Press("SETTINGS_SCREEN_ENTER");
    m_Player->Press("VIEW_ACHIEVEMENTS");
    m_Player->WaitForOverlay("service");
    EXPECT_TRUE(Look().HasText("22 / 22 unlocked"));
}
