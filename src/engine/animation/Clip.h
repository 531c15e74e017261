#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

// Something on an object that a clip can drive. Any folder may define its own.
struct Channel
{
    Vec4 (*read)(GameObject&); // null: the channel jumps instead of cross-fading
    void (*write)(GameObject&, const Vec4&);
};

namespace Channels
{
extern const Channel Position; // local
extern const Channel Rotation; // local Euler angles; keys may wind past 360
extern const Channel Scale;
extern const Channel Active; // 1 or 0; give its keys Ease::Step
} // namespace Channels

// A named motion: curves for objects below its player, and events that are sent to the player's own object.
//
//     Clip("Pop", 0.3f).Animate("Icon", Channels::Scale, {{0, 0.0f}, {0.3f, 1.0f, Ease::OutBack}}).At(0.3f, "Popped")
struct Clip
{
    struct Track
    {
        std::string path; // as GameObject::Find takes it; a track whose object is missing is skipped
        const Channel* channel;
        Curve curve;
    };

    struct TimedMessage
    {
        float time;
        Message message;
    };

    Clip(std::string name, float length) : m_Name(std::move(name)), m_Length(length) {}

    Clip& Animate(std::string path, const Channel& channel, Curve curve);
    Clip& At(float time, std::string method, int number = 0);
    Clip& Looping();

    std::string m_Name;
    float m_Length; // seconds
    bool m_Loops = false;
    std::vector<Track> m_Tracks;
    std::vector<TimedMessage> m_Events; // in order of time
};

using SharedClip = std::shared_ptr<Clip>;

inline SharedClip Share(Clip clip)
{
    return std::make_shared<Clip>(std::move(clip));
}
