#pragma once

#include "engine/animation/Playback.h"

// Plays one clip at a time by name. A clip that does not loop ends on its last pose.
// Disabling the component pauses it; deactivating its object stops it. An unknown name is logged as an error.
class ClipPlayer : public Component
{
public:
    std::string m_PlayOnEnable; // a clip that starts by itself
    float m_Speed = 1;

    ClipPlayer& Add(SharedClip clip);
    ClipPlayer& Add(Clip clip) { return Add(Share(std::move(clip))); }
    ClipPlayer& Add(const std::vector<SharedClip>& clips);
    const std::vector<SharedClip>& Clips() const { return m_Clips; }
    Clip* FindClip(std::string_view name) const;

    // From its start, dropping the queue; a looping clip that already plays just goes on. It poses at once.
    void Play(std::string_view name, float crossFade = 0);
    // When the clips before it have ended (a looping one: its current round).
    void PlayQueued(std::string_view name, float crossFade = 0);
    void Stop();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    float Length(std::string_view name) const;         // seconds; 0 for an unknown clip
    float NormalisedTime(std::string_view name) const; // 0 to 1; 0 unless it is the current clip

private:
    struct Queued
    {
        const Clip* clip;
        float crossFade;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    const Clip* Require(std::string_view name) const;

    std::vector<SharedClip> m_Clips;
    std::vector<Queued> m_Queue;
    Playback m_Playback;
};
