/*
 * Plays sound effects by id on a fixed ring of channels, and carries out the switches for mute,
 * in-game pause and adverts. Awake turns the configured lists into maps, creates the sources and
 * loads the clips; TryPlaySound then looks an effect up and hands it to PlaySound, which picks the
 * channel. The vectors indexed by channel tell the stop, fade and pause code what each channel
 * holds. Update steps the fades and the music queue, so they advance only while it is called.
 */
#include "game/audio/cAudioManager.h"

#include "ads/AdFrameworkManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/audio/SoundEmitters.h"
#include "game/cMasterManager.h"
#include "savedata/cSaveDataComponent_Player.h"

void cAudioManager::Awake()
{
    AdFrameworkManager::AdvertsHaveAudio.Subscribe(this, &cAudioManager::AdvertsHaveAudio);
    if (m_Instance)
        return DestroyImmediate(this);
    m_Instance = this;
    Scene::KeepAcrossLoads(Object());
    if (m_AutoAttachToListener)
        AttachToListener();
    // The lists come first, as LoadClips works from the maps that they fill.
    ReadLists();
    CreateSources();
    LoadClips();
}

void cAudioManager::AttachToListener()
{
    const std::vector<AudioListener*> listeners = Scene::FindAll<AudioListener>();
    // Without a listener the manager stays where it is, and Awake goes on.
    if (listeners.empty())
        return Log::Error("There is no Audio Listener in the scene!");
    Object().SetParent(&listeners.front()->Object());
    Object().SetLocalPosition({});
}

void cAudioManager::CreateSources()
{
    const auto add = [this](std::string name, bool ignoresListenerVolume) -> AudioSource& {
        AudioSource& source = Object().AddChild(std::move(name)).AddComponent<AudioSource>();
        source.m_IgnoresListenerVolume = ignoresListenerVolume;
        return source;
    };
    for (int channel = 0; channel < m_AudioChannels; ++channel)
        m_Channels.emplace_back(add(fmt::format("Channel_{}", channel), false));
    // Both vectors share their index with m_Channels and must keep its size.
    m_SoundsPlayedOnChannel.assign(m_Channels.size(), eSound::COUNT);
    m_ChannelAudioPaused.assign(m_Channels.size(), false);

    m_Ambient = add("Ambient", true);
    m_Ambient->SetLoops(true);
    m_MusicSource = {add("Music_0", true), add("Music_1", true)};
}

void cAudioManager::ReadLists()
{
    for (const cSoundClipInfo& info : m_SoundsList)
    {
        if (info.sound == eSound::NOT_SET)
            continue;
        // A later row with the same id replaces every flag of the earlier one, not only those that it sets.
        m_SoundsPath[info.sound] = info.filePath;
        m_SoundVolume[info.sound] = info.volume;
        m_SoundIsLooped.erase(info.sound);
        m_SoundIsDelayed.erase(info.sound);
        m_SoundIsUsedInUI.erase(info.sound);
        if (info.looped)
            m_SoundIsLooped.insert(info.sound);
        if (info.delay > 0)
            m_SoundIsDelayed[info.sound] = info.delay;
        if (info.UISound)
            m_SoundIsUsedInUI.insert(info.sound);
    }
    for (const cMusicClipInfo& info : m_MusicList)
        m_MusicClipInfo[info.music] = info;
    for (const cAmbientClipInfo& info : m_AmbientList)
        m_AmbientClipInfo[info.ambient] = info;
}

void cAudioManager::LoadClips()
{
    for (const auto& [sound, path] : m_SoundsPath)
        m_SoundsLoaded[sound] = {sound, m_SoundIsLooped.contains(sound), AudioClip::Load(path), 0,
                                 m_SoundVolume[sound]};
    for (const eMusic music : {eMusic::MAIN_MUSIC, eMusic::RESULTS_STING})
        m_Musiclips[int(music)] = AudioClip::Load(m_MusicClipInfo[music].filePath);
}

void cAudioManager::Start()
{
    constexpr auto Muted = cSaveDataComponent_Player::ePlayerSettings::PLAYER_HAS_DISBLED_MUSIC;
    // One saved setting decides both switches.
    m_bMusicEnabled = m_bSoundEnabled = !Hub().m_PlayerSave()->GetSaveData().GetPlayerSetting(Muted);
}

void cAudioManager::Update()
{
    StepAmbient();
    StepMusicFade();
    StepSoundFades();
    StepMusicQueue();
}

// --- Effects ---

void cAudioManager::TryPlaySound(eSound sound, std::optional<float> delay, bool allowDuplicates)
{
    for (std::size_t channel = 0; !allowDuplicates && channel < m_Channels.size(); ++channel)
        if (m_SoundsPlayedOnChannel[channel] == sound && m_Channels[channel]->IsPlaying())
            return;

    const auto loaded = m_SoundsLoaded.find(sound);
    if (loaded == m_SoundsLoaded.end() || !loaded->second.m_AudioClip)
        return Log::Error("Trying to play sound which was not loaded properly -> {}. Check sounds list.",
                          EnumName(sound));
    // An explicit delay of 0 counts as given and plays at once; only a missing one falls back to
    // the list.
    if (!delay && m_SoundIsDelayed.contains(sound))
        delay = m_SoundIsDelayed[sound];
    const cSoundData& data = loaded->second;
    PlaySound(data.m_AudioClip, sound, data.m_bLoop, delay, data.volume);
}

