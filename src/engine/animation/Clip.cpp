/*
 * Defines the stock channels as pairs of functions that read and write four numbers on an object,
 * and the chained calls that fill a clip.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/GameObject.h"

const Channel Channels::Position{[](GameObject& object) { return Vec4(object.LocalPosition(), 0); },
                                 [](GameObject& object, const Vec4& value) { object.SetLocalPosition(value); }};

const Channel Channels::Rotation{[](GameObject& object) { return Vec4(object.LocalEuler(), 0); },
                                 [](GameObject& object, const Vec4& value) { object.SetLocalEuler(value); }};

const Channel Channels::Scale{[](GameObject& object) { return Vec4(object.LocalScale(), 0); },
                              [](GameObject& object, const Vec4& value) { object.SetLocalScale(value); }};

// Has no read function, so it jumps. The threshold makes a switch of the number: 1 activates, 0
// deactivates.
const Channel Channels::Active{nullptr,
                               [](GameObject& object, const Vec4& value) { object.SetActive(value.x > 0.5f); }};

Clip& Clip::Animate(std::string path, const Channel& channel, Curve curve)
{
    // Only the channel's address is kept, so the channel must outlive the clip.
    m_Tracks.push_back({std::move(path), &channel, std::move(curve)});
    return *this;
}

Clip& Clip::At(float time, std::string method, int number)
{
    // Keeps the events sorted, with equal times in the order added: A at 0.3, B at 0.1, then C at
    // 0.3 gives B, A, C.
    const auto place = std::ranges::upper_bound(m_Events, time, {}, &TimedMessage::time);
    m_Events.insert(place, {time, {.method = std::move(method), .number = number}});
    return *this;
}

Clip& Clip::Looping()
{
    m_Loops = true;
    return *this;
}
