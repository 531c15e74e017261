/*
 * Plays one clip on a tree of objects. Start looks up each track's target once; Advance then moves
 * the clock, poses the targets and sends the events that the clock has passed. Posing and sending
 * both run outside code that may call Start or Stop here, so their loops compare m_Take with the
 * value they began with and quit when it differs.
 */
#include "engine/animation/Playback.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

void Playback::Start(GameObject& root, const Clip& clip, float crossFade)
{
    ++m_Take;
    m_Root = &root;
    m_Clip = &clip;
    m_NextEvent = 0;
    m_Time = m_FadeTime = 0;
    m_FadeLength = crossFade;
    m_Playing = true;
    m_FinishedARound = false;

    m_Bindings.clear();
    for (const Clip::Track& track : clip.m_Tracks)
    {
        GameObject* target = root.Find(track.path);
        const bool fades = target && crossFade > 0 && track.channel->read;
        m_Bindings.push_back({target, fades ? track.channel->read(*target) : Vec4()});
    }
    Pose();
}

void Playback::Stop()
{
    ++m_Take;
    m_Clip = nullptr;
    m_Playing = m_FinishedARound = false;
}

void Playback::Advance(float seconds)
{
    m_FinishedARound = false;
    if (!m_Playing)
        return;
    const float length = m_Clip->m_Length;
    const bool loops = m_Clip->m_Loops && length > 0;
    const float reached = m_Time + seconds;
    // A looping clip of 2 s at 1.5, advanced by 5, reaches 6.5: that is 3 rounds, and the time
    // becomes 0.5.
    const int rounds = loops ? int(reached / length) : reached >= length;
    m_Time = loops ? reached - float(rounds) * length : std::min(reached, length);
    m_FadeTime += seconds;
    m_FinishedARound = rounds > 0;
    m_Playing = loops || rounds == 0;

    // Clock and flags are final by now, because a hook or a receiver may call Start, and a later
    // write would spoil the state of the new clip.
    const unsigned take = m_Take;
    Pose();
    for (int round = 0; loops && round < rounds && take == m_Take; ++round)
    {
        SendEvents(length);
        m_NextEvent = 0;
    }
    if (take == m_Take)
        SendEvents(m_Time);
}

void Playback::Pose()
{
    const float weight = m_FadeTime < m_FadeLength ? SmoothStep(m_FadeTime / m_FadeLength) : 1;
    const unsigned take = m_Take; // activating an object runs its hooks, which may start another clip
    for (std::size_t i = 0; take == m_Take && i < m_Bindings.size(); ++i)
    {
        const Binding& binding = m_Bindings[i];
        GameObject* target = binding.target;
        if (!target)
            continue;
        const Clip::Track& track = m_Clip->m_Tracks[i];
        const Vec4 value = track.curve.Sample(m_Time);
        if (weight == 1 || !track.channel->read)
            track.channel->write(*target, value);
        else if (track.channel == &Channels::Rotation) // blended as angles, a limb would swing the long way round
            target->SetLocalRotation(Blend(FromEuler(binding.fadeFrom), FromEuler(value), weight));
        else
            track.channel->write(*target, Lerp(binding.fadeFrom, value, weight));
    }
}

void Playback::SendEvents(float upTo)
{
    const unsigned take = m_Take;
    // The take is tested first, since Stop leaves m_Clip null.
    while (take == m_Take && m_NextEvent < m_Clip->m_Events.size() && m_Clip->m_Events[m_NextEvent].time <= upTo)
    {
        // The index moves on before the send: a receiver's Start sets it to 0, and an increment
        // after that would skip an event.
        const Message& message = m_Clip->m_Events[m_NextEvent++].message;
        if (!m_Root->Send(message))
            Log::Error("{}: nothing answers the clip event \"{}\"", m_Root->m_Name, message.method);
    }
}
