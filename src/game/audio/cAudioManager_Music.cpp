// The long sounds of cAudioManager: the music with its queue, and the crowd.

#include "game/audio/cAudioManager.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

// --- Music ---

void cAudioManager::PlayMusic(eMusic music, bool bFade, float fFadeTime)
{
    // A repeated request for the same track is ignored only while that track is audible and no
    // fade runs. If it is fading, silent or stopped, the request goes through and starts it again.
    AudioSource& current = CurrentMusicSource();
    const bool isSettled =
        current.IsPlaying() && current.Volume() != 0 && m_MusicSwitchState == eMusicSwitchState::DONE;
    if (music == eMusic::NOT_SET || (music == m_CurrentMusic && isSettled))
        return;
    m_CurrentMusic = music;
    const float volume = m_MusicClipInfo[music].volume;

    if (!bFade)
    {
        // The two sources take turns: 1 - 0 gives 1 and 1 - 1 gives 0. The index must change
        // before CueMusic and PlayCurrentMusicSource look up the current source.
        current.Stop();
        m_CurrentMusicSource = 1 - m_CurrentMusicSource;
        CueMusic(CurrentMusicSource(), volume);
        return PlayCurrentMusicSource();
    }
    // BeginMusicFade sets only the state, start volume and progress, so duration and end volume
    // are stored here.
    m_fCurrentMusicFadeTime = fFadeTime;
    m_fMusicFadeEndVolume = volume;
    if (current.IsPlaying())
    {
        // The new track waits silently on the other source until StepMusicFade has faded out the
        // old one and swapped them. Each half takes the full fade time, so 0.5 means about one
        // second in all.
        CueMusic(*m_MusicSource[1 - m_CurrentMusicSource], 0);
        return BeginMusicFade(eMusicSwitchState::FADE_OUT_THEN_IN, current.Volume());
    }
    CueMusic(current, 0);
    PlayCurrentMusicSource();
    BeginMusicFade(eMusicSwitchState::FADE_IN, 0);
}

void cAudioManager::CueMusic(AudioSource& source, float volume)
{
    // Reads m_CurrentMusic, so the caller must set that first. Nothing starts to play here.
    source.m_Clip = m_Musiclips[int(m_CurrentMusic)];
    source.SetLoops(m_MusicClipInfo[m_CurrentMusic].looped);
    source.SetVolume(volume);
}

void cAudioManager::PlayCurrentMusicSource()
{
    // With music disabled the track stays cued and m_CurrentMusic remembers it, which lets
    // ToggleMusicGlobal start it later.
    if (m_bMusicEnabled)
        CurrentMusicSource().Play();
}

void cAudioManager::BeginMusicFade(eMusicSwitchState state, float startVolume)
{
    m_MusicSwitchState = state;
    m_fMusicFadeStartVolume = startVolume;
    // The timer holds progress from 0 to 1, not seconds.
    m_fMusicFadeTimer = 0;
}

void cAudioManager::StopMusic(bool bFadeOut, float fFadeOutTime, bool clearQueue)
{
    m_fCurrentMusicFadeTime = fFadeOutTime;
    if (bFadeOut)
        BeginMusicFade(eMusicSwitchState::FADE_OUT, CurrentMusicSource().Volume());
    else
        CurrentMusicSource().Stop();
    // Entries left in the queue would start as soon as the source is silent and no fade runs.
    if (clearQueue)
        ClearQueue();
}

void cAudioManager::StepMusicFade()
{
    if (!m_bMusicEnabled || m_MusicSwitchState == eMusicSwitchState::DONE)
        return;
    // Progress for one frame: 0.02 s of a 0.8 s fade adds 0.025, so the fade takes 40 frames. A
    // fade time of zero or less finishes in one step and avoids the division.
    const float step = m_fCurrentMusicFadeTime > 0 ? Time::DeltaTime() / m_fCurrentMusicFadeTime : 1;
    m_fMusicFadeTimer = std::min(m_fMusicFadeTimer + step, 1.0f);
    const bool fadesIn = m_MusicSwitchState == eMusicSwitchState::FADE_IN;
    CurrentMusicSource().SetVolume(
        Lerp(m_fMusicFadeStartVolume, fadesIn ? m_fMusicFadeEndVolume : 0, m_fMusicFadeTimer));
    if (m_fMusicFadeTimer < 1)
        return;

    if (!fadesIn)
        CurrentMusicSource().Stop();
    if (m_MusicSwitchState != eMusicSwitchState::FADE_OUT_THEN_IN)
    {
        m_MusicSwitchState = eMusicSwitchState::DONE;
        return;
    }
    // The swap comes first, so that the cued source is the one that starts and fades in.
    m_CurrentMusicSource = 1 - m_CurrentMusicSource;
    PlayCurrentMusicSource();
    BeginMusicFade(eMusicSwitchState::FADE_IN, 0);
}

