#pragma once

#include "engine/particles/Emitter.h"
#include "engine/render/Renderer.h"

// An emitter and its particles. Every operation also reaches the systems below it. It draws from a generator of its
// own, so that effects never change the course of a game. Like emitters that start together draw alike, so one can
// be nested in another. Its material's shader blends premultiplied colours.
class ParticleSystem : public Renderer
{
public:
    ParticleSystem() = default;
    ParticleSystem(Emitter emitter, SharedMaterial material);

    Emitter m_Emitter;
    float m_Duration = 1; // seconds of emission
    bool m_Loops = false;
    bool m_PlayOnEnable = false;

    void Play(); // starts, or resumes after Pause; one that does not loop starts over
    void Pause();
    void Stop(); // ends the emission; living particles finish
    void Clear();
    bool IsPlaying() const;
    std::size_t ParticleCount() const { return m_Particles.size(); }

    void AppendTriangles(Mesh& batch, const Camera& camera) const override;

private:
    // Only its birth is kept: where it is now follows from its age, so a frame that is not drawn moves nothing.
    struct Particle
    {
        float birth;
        float lifetime;
        Vec3 origin; // of the object, in the world
        Vec3 offset;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        Colour tint;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void ForEachSystem(void (*visit)(ParticleSystem&));
    void Begin();
    void Emit(float seconds);
    void AddParticle(float birth);
    Vec3 LaunchDirection();
    float Draw(Emitter::Range range);

    std::vector<Particle> m_Particles;
    float m_Clock = 0;     // stands still while paused
    float m_RoundTime = 0; // negative during the delay
    float m_Owed = 0;      // the fraction of a particle that the rate has earned
    float m_Bearing = 0;   // of the last launch, about the direction
    std::uint32_t m_Chance = 0;
    bool m_Emitting = false;
    bool m_BurstDue = false;
    bool m_Paused = false;
};
