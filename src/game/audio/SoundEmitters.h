#pragma once

#include "game/audio/cAudioManager.h"

// An object with an audio source of its own, which obeys the manager's switch and pause.
class cIngameSound : public Component
{
public:
    enum class eSound
    {
        FOOTSTEP_RIGHT,
        FOOTSTEP_LEFT,
        COUNT
    };

    bool m_bAutoPlay = true;
    std::array<SharedAudioClip, std::size_t(eSound::COUNT)> m_AvailableSounds;

    void SetSoundPaused(bool bPaused);
    void SetSoundEnabled(bool bEnabled);
    void PlaySound(eSound sound, float fMinPitch = 0, float fMaxPitch = 0); // the pitch drops by a draw from that range

private:
    void Start() override;
    void OnEnable() override;

    Ref<AudioSource> m_SoundSource;
    Ref<cAudioManager> m_AudioManager;
};

// Lets a clip fire effects: the event "TriggerSoundFX" with an index into the list.
class cTriggerSFX : public Component
{
public:
    cTriggerSFX() { Answer("TriggerSoundFX", &cTriggerSFX::TriggerSoundFX); }

    std::vector<cAudioManager::eSound> m_SFXList;

    void TriggerSoundFX(int index);
};