void cAudioManager::QueueMusic(eMusic music, std::optional<float> fFadeAfter)
{
    m_MusicQueue.push_back({.m_Music = music, .m_fFadeAfter = fFadeAfter});
}

void cAudioManager::QueueMusic(eMusic music, bool bFade, float fFadeTime, std::optional<float> fFadeAfter)
{
    m_MusicQueue.push_back({music, true, fFadeTime, bFade, fFadeAfter});
}

void cAudioManager::StepMusicQueue()
{
    if (m_MusicQueue.empty() || m_MusicSwitchState != eMusicSwitchState::DONE)
        return;
    // This has to be a copy: the entry is erased before its values are used, and a reference would
    // dangle.
    const sQueue next = m_MusicQueue.front();
    const AudioSource& current = CurrentMusicSource();
    // An entry waits for silence unless it has m_fFadeAfter; with 10, it starts once the playing
    // track is past position 10. Behind a looped track, an entry without it waits until something
    // stops that track.
    if (current.IsPlaying() && !(next.m_fFadeAfter && current.Position() > *next.m_fFadeAfter))
        return;
    m_MusicQueue.erase(m_MusicQueue.begin());
    next.m_bOverrideFade ? PlayMusic(next.m_Music, next.m_bFade, next.m_fFadeTime) : PlayMusic(next.m_Music);
}

void cAudioManager::ToggleMusicGlobal(bool bEnabled)
{
    if (m_bMusicEnabled == bEnabled)
        return;
    // Set before PlayMusic, because PlayCurrentMusicSource checks it.
    m_bMusicEnabled = bEnabled;
    if (bEnabled)
        return PlayMusic(m_CurrentMusic);
    for (const Ref<AudioSource>& source : m_MusicSource)
        source->Stop();
}

// --- The crowd ---

void cAudioManager::ChangeAmbient(eAmbient newAmbient)
{
    if (newAmbient == eAmbient::NOT_SET)
        return StopAmbient();
    const cAmbientClipInfo& info = m_AmbientClipInfo[newAmbient];
    // Compares addresses, so the entries of m_AmbientClipInfo must stay where they are while one
    // is current.
    if (m_CurrentAmbient == &info)
        return;
    m_CurrentAmbient = &info;
    // The load is requested before the old sound has faded; StartAmbientOnceLoaded collects the
    // clip afterwards.
    m_AmbientRequest.emplace([file = info.filePath] { return AudioClip::Load(file); });
    m_AmbientSwitchState = eAmbientSwitchState::FADE_OUT;
}

void cAudioManager::StopAmbient()
{
    // The null makes FadeAmbientOut finish in DONE instead of going on to RELOAD.
    m_CurrentAmbient = nullptr;
    m_AmbientSwitchState = eAmbientSwitchState::FADE_OUT;
}

void cAudioManager::StepAmbient()
{
    constexpr float VolumePerSecond = 6;
    const float step = VolumePerSecond * Time::DeltaTime();
    // A pause is treated as DONE without changing the stored state, so an interrupted fade carries
    // on afterwards.
    switch (m_bSoundsPaused ? eAmbientSwitchState::DONE : m_AmbientSwitchState)
    {
    case eAmbientSwitchState::FADE_OUT: return FadeAmbientOut(step);
    case eAmbientSwitchState::RELOAD: return StartAmbientOnceLoaded();
    case eAmbientSwitchState::FADE_IN: return FadeAmbientIn(step);
    case eAmbientSwitchState::DONE: return;
    }
}

void cAudioManager::FadeAmbientOut(float step)
{
    if (m_Ambient->m_Clip)
    {
        m_Ambient->SetVolume(m_Ambient->Volume() - step);
        if (m_Ambient->Volume() > 0)
            return;
        m_Ambient->Stop();
        m_Ambient->m_Clip = nullptr;
    }
    m_AmbientSwitchState = m_CurrentAmbient ? eAmbientSwitchState::RELOAD : eAmbientSwitchState::DONE;
}

void cAudioManager::StartAmbientOnceLoaded()
{
    // The state stays RELOAD until the clip is there, so StepAmbient asks again on its next call.
    if (!m_AmbientRequest || !m_AmbientRequest->IsDone())
        return;
    m_Ambient->m_Clip = m_AmbientRequest->Get();
    m_AmbientRequest.reset();
    if (m_bSoundEnabled)
        m_Ambient->Play();
    m_AmbientSwitchState = eAmbientSwitchState::FADE_IN;
}

void cAudioManager::FadeAmbientIn(float step)
{
    // m_CurrentAmbient is set here, since StopAmbient leaves FADE_IN in the same call that clears
    // it. std::min lands exactly on the target (0.95 plus 0.1 gives 1, not 1.05), which lets the
    // equality test end the fade.
    const float target = Clamp01(m_CurrentAmbient->volume);
    m_Ambient->SetVolume(std::min(m_Ambient->Volume() + step, target));
    if (m_Ambient->Volume() == target)
        m_AmbientSwitchState = eAmbientSwitchState::DONE;
}
