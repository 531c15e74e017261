#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "support/Fixtures.h"

TEST(Audio, TheMixFollowsDelayVolumeAndTheListenersPause)
{
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Get(), .sound = AudioDevice::Output::Memory});
    const auto loudness = [&] {
        engine.Audio().Render(0.1f); // the mixer eases changes in
        const std::vector<float> mix = engine.Audio().Render(0.3f);
        return std::ranges::max(mix);
    };
    AudioSource& source = Scene::AddObject("Crowd").AddComponent<AudioSource>();
    source.m_Clip = AudioClip::Load("audio/crowd_idle_loop.wav");

    source.Play(0.2f);
    engine.Step(0.15f);
    EXPECT_LT(loudness(), 1e-3f);
    engine.Step(0.15f);
    const float full = loudness();
    EXPECT_GT(full, 0.01f);

    AudioListener::SetPaused(true);
    engine.Step(0.3f);
    EXPECT_LT(loudness(), 1e-3f);
    EXPECT_EQ(source.Position(), 0);

    AudioListener::SetPaused(false);
    source.SetVolume(0.1f);
    const float quiet = loudness();
    EXPECT_TRUE(quiet > full / 50 && quiet < full / 3) << quiet << " against " << full;
}
