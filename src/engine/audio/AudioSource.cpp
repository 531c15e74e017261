/*
 * Tracks a clip's state and place by frame time and makes the device's voice, if there is one,
 * follow. Play, Pause, Resume and the setters change fields and then call UpdateVoice, which
 * passes them on to the device. LateUpdate moves the position, wraps or ends it, and keeps a long
 * clip's stream fed. The listener's volume and pause are shared, so changing one updates the
 * sources in the scene.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <AL/al.h>

#include <utility>

// Defined here because the unique_ptr needs the complete AudioStream, which the header only
// declares.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Awake()
{
    if (AudioDevice::IsOpen())
        alGenSources(1, &m_Voice);
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnDestroy()
{
    if (m_Voice)
        alDeleteSources(1, &m_Voice);
}

void AudioSource::Play(float delay)
{
    Stop();
    if (!m_Clip || !IsActiveAndEnabled())
        return;
    m_Sounding = m_Clip;
    m_State = State::Playing;
    // A delay of 0.5 starts at -0.5, and LateUpdate counts it up to 0.
    m_Position = -std::max(delay, 0.0f);
    if (m_Voice && m_Sounding->m_Buffer)
        alSourcei(m_Voice, AL_BUFFER, ALint(m_Sounding->m_Buffer));
    else if (m_Voice)
        m_Stream = std::make_unique<AudioStream>(*m_Sounding, m_Voice);
    UpdateVoice();
}

void AudioSource::Stop()
{
    if (m_Voice)
    {
        // The order matters: a voice must be at rest to let go of its buffers, the stream deletes
        // those buffers, and the stream refers to the clip in m_Sounding, which goes last.
        alSourceRewind(m_Voice);
        alSourcei(m_Voice, AL_BUFFER, 0);
    }
    m_Stream = nullptr;
    m_Sounding = nullptr;
    m_State = State::Stopped;
    m_Position = 0;
    m_VoiceRuns = false;
}

void AudioSource::Pause()
{
    if (m_State == State::Playing)
        m_State = State::Paused;
    UpdateVoice();
}

void AudioSource::Resume()
{
    if (m_State == State::Paused)
        m_State = State::Playing;
    UpdateVoice();
}

float AudioSource::Position() const
{
    return std::max(m_Position, 0.0f);
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch)
{
    m_Pitch = std::max(pitch, 0.01f);
    UpdateVoice();
}

void AudioSource::SetLoops(bool loops)
{
    m_Loops = loops;
    UpdateVoice();
}

void AudioSource::LateUpdate()
{
    if (m_State != State::Playing || AudioListener::IsPaused())
        return;
    if (m_Stream && m_VoiceRuns)
        m_Stream->Feed(m_Loops);
    const bool wasDelayed = m_Position < 0;
    m_Position += Time::DeltaTime() * m_Pitch;
    if (wasDelayed)
    {
        // The voice starts only now, so whatever the frame ran past the delay is dropped and both
        // begin at 0.
        m_Position = std::min(m_Position, 0.0f);
        UpdateVoice();
    }
    else if (m_Position >= m_Sounding->Length() && m_Loops)
        m_Position -= m_Sounding->Length();
    else if (m_Position >= m_Sounding->Length())
        m_State = State::Stopped; // the device plays the last few milliseconds out by itself
}

void AudioSource::UpdateVoice()
{
    // After a clip has run out its voice is left alone to finish; new settings reach the device
    // with the next Play.
    if (!m_Voice || m_State == State::Stopped)
        return;
    alSourcef(m_Voice, AL_GAIN, m_Volume * (m_IgnoresListenerVolume ? 1 : AudioListener::Volume()));
    alSourcef(m_Voice, AL_PITCH, m_Pitch);
    // A looping queue would repeat its own pieces and never release them, so a stream loops by
    // rewinding its file in Feed.
    alSourcei(m_Voice, AL_LOOPING, m_Loops && !m_Stream);
    const bool runs = m_State == State::Playing && m_Position >= 0 && !AudioListener::IsPaused();
    if (m_Stream && runs && !m_VoiceRuns)
        m_Stream->Feed(m_Loops);
    // Only a change is sent, as alSourcePlay on a playing voice would start it again from the
    // beginning.
    if (std::exchange(m_VoiceRuns, runs) != runs)
        runs ? alSourcePlay(m_Voice) : alSourcePause(m_Voice);
}

void AudioListener::SetPaused(bool paused)
{
    m_Paused = paused;
    UpdateVoices();
}

void AudioListener::SetVolume(float volume)
{
    m_Volume = Clamp01(volume);
    UpdateVoices();
}

void AudioListener::UpdateVoices()
{
    for (AudioSource* source : Scene::FindAll<AudioSource>())
        source->UpdateVoice();
}
