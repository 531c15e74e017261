#include "engine/scene/Scene.h"
#include "game/audio/cAudioManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using eSound = cAudioManager::eSound;

namespace
{
class AudioManager : public GameTest
{
protected:
    static cAudioManager& Audio() { return *cAudioManager::m_Instance; }

    // The names of the sources that can be heard.
    static std::vector<std::string> Sounding()
    {
        std::vector<std::string> names;
        for (const AudioSource* source : Scene::FindAll<AudioSource>())
            if (source->IsPlaying() && source->Volume() > 0)
                names.push_back(source->Object().m_Name);
        return names;
    }

    static bool IsLoopingMusicPlaying()
    {
        return std::ranges::any_of(Scene::FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->Object().m_Name.starts_with("Music") && source->IsPlaying() && source->Loops();
        });
    }
};
} // namespace

TEST_F(AudioManager, ARunSwapsTheMusicForTheCrowdAndItsEndPlaysTheStingAndThenTheTune)
{
    Player& player = LaunchToTitle();
    EXPECT_TRUE(IsLoopingMusicPlaying());
    player.StartRun();
    player.Wait(1);
    EXPECT_FALSE(IsLoopingMusicPlaying());
    EXPECT_THAT(Sounding(), testing::Contains("Ambient"));

    player.FailRun();
    player.Wait(1.5f);
    EXPECT_FALSE(IsLoopingMusicPlaying()) << "the sting does not loop";
    EXPECT_THAT(Sounding(), testing::Contains(testing::StartsWith("Music")));
    EXPECT_THAT(Sounding(), testing::Not(testing::Contains("Ambient")));
    player.Wait(5);
    EXPECT_TRUE(IsLoopingMusicPlaying());
}

TEST_F(AudioManager, TheRingCutsItsOldestEffectAndRefusesDuplicatesOnRequest)
{
    LaunchToTitle();
    Audio().StopAllSounds();
    Audio().TryPlaySound(eSound::CROWD_CHEER);
    Audio().TryPlaySound(eSound::CROWD_CHEER, 0, false);
    for (int effect = 0; effect < 31; ++effect)
        Audio().TryPlaySound(eSound::BALL_BOUNCE);
    EXPECT_TRUE(Audio().IsSoundPlaying(eSound::CROWD_CHEER));
    Audio().TryPlaySound(eSound::BALL_BOUNCE);
    EXPECT_FALSE(Audio().IsSoundPlaying(eSound::CROWD_CHEER));
}

TEST_F(AudioManager, TheInGamePauseSparesInterfaceSoundsAndAFadeEndsAnEffect)
{
    Player& player = LaunchToTitle();
    Audio().TryPlaySound(eSound::CROWD_CHEER);
    Audio().TryPlaySound(eSound::BUTTON_PRESS);
    Audio().PauseIngameSounds(true);
    EXPECT_TRUE(Audio().IsSoundPlaying(eSound::BUTTON_PRESS) && !Audio().IsSoundPlaying(eSound::CROWD_CHEER));

    Audio().PauseIngameSounds(false);
    Audio().StopSound(eSound::CROWD_CHEER, true);
    player.Wait(0.2f);
    EXPECT_TRUE(Audio().IsSoundPlaying(eSound::CROWD_CHEER));
    player.Wait(0.2f);
    EXPECT_FALSE(Audio().IsSoundPlaying(eSound::CROWD_CHEER));
}

TEST_F(AudioManager, OneSettingSilencesEverythingAlsoAfterARestart)
{
    LaunchToTitle().Press("SETTINGS_SCREEN_ENTER");
    m_Player->Press("TOGGLE_SOUND_AND_SFX");
    EXPECT_THAT(Sounding(), ElementsAre());

    LaunchToTitle().Press("SETTINGS_SCREEN_ENTER");
    EXPECT_THAT(Sounding(), ElementsAre());
    m_Player->Press("TOGGLE_SOUND_AND_SFX");
    m_Player->Wait(1);
    EXPECT_TRUE(IsLoopingMusicPlaying());
}
