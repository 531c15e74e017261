#pragma once

#include "engine/animation/Clip.h"

// One clip running on one object's tree: the mechanism under both ClipPlayer and Animator.
class Playback
{
public:
    void Start(GameObject& root, const Clip& clip, float crossFade); // fades from the pose that the tree has now
    void Stop();
    void Advance(float seconds); // poses, then sends every event passed on the way, however long the frame
    void Pose();

    const Clip* Current() const { return m_Clip; } // also after it has ended
    bool IsPlaying() const { return m_Playing; }
    bool HasFinishedARound() const { return m_FinishedARound; } // in the last Advance
    float Position() const { return m_Time; }

private:
    struct Binding
    {
        Ref<GameObject> target;
        Vec4 fadeFrom;
    };

    void SendEvents(float upTo);

    GameObject* m_Root = nullptr;
    const Clip* m_Clip = nullptr;
    std::vector<Binding> m_Bindings; // one for each track
    std::size_t m_NextEvent = 0;
    unsigned m_Take = 0; // counts starts and stops, to notice one made by an event's receiver
    float m_Time = 0;
    float m_FadeTime = 0;
    float m_FadeLength = 0;
    bool m_Playing = false;
    bool m_FinishedARound = false;
};
