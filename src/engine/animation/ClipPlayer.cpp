/*
 * Plays clips by name through a single playback, with a queue of those to follow. Play replaces
 * what is running and empties the queue, PlayQueued adds to it, and Animate starts the next entry
 * when a round ends. The queue holds plain pointers, which stay valid because m_Clips shares
 * ownership and never drops a clip.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

ClipPlayer& ClipPlayer::Add(SharedClip clip)
{
    m_Clips.push_back(std::move(clip));
    return *this;
}

ClipPlayer& ClipPlayer::Add(const std::vector<SharedClip>& clips)
{
    m_Clips.insert(m_Clips.end(), clips.begin(), clips.end());
    return *this;
}

Clip* ClipPlayer::FindClip(std::string_view name) const
{
    // Of two clips with the same name, the one added first is found.
    const auto clip = std::ranges::find(m_Clips, name, &Clip::m_Name);
    return clip != m_Clips.end() ? clip->get() : nullptr;
}

const Clip* ClipPlayer::Require(std::string_view name) const
{
    const Clip* clip = FindClip(name);
    if (!clip)
        Log::Error("{}: there is no clip \"{}\"", Object().m_Name, name);
    return clip;
}

void ClipPlayer::Play(std::string_view name, float crossFade)
{
    const Clip* clip = Require(name);
    if (!clip)
        return;
    // An unknown name has returned by now and leaves the queue alone.
    m_Queue.clear();
    if (!clip->m_Loops || !IsPlaying(name))
        m_Playback.Start(Object(), *clip, crossFade);
}

void ClipPlayer::PlayQueued(std::string_view name, float crossFade)
{
    if (!IsPlaying())
        Play(name, crossFade);
    else if (const Clip* clip = Require(name))
        m_Queue.push_back({clip, crossFade});
}

void ClipPlayer::Stop()
{
    m_Queue.clear();
    m_Playback.Stop();
}

bool ClipPlayer::IsPlaying() const
{
    // Waiting clips count too, whereas the overload with a name looks only at the current clip.
    return m_Playback.IsPlaying() || !m_Queue.empty();
}

bool ClipPlayer::IsPlaying(std::string_view name) const
{
    return m_Playback.IsPlaying() && m_Playback.Current()->m_Name == name;
}

float ClipPlayer::Length(std::string_view name) const
{
    const Clip* clip = FindClip(name);
    return clip ? clip->m_Length : 0;
}

float ClipPlayer::NormalisedTime(std::string_view name) const
{
    const Clip* clip = m_Playback.Current();
    // The length check avoids dividing by zero. At 0.15 seconds into a clip of 0.3, the result is
    // 0.5.
    return clip && clip->m_Name == name && clip->m_Length > 0 ? m_Playback.Position() / clip->m_Length : 0;
}

void ClipPlayer::OnEnable()
{
    // After a mere pause of the component the old clip is still playing, so it goes on instead of
    // starting over.
    if (!m_PlayOnEnable.empty() && !IsPlaying())
        Play(m_PlayOnEnable);
}

void ClipPlayer::OnDisable()
{
    if (!Object().IsActiveInHierarchy())
        Stop();
}

void ClipPlayer::Animate()
{
    m_Playback.Advance(Time::DeltaTime() * m_Speed);
    if (m_Queue.empty() || !m_Playback.HasFinishedARound())
        return;
    // Copied, because the erase would leave a reference to the wrong entry.
    const Queued next = m_Queue.front();
    m_Queue.erase(m_Queue.begin());
    m_Playback.Start(Object(), *next.clip, next.crossFade);
}
