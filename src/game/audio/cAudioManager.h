/*
 * Gives the game one shared manager for effects, music and the crowd loop, and holds its settings
 * and state. The public lists must be filled in before Awake, which copies them into maps by id;
 * from then on callers name an effect by its enum value, and the manager finds its clip, volume,
 * loop and delay. Effects are tracked in vectors that share a channel index, while music and crowd
 * each have a switch state and are stepped from Update. The free function PlaySound is the short
 * way to an effect.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/BackgroundJob.h"

#include <array>
#include <map>
#include <optional>
#include <set>

// Only named here, because SoundEmitters.h includes this header in turn.
class cIngameSound;

// Owns everything audible: effects on a ring of channels, music on two sources that take turns, and the crowd loop.
// It lives as long as the application.
class cAudioManager : public Component
{
public:
    // cIngameSound has an eSound of its own that lists the footsteps in the other order, so a
    // value must not be cast from one to the other. NOT_SET is -1 so that the real ids start at 0.
    enum class eSound
    {
        NOT_SET = -1,
        PICKUP,
        PLAYER_PASS,
        PASS_FAIL,
        FOOTSTEP_LEFT,
        FOOTSTEP_RIGHT,
        BALL_BOUNCE,
        CROWD_CHEER,
        CROWD_GROAN,
        REFEREE_WHISTLE,
        GOLD_1,
        GOLD_2,
        GOLD_3,
        HOOP_SELECT,
        PRIZE_SELECT,
        SCORE_TICK,
        BUTTON_PRESS,
        GIFT_BOX_OPEN,
        CHARACTER_SELECT_LEFT_RIGHT,
        FAILED_HOOPS_SCREEN,
        SUCCESSFUL_HOOPS_STING,
        HOOPS_SHUFFLE,
        KEYS_TICK_UP,
        HOOP_CLOSING,
        CELEBRATORY_STING,
        JUMP_1,
        JUMP_2,
        JUMP_3,
        JUMP_4,
        DUNK_1,
        DUNK_2,
        DUNK_3,
        DUNK_4,
        FOOTSTEP_SQUEAK_LEFT,
        FOOTSTEP_SQUEAK_RIGHT,
        FAIL_BUZZ,
        COUNT // also marks a free channel
    };

    // The first two values index m_Musiclips, so a new track must go before NOT_SET, and needs
    // more room there as well as a place in LoadClips.
    enum class eMusic
    {
        MAIN_MUSIC,
        RESULTS_STING,
        NOT_SET
    };

    enum class eAmbient
    {
        CROWD_IDLE_LOOP,
        NOT_SET
    };

    enum class eAmbientSwitchState
    {
        FADE_OUT,
        RELOAD,
        FADE_IN,
        DONE
    };

    enum class eMusicSwitchState
    {
        FADE_OUT_THEN_IN,
        FADE_IN,
        FADE_OUT,
        DONE
    };

    struct cSoundClipInfo
    {
        std::string name;
        // ReadLists skips rows left at NOT_SET.
        eSound sound = eSound::NOT_SET;
        std::string filePath;
        bool looped = false;
        float delay = 0;      // unless the caller gives one
        bool UISound = false; // plays on through the in-game pause
        float volume = 1;
    };

    struct cMusicClipInfo
    {
        std::string name;
        eMusic music = eMusic::NOT_SET;
        std::string filePath;
        bool looped = false;
        float volume = 1;
    };

    struct cAmbientClipInfo
    {
        std::string name;
        eAmbient ambient = eAmbient::NOT_SET;
        std::string filePath;
        float volume = 1;
    };

    // Set by the first manager to awake; a later one destroys itself in Awake.
    static inline Ref<cAudioManager> m_Instance;
    static Ref<cAudioManager> GetInstance() { return m_Instance; }

    bool m_AutoAttachToListener = true;
    // At least 1, since PlaySound takes its channel index modulo the number of channels.
    int m_AudioChannels = 32;
    bool m_MusicShouldFadeInOut = true;
    float m_MusicFadeTime = 0.5f;             // of each half of a change
    std::vector<cSoundClipInfo> m_SoundsList; // of two entries with one id, the later counts
    std::vector<cMusicClipInfo> m_MusicList;
    std::vector<cAmbientClipInfo> m_AmbientList;

    // --- Effects ---

    void TryPlaySound(eSound sound, std::optional<float> delay = std::nullopt, bool allowDuplicates = true);
    void StopSound(eSound sound, bool bFadeOut = false); // on the first channel that last started it
    void StopAllSounds();
    // False also for an effect that was not loaded.
    bool IsSoundPlaying(eSound sound) const;

    // --- Music ---

    void PlayMusic(eMusic music) { PlayMusic(music, m_MusicShouldFadeInOut, m_MusicFadeTime); }
    void PlayMusic(eMusic music, bool bFade, float fFadeTime);
    void StopMusic() { StopMusic(m_MusicShouldFadeInOut, m_MusicFadeTime); }
    void StopMusic(bool bFadeOut, float fFadeOutTime, bool clearQueue = false);

    // A queued track starts when the current one stops, or has played for `fFadeAfter` seconds.
    void QueueMusic(eMusic music, std::optional<float> fFadeAfter = std::nullopt);
    void QueueMusic(eMusic music, bool bFade, float fFadeTime, std::optional<float> fFadeAfter = std::nullopt);
    void ClearQueue() { m_MusicQueue.clear(); }

    // --- The crowd ---

    void ChangeAmbient(eAmbient newAmbient);
    void StopAmbient();

    // --- Switches ---

    void ToggleMusicGlobal(bool bEnabled);
    void ToggleSoundsGlobal(bool bEnabled); // effects, emitters and the crowd
    bool IsAudioEnabled() const { return m_bSoundEnabled; }
    bool IsMusicEnabled() const { return m_bMusicEnabled; }
    // Called by each emitter from its Start.
    void RegisterInGameSound(cIngameSound& sound);
    void PauseIngameSounds(bool bPaused);
    void AdvertsHaveAudio(bool bHaveAudio);

private:
    struct cSoundData
    {
        eSound m_Type = eSound::NOT_SET;
        bool m_bLoop = false;
        SharedAudioClip m_AudioClip;
        float delay = 0;
        float volume = 1;
    };

    struct sQueue
    {
        eMusic m_Music;
        bool m_bOverrideFade = false;
        float m_fFadeTime = 0;
        bool m_bFade = false;
        std::optional<float> m_fFadeAfter;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void AttachToListener();
    void ReadLists();
    void CreateSources();
    void LoadClips();

    void PlaySound(const SharedAudioClip& clip, eSound sound, bool loop, std::optional<float> delay, float volume);
    // The lowest channel marked with the sound, or nothing if there is none or the sound was not
    // loaded.
    std::optional<std::size_t> FirstChannelOf(eSound sound) const;
    void FreeChannel(std::size_t channel);
    void StepSoundFades();

    AudioSource& CurrentMusicSource() const { return *m_MusicSource[m_CurrentMusicSource]; }
    void CueMusic(AudioSource& source, float volume);
    void PlayCurrentMusicSource();
    void BeginMusicFade(eMusicSwitchState state, float startVolume);
    void StepMusicFade();
    void StepMusicQueue();

    void StepAmbient();
    void FadeAmbientOut(float step);
    void StartAmbientOnceLoaded();
    void FadeAmbientIn(float step);

    std::map<eSound, std::string> m_SoundsPath;
    std::map<eSound, float> m_SoundVolume;
    std::set<eSound> m_SoundIsLooped;
    // Only delays above 0 have an entry.
    std::map<eSound, float> m_SoundIsDelayed;
    std::set<eSound> m_SoundIsUsedInUI;
    // An entry alone does not mean that its clip loaded, so TryPlaySound tests both.
    std::map<eSound, cSoundData> m_SoundsLoaded;
    std::vector<Ref<AudioSource>> m_Channels;
    // The last effect given to each channel, kept after it ends; COUNT before the first one and
    // after FreeChannel.
    std::vector<eSound> m_SoundsPlayedOnChannel;
    // Marks what PauseIngameSounds has paused, so that resuming touches nothing else;
    // StopAllSounds clears it.
    std::vector<bool> m_ChannelAudioPaused;
    // Channel indices, not sounds: an index must leave when its channel gets a new effect, or the
    // fade would silence that one.
    std::vector<std::size_t> m_SoundsToFadeOut;
    // Where the next search begins; PlaySound keeps it below the number of channels.
    std::size_t m_NextFreeChannel = 0;
    // May hold null refs, which the loops over it skip.
    std::vector<Ref<cIngameSound>> m_IngameSounds;

    std::map<eMusic, cMusicClipInfo> m_MusicClipInfo;
    std::array<SharedAudioClip, 2> m_Musiclips;
    std::array<Ref<AudioSource>, 2> m_MusicSource;
    int m_CurrentMusicSource = 0;
    eMusic m_CurrentMusic = eMusic::NOT_SET;
    std::vector<sQueue> m_MusicQueue;
    eMusicSwitchState m_MusicSwitchState = eMusicSwitchState::DONE;
    float m_fCurrentMusicFadeTime = 0;
    float m_fMusicFadeTimer = 0; // from 0 to 1
    float m_fMusicFadeStartVolume = 0;
    float m_fMusicFadeEndVolume = 0;

    std::map<eAmbient, cAmbientClipInfo> m_AmbientClipInfo;
    const cAmbientClipInfo* m_CurrentAmbient = nullptr;
    Ref<AudioSource> m_Ambient;
    std::optional<BackgroundJob<SharedAudioClip>> m_AmbientRequest; // on the worker
    eAmbientSwitchState m_AmbientSwitchState = eAmbientSwitchState::DONE;

    // Both switches stay on until Start reads the player's setting.
    bool m_bMusicEnabled = true;
    bool m_bSoundEnabled = true;
    bool m_bSoundsPaused = false;
};

// Plays an effect now.
inline void PlaySound(cAudioManager::eSound sound)
{
    // Needs a manager that has been through Awake, since m_Instance is set there.
    cAudioManager::m_Instance->TryPlaySound(sound);
}