// The ring cuts off its oldest effect, but steps over loops for as long as there is anything else to take.
void cAudioManager::PlaySound(const SharedAudioClip& clip, eSound sound, bool loop, std::optional<float> delay,
                              float volume)
{
    const std::size_t count = m_Channels.size();
    std::size_t channel = m_NextFreeChannel;
    // With channels 5 and 6 playing loops and 5 next in turn, channel 7 is taken and 8 comes next.
    // If all of them play loops, the steps lead back to the first, and that loop is cut off.
    for (std::size_t step = 0; step < count && m_Channels[channel]->Loops() && m_Channels[channel]->IsPlaying(); ++step)
        channel = (channel + 1) % count;
    m_NextFreeChannel = (channel + 1) % count;

    AudioSource& source = *m_Channels[channel];
    m_SoundsPlayedOnChannel[channel] = sound;
    std::erase(m_SoundsToFadeOut, channel); // that fade was meant for the effect before
    source.m_Clip = clip;
    source.SetLoops(loop);
    // While effects are off, the channel is still marked and given its clip, but stays silent.
    if (!m_bSoundEnabled)
        return;
    // Set on each play, because a finished fade leaves the channel at volume 0.
    source.SetVolume(volume);
    source.Play(delay.value_or(0));
}

std::optional<std::size_t> cAudioManager::FirstChannelOf(eSound sound) const
{
    // A mark outlives its effect, so the channel found may already be silent. The second test
    // turns away ids that were not loaded; without it, COUNT would match a free channel.
    const auto slot = std::ranges::find(m_SoundsPlayedOnChannel, sound);
    if (slot == m_SoundsPlayedOnChannel.end() || !m_SoundsLoaded.contains(sound))
        return std::nullopt;
    return slot - m_SoundsPlayedOnChannel.begin();
}

bool cAudioManager::IsSoundPlaying(eSound sound) const
{
    const std::optional<std::size_t> channel = FirstChannelOf(sound);
    return channel && m_Channels[*channel]->IsPlaying();
}

void cAudioManager::StopSound(eSound sound, bool bFadeOut)
{
    const std::optional<std::size_t> channel = FirstChannelOf(sound);
    // A fade only notes the channel here; StepSoundFades frees it once it is silent.
    if (channel && bFadeOut)
        m_SoundsToFadeOut.push_back(*channel);
    else if (channel)
        FreeChannel(*channel);
}

void cAudioManager::StopAllSounds()
{
    m_ChannelAudioPaused.assign(m_Channels.size(), false);
    for (std::size_t channel = 0; channel < m_Channels.size(); ++channel)
        FreeChannel(channel);
}

void cAudioManager::FreeChannel(std::size_t channel)
{
    m_Channels[channel]->Stop();
    m_Channels[channel]->SetLoops(false);
    m_SoundsPlayedOnChannel[channel] = eSound::COUNT;
}

void cAudioManager::StepSoundFades()
{
    constexpr float VolumePerSecond = 3;
    for (const std::size_t channel : m_SoundsToFadeOut)
    {
        AudioSource& source = *m_Channels[channel];
        // From volume 1 this takes a third of a second. The test for exactly 0 counts on SetVolume
        // not going below it.
        source.SetVolume(source.Volume() - VolumePerSecond * Time::DeltaTime());
        if (source.Volume() == 0)
            FreeChannel(channel);
    }
    // Taken out after the loop, since erasing inside it would upset the iteration. FreeChannel
    // does not touch the volume, so the same test finds the same channels.
    std::erase_if(m_SoundsToFadeOut, [this](std::size_t channel) { return m_Channels[channel]->Volume() == 0; });
}

// --- Switches ---

void cAudioManager::ToggleSoundsGlobal(bool bEnabled)
{
    // Only a change from on to off stops the effects; switching on again does not bring them back.
    if (m_bSoundEnabled && !bEnabled)
        StopAllSounds();
    m_bSoundEnabled = bEnabled;
    for (cIngameSound* emitter : m_IngameSounds)
        if (emitter)
            emitter->SetSoundEnabled(bEnabled);
    bEnabled ? m_Ambient->Play() : m_Ambient->Stop();
}

void cAudioManager::RegisterInGameSound(cIngameSound& sound)
{
    m_IngameSounds.emplace_back(sound);
}

void cAudioManager::PauseIngameSounds(bool bPaused)
{
    if (!m_bSoundEnabled)
        return;
    m_bSoundsPaused = bPaused;
    for (cIngameSound* emitter : m_IngameSounds)
        if (emitter)
            emitter->SetSoundPaused(bPaused);
    if (m_CurrentAmbient)
        bPaused ? m_Ambient->Pause() : m_Ambient->Resume();

    for (std::size_t channel = 0; channel < m_Channels.size(); ++channel)
    {
        AudioSource& source = *m_Channels[channel];
        const bool isInGame = source.IsPlaying() && !m_SoundIsUsedInUI.contains(m_SoundsPlayedOnChannel[channel]);
        // If a pickup plays on channel 2 and a UI effect on channel 4, pausing halts and marks
        // only channel 2. Resuming goes by the marks, so it leaves channel 4 alone.
        if (bPaused ? !isInGame : !m_ChannelAudioPaused[channel])
            continue;
        bPaused ? source.Pause() : source.Resume();
        m_ChannelAudioPaused[channel] = bPaused;
    }
}

void cAudioManager::AdvertsHaveAudio(bool bHaveAudio)
{
    Log::Write(Log::Level::Info,
               bHaveAudio ? "Ad has now started, stopping sound" : "Ad has now finished, restore sound");
    // Works on the listener and leaves the channels' own pause marks alone, so the in-game pause
    // keeps its state through an advert.
    AudioListener::SetPaused(bHaveAudio);
}
