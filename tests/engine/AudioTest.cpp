/*
 * Renders sound into memory and judges it by its loudest sample. Engine steps and rendered seconds
 * are separate clocks: Step moves the sources on and Render takes sound out of the mixer, so the
 * tests can starve one of the other. Near silence counts as below 0.001.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "support/Fixtures.h"

#include <span>

TEST(Audio, TheMixFollowsDelayVolumeAndTheListenersPause)
{
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Get(), .sound = AudioDevice::Output::Memory});
    const auto loudness = [&] {
        // This first stretch is thrown away, so the loudness is taken after a change has settled.
        engine.Audio().Render(0.1f); // the mixer eases changes in
        const std::vector<float> mix = engine.Audio().Render(0.3f);
        return std::ranges::max(mix);
    };
    AudioSource& source = Scene::AddObject("Crowd").AddComponent<AudioSource>();
    source.m_Clip = AudioClip::Load("audio/crowd_idle_loop.wav");

    // The delay is 0.2 seconds: still silent after 0.15, audible after 0.3.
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
    // A volume of 0.1 should be heard as clearly quieter but not silent, so a wide range is
    // accepted.
    EXPECT_TRUE(quiet > full / 50 && quiet < full / 3) << quiet << " against " << full;
}

TEST(Audio, AStreamedClipLoopsWithoutAGapAndOutlivesAStall)
{
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Get(), .sound = AudioDevice::Output::Memory});
    AudioSource& source = Scene::AddObject("Crowd").AddComponent<AudioSource>();
    source.m_Clip = AudioClip::Load("audio/crowd_idle_loop.wav");
    source.SetLoops(true);
    source.Play();

    constexpr int Second = AudioDevice::SampleRate;
    const auto lap = std::lround(source.m_Clip->Length() * Second);
    std::vector<float> mix;
    // The second window ends two seconds after the first lap, so the mix must reach that far.
    // Stepping before each render keeps the stream supplied.
    while (std::ssize(mix) < lap + 2 * Second)
    {
        engine.Step(0.25f);
        std::ranges::copy(engine.Audio().Render(0.25f), back_inserter(mix));
    }
    // Both windows start one second into a lap, so a gap or a slip at the seam would shift the
    // second against the first.
    const std::span firstLap(mix.begin() + Second, Second), secondLap(mix.begin() + lap + Second, Second);
    EXPECT_GT(std::ranges::max(firstLap), 0.01f);
    EXPECT_TRUE(std::ranges::equal(firstLap, secondLap, [](float a, float b) { return std::abs(a - b) < 1e-3f; }));

    // Ten seconds are drawn without a step, which runs the stream dry; one step must bring it
    // back.
    engine.Audio().Render(10);
    EXPECT_LT(std::ranges::max(engine.Audio().Render(0.3f)), 1e-3f);
    engine.Step(0.25f);
    EXPECT_GT(std::ranges::max(engine.Audio().Render(0.3f)), 0.01f);
}
