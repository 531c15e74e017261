#pragma once

#include "engine/render/Renderer.h"

// An emitter and its particles. Every operation also reaches the systems below it. It draws from a generator of its
// own, so that effects never change the course of a game.
class ParticleSystem : public Renderer
{
public:
    float m_Duration = 1; // seconds of emission
    bool m_Loops = false;
    bool m_PlayOnEnable = false;

    void Play(); // starts, or resumes after Pause
    void Pause();
    void Stop(); // ends the emission; living particles finish
    void Clear();
    bool IsPlaying() const;
};
