#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioStream;

// Plays one clip at a time. It keeps its place by the frame time, so the game behaves the same with no sound device.
class AudioSource : public Component
{
public:
    AudioSource();
    ~AudioSource() override;

    SharedAudioClip m_Clip; // taken by the next Play
    bool m_IgnoresListenerVolume = false;

    void Play(float delay = 0); // from the start
    void Stop();
    void Pause();
    void Resume();

    bool IsPlaying() const { return m_State == State::Playing; } // also during its delay and the listener's pause
    float Position() const;                                      // seconds into the clip

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return m_Loops; }
    void SetLoops(bool loops);

private:
    friend class AudioListener;

    enum class State
    {
        Stopped,
        Playing,
        Paused
    };

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void UpdateVoice();

    SharedAudioClip m_Sounding;
    std::unique_ptr<AudioStream> m_Stream; // of m_Sounding, when that is long
    State m_State = State::Stopped;
    float m_Position = 0; // below 0 during the delay
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loops = false;
    std::uint32_t m_Voice = 0; // the device's source; 0 without a device
    bool m_VoiceRuns = false;
};

// The player's ears. Sounds are not placed in space, so only its volume and its pause matter.
class AudioListener : public Component
{
public:
    static void SetPaused(bool paused); // holds every source where it is
    static bool IsPaused() { return m_Paused; }
    static void SetVolume(float volume);
    static float Volume() { return m_Volume; }

private:
    static void UpdateVoices();

    static inline bool m_Paused = false;
    static inline float m_Volume = 1;
};
