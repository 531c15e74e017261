/*
 * Follows what a player earns across launches: keys from gold shots and gifts, the character won
 * in the lockers, and the time of the next gift. The tests earn something, launch again and expect
 * it to be kept.
 */
#include "game/cMasterManager.h"
#include "store/collection/cCharacterManager.h"
#include "support/GameTest.h"

namespace
{
class ProgressJourney : public GameTest
{
protected:
    static std::string Equipped() { return Hub().m_CharacterManager->EquippedCharacter()->m_StoreID; }

    void OpenGift()
    {
        m_Player->Press("FREE_GIFT_ENTER");
        m_Player->WaitForPage("FREE_GIFT_SCREEN");
        m_Player->TapScreen();
        m_Player->Press("FREE_GIFT_LEAVE");
    }

    // The first game ever is always won.
    void WinFirstLockerGame()
    {
        for (const char* door : {"Locker4", "Locker0", "Locker2"})
            m_Player->Press(door);
        m_Player->WaitForPage("SHARE_CHARACTER_UNLOCK");
    }
};
} // namespace

TEST_F(ProgressJourney, ThreeGoldShotsWinACharacterWhoIsStillWornAfterARestart)
{
    Player& player = LaunchToTitle();
    player.StartRun();
    // Stops at three keys or at level 6, so missing keys cannot keep it going forever. The last
    // level is left unfinished by NextLevel, and the taps below lead on to the lockers.
    for (player.PlayLevel(); Look().keys < 3 && Look().level < 6; player.PlayLevel())
        player.NextLevel();
    // The condition itself taps on each check, which moves the screens along.
    player.WaitUntil("the lockers", [&](const Observation& seen) {
        player.TapScreen();
        return seen.HasPage("LOCKER_SCREEN");
    });

    WinFirstLockerGame();
    const std::string won = Equipped();
    EXPECT_NE(won, "zb_rookie");
    player.Press("SHARE_CHARACTER_SHARE");
    player.WaitForOverlay("share");
    player.NextLevel();

    LaunchToTitle();
    EXPECT_EQ(Equipped(), won);
    // The starting character and the one just won.
    EXPECT_EQ(Look().owned, 2);
    EXPECT_EQ(Look().keys, 0);
}

TEST_F(ProgressJourney, TheFirstGiftComesWithinMinutesAndTheNextAfterTimeAway)
{
    Player& player = LaunchToTitle();
    EXPECT_FALSE(Look().FindButton("FREE_GIFT_ENTER"));
    player.Wait(120);
    OpenGift();
    WinFirstLockerGame();
    player.ReachTitle();
    EXPECT_FALSE(Look().FindButton("FREE_GIFT_ENTER"));

    player.Away(3600);
    OpenGift();
    const int keys = Look().keys;
    EXPECT_GT(keys, 0);

    LaunchToTitle();
    EXPECT_EQ(Look().keys, keys);
    // The wait for the next gift must survive the restart too, or relaunching would hand out
    // another.
    EXPECT_FALSE(Look().FindButton("FREE_GIFT_ENTER"));
}
