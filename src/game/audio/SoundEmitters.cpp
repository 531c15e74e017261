/*
 * Makes sounds for scene objects in two ways: an emitter registers with the audio manager in Start
 * and then plays through its own source, while cTriggerSFX passes ids on to the manager's
 * channels.
 */
#include "game/audio/SoundEmitters.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

void cIngameSound::Start()
{
    m_AudioManager = cAudioManager::m_Instance;
    m_AudioManager->RegisterInGameSound(*this);
    m_SoundSource = Object().GetComponent<AudioSource>();
}

void cIngameSound::OnEnable()
{
    // Before Start there is no source, and a source that already plays with audio on is not
    // restarted.
    if (m_SoundSource && !(m_SoundSource->IsPlaying() && m_AudioManager->IsAudioEnabled()))
        SetSoundEnabled(m_AudioManager->IsAudioEnabled());
}

void cIngameSound::SetSoundPaused(bool bPaused)
{
    if (m_SoundSource)
        bPaused ? m_SoundSource->Pause() : m_SoundSource->Resume();
}

void cIngameSound::SetSoundEnabled(bool bEnabled)
{
    if (m_SoundSource && !bEnabled)
        m_SoundSource->Stop();
    else if (m_SoundSource && m_bAutoPlay)
        m_SoundSource->Play();
}

void cIngameSound::PlaySound(eSound sound, float fMinPitch, float fMaxPitch)
{
    if (!m_SoundSource || !m_AudioManager->IsAudioEnabled() || !m_SoundSource->IsEnabled())
        return;
    m_SoundSource->m_Clip = m_AvailableSounds.at(std::size_t(sound));
    // A draw of 0.1 gives a pitch of 0.9; with a maximum of 0 the pitch stays as it was.
    if (fMaxPitch > 0)
        m_SoundSource->SetPitch(1 - Random::Range(fMinPitch, fMaxPitch));
    m_SoundSource->Play();
}

void cTriggerSFX::TriggerSoundFX(int index)
{
    if (index >= 0 && index < std::ssize(m_SFXList))
        PlaySound(m_SFXList[index]);
}
