/*
 * Checks answers that the master manager gives for the whole game: whether adverts may show, which
 * quality holds and how large the screen is. The tests change the saved record, the block time or
 * the slider and then ask the hub. The quality test goes through the settings pages and a second
 * launch, so it covers saving as well as applying.
 */
#include "ads/AdFrameworkInterface.h"
#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Player.h"
#include "store/economy/cQorStoreManager.h"
#include "support/GameTest.h"

using HubTest = GameTest;
using Record = cSaveDataComponent_Player;

TEST_F(HubTest, TheAdvertGateAsksItsQuestionsInOrder)
{
    // With 0 retries the disabled setting is not heeded; 1 and 3 retries are refused with nothing
    // else against them; at 4 the gate opens unless the setting is on. A block shuts it at 0 and
    // at 4 alike.
    const struct
    {
        int retries;
        bool disabled;
        int blockTime;
        bool shows;
    } cases[] = {{0, false, 0, true},  {0, true, 0, true},  {0, false, 1, false}, {1, false, 0, false},
                 {3, false, 0, false}, {4, false, 0, true}, {4, true, 0, false},  {4, false, 1, false}};
    LaunchToTitle();
    Record::cSaveDataPlayer& record = Hub().m_PlayerSave()->GetSaveData();
    for (const auto& c : cases)
    {
        record.m_SaveStats[int(Record::eStats::RETRIES)] = float(c.retries);
        record.SetPlayerSetting(Record::ePlayerSettings::PLAYER_HAS_DISABLED_ADVERTS, c.disabled);
        AdFrameworkInterface::ms_Instance->SetInterstitialBlockTime(c.blockTime);
        EXPECT_EQ(Hub().ShouldShowAdverts(), c.shows) << c.retries << " retries, " << c.disabled << ", " << c.blockTime;
    }

    // The last case left 4 retries and the setting off, so without a block the gate would open,
    // and the refusal below comes from the purchase.
    AdFrameworkInterface::ms_Instance->SetInterstitialBlockTime(0);
    Hub().m_StoreManager()->GiveItemForFree("remove_adverts_01", 1, "Test", true);
    EXPECT_FALSE(Hub().ShouldShowAdverts());
}

TEST_F(HubTest, TheQualityChosenOnTheSliderSetsTheFrameRateAndSurvivesARestart)
{
    Player& player = LaunchToTitle();
    player.Press("SETTINGS_SCREEN_ENTER");
    player.Press("QUALITY_SETTINGS_ENTER");
    player.Settle();
    Slider& slider = *Scene::FindAll<Slider>().at(0);
    EXPECT_EQ(slider.Value(), 1) << "nothing is saved yet, and the game runs at medium";

    const Rect track = slider.Object().GetComponent<RectTransform>()->ScreenRect();
    // Two pixels inside the right end of the track, for the highest quality. The subtraction turns
    // y over, because the rect and the tap measure it from opposite edges.
    player.Tap({track.max.x - 2, float(Screen::Height()) - track.Centre().y});
    player.Press("QUALITY_SETTINGS_LEAVE");
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    LaunchToTitle();
    EXPECT_EQ(Hub().GetCurrentQualityLevel(), cMasterManager::eQuality::ANDROID_HIGH);
}

TEST_F(HubTest, TheResolutionIsScaledFromTheFirstOneSeen)
{
    Launch();
    Hub().SetScreenResolution(0.5f);
    // Scaling the current size again would give 135 by 240; measured from the first size, the
    // result stays at half.
    Hub().SetScreenResolution(0.5f);
    EXPECT_EQ(Screen::Size(), Size2(270, 480));
}
