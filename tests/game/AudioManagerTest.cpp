/*
 * Plays the game through GameTest and checks what cAudioManager makes audible, mainly by scanning
 * the scene's AudioSource components. Each test launches to the title first, then presses buttons
 * or calls the manager directly, and lets game time pass with Wait or Step where a fade, a queue
 * or a clip needs it. The later tests add their own objects to the scene, to check the components
 * that play sounds beside the manager.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "game/audio/SoundEmitters.h"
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
    // Dereferences the manager's static instance, so call it only after LaunchToTitle.
    static cAudioManager& Audio() { return *cAudioManager::m_Instance; }

    // The names of the sources that can be heard.
    static std::vector<std::string> Sounding()
    {
        std::vector<std::string> names;
        // A source that plays at volume zero is left out, and an object with two audible sources
        // is named twice, which lets the tests count sources by the size of the result.
        for (const AudioSource* source : Scene::FindAll<AudioSource>())
            if (source->IsPlaying() && source->Volume() > 0)
                names.push_back(source->Object().m_Name);
        return names;
    }

    // Tells the tune from the sting: both play on objects whose names start with "Music", but only
    // the tune loops.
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
    // One cheer and 31 bounces make 32 effects, which still fit together. The next bounce is the
    // 33rd and takes the place of the cheer, the oldest. No frame is stepped in between, so the
    // cheer has no game time to end on its own.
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
    // The fade takes between 0.2 and 0.4 seconds: the cheer still counts as playing at the first
    // check and is gone at the second.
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

    // The second launch finds silence before the switch is pressed, so the setting was kept;
    // pressing it once more then brings the music back.
    LaunchToTitle().Press("SETTINGS_SCREEN_ENTER");
    EXPECT_THAT(Sounding(), ElementsAre());
    m_Player->Press("TOGGLE_SOUND_AND_SFX");
    m_Player->Wait(1);
    EXPECT_TRUE(IsLoopingMusicPlaying());
}

TEST_F(AudioManager, AQueuedTrackWaitsBehindALoopUnlessItIsGivenATime)
{
    using enum cAudioManager::eMusic;
    Player& player = LaunchToTitle();
    // A looping track has no end for the queue to wait for, so the sting is still waiting after
    // five seconds.
    Audio().QueueMusic(RESULTS_STING);
    player.Wait(5);
    EXPECT_TRUE(IsLoopingMusicPlaying());
    Audio().StopMusic(true, 0, true);
    player.Step(3);
    EXPECT_THAT(Sounding(), ElementsAre()) << "the queue went with the music";

    Audio().PlayMusic(MAIN_MUSIC, false, 0);
    // The time of two seconds lets this track cut into the loop: at 1.9 seconds the tune still
    // loops, at 2.1 it does not. The single audible source there rules out a fade, which would
    // leave both tracks sounding. The tune queued next follows when the sting has ended.
    Audio().QueueMusic(RESULTS_STING, false, 0, 2.0f);
    Audio().QueueMusic(MAIN_MUSIC);
    player.Wait(1.9f);
    EXPECT_TRUE(IsLoopingMusicPlaying());
    player.Wait(0.2f);
    EXPECT_FALSE(IsLoopingMusicPlaying()) << "cut, where a fade would take half a second";
    EXPECT_EQ(Sounding().size(), 1u);
    player.Wait(6);
    EXPECT_TRUE(IsLoopingMusicPlaying());
}

TEST_F(AudioManager, WithMusicOffTheQueueStopsAtItsFirstTrackAndGoesOnFromThere)
{
    Player& player = LaunchToTitle();
    Audio().ToggleMusicGlobal(false);
    Audio().QueueMusic(cAudioManager::eMusic::RESULTS_STING);
    Audio().QueueMusic(cAudioManager::eMusic::MAIN_MUSIC);
    // Ten seconds would outlast the sting, yet it is the first to sound once music is on again, so
    // a muted queue does not advance.
    player.Wait(10);
    EXPECT_THAT(Sounding(), ElementsAre());
    Audio().ToggleMusicGlobal(true);
    player.Wait(1);
    EXPECT_TRUE(Sounding().size() == 1 && !IsLoopingMusicPlaying()) << "the sting";
    player.Wait(6);
    EXPECT_TRUE(IsLoopingMusicPlaying());
}

TEST_F(AudioManager, AnEmitterObeysThePauseAndTheSwitchUntilItIsDestroyed)
{
    Player& player = LaunchToTitle();
    GameObject& object = Scene::AddObject("Emitter");
    auto& source = object.AddComponent<AudioSource>();
    auto& emitter = object.AddComponent<cIngameSound>();
    emitter.m_AvailableSounds[1] = AudioClip::Load(Audio().m_AmbientList.at(0).filePath);
    player.Step();

    emitter.PlaySound(cIngameSound::eSound::FOOTSTEP_LEFT, 0.1f, 0.2f);
    // Accepts any pitch from 0.8 to 0.9, with 0.001 to spare for rounding.
    EXPECT_NEAR(source.Pitch(), 0.85f, 0.051f);
    for (const bool paused : {true, false})
    {
        Audio().PauseIngameSounds(paused);
        EXPECT_NE(source.IsPlaying(), paused);
    }
    for (const bool enabled : {false, true})
    {
        Audio().ToggleSoundsGlobal(enabled);
        EXPECT_EQ(source.IsPlaying(), enabled);
        // Hiding and showing the object must neither start a source that the switch has silenced
        // nor leave an enabled one silent.
        object.SetActive(false);
        object.SetActive(true);
        EXPECT_EQ(source.IsPlaying(), enabled) << "on being shown again";
    }
    DestroyImmediate(&source); // the emitter outlives its source
    emitter.PlaySound(cIngameSound::eSound::FOOTSTEP_LEFT);
    Audio().PauseIngameSounds(true);
    Audio().PauseIngameSounds(false);
    DestroyImmediate(&object);
    // The object is gone before the manager pauses once more, so the manager must no longer reach
    // the emitter. Nothing is expected after this; the test passes by getting through.
    player.Step();
    Audio().PauseIngameSounds(true);
}

TEST_F(AudioManager, AClipFiresEffectsByIndexAndAStrayIndexNothing)
{
    Player& player = LaunchToTitle();
    GameObject& object = Scene::AddObject("Prop");
    object.AddComponent<cTriggerSFX>().m_SFXList = {eSound::GOLD_1, eSound::CROWD_CHEER};
    // The list has two entries, so of the three indices only 1 is valid, and it names the cheer.
    // Entry 0 is a different sound to expose a stray index that is clamped or wrapped: -1 clamped,
    // or 2 wrapped round, would both play GOLD_1.
    Clip clip = Clip("Cheer", 1).At(0, "TriggerSoundFX", -1).At(0, "TriggerSoundFX", 1).At(0, "TriggerSoundFX", 2);
    object.AddComponent<ClipPlayer>().Add(std::move(clip)).Play("Cheer");
    player.Step();
    EXPECT_TRUE(Audio().IsSoundPlaying(eSound::CROWD_CHEER));
    EXPECT_FALSE(Audio().IsSoundPlaying(eSound::GOLD_1));
}
